#pragma once

// Exchange rules the books apply by ExchangeID text.

// True for the exchanges that keep today's positions apart ("SHFE", "INE").
bool isTodayPositionExchange(const char* exchangeId);
// The host's exchange number: 1 SHFE, 2 CZCE, 3 DCE, 4 CFFEX, 5 INE; 0 for
// any other exchange.
int exchangeNumber(const char* exchangeId);
