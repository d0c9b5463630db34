#pragma once
// Unit of a factory, a series and a batch. Other values are accepted where a
// unit is asked for; they merge by no rule.

enum QBPeriodUnit {
  UNIT_NONE = 0,
  UNIT_MINUTE = 1,
  UNIT_DAY = 2,
  UNIT_WEEK = 3,  // weeks begin on Monday
  UNIT_MONTH = 4,
  UNIT_MONTH_UNCHARTED = 5,  // month bars without candles
  UNIT_YEAR = 6,
  UNIT_HOUR = 7,
};
