#pragma once
#include <cstddef>
#include <cstdint>

// One combination instrument held in one direction (of its first leg):
// the first-leg volume of its combination details; payload of message 1137.
struct CombinationPosition {
  char CombInstrumentID[31];
  char Direction;
  char ExchangeID[9];
  char InvestorID[13];
  char reserved1[6];
  int32_t Position;   // sum of the first-leg details' TotalAmt
  int32_t Closeable;  // less what close orders reserve and closing trades take
  char HedgeFlag;     // of the last first-leg detail added
  char reserved2[3];
};
static_assert(sizeof(CombinationPosition) == 72, "CombinationPosition layout");
static_assert(offsetof(CombinationPosition, Position) == 60, "CombinationPosition layout");
static_assert(offsetof(CombinationPosition, HedgeFlag) == 68, "CombinationPosition layout");

// A closed position detail that belonged to a combination: what the
// combination's other leg still has to give up when the trade event ends.
struct CombinationMatch {
  char InstrumentID[31];  // the closed leg
  char Direction;
  char HedgeFlag;
  int32_t RemainingVolume;  // the detail's Volume after the close
  int32_t PreviousVolume;   // and before it
  char CombInstrumentID[31];
};
