#pragma once
#include "ctp/account_fields.h"

// The book's copy of a position detail; payload of message 1130.
struct PositionDetailCopy {
  CThostFtdcInvestorPositionDetailField detail;
  char ProductID[31];
  char reserved[17];
};
static_assert(sizeof(PositionDetailCopy) == 312, "PositionDetailCopy layout");

// The detail order: instrument, direction ('0' first), ordinary before
// combination-derived (TradeType '4'), older first, TradeID (shorter
// first), CombInstrumentID. Returns -1, 0 or 1.
int comparePositionDetails(const CThostFtdcInvestorPositionDetailField* a,
                           const CThostFtdcInvestorPositionDetailField* b);
