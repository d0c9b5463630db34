#pragma once
#include "ctp/account_fields.h"

class CTradeCalculate;

// Book operations the session's answers call but whose books are not built
// yet. Each answers the neutral value (nothing found, nothing changed).
namespace pending_book {
// The combination details: the first one of this trade, exchange and open
// date, copied to out.
bool findCombinationLeg(CTradeCalculate& book, const char* tradeId, const char* exchangeId, const char* openDate,
                        CThostFtdcInvestorPositionCombineDetailField& out);
// The combination positions: adds volume to Position and Closeable of the
// position of that combination and direction, when it exists.
void addCombinationPositionVolume(CTradeCalculate& book, const char* combInstrumentId, char direction, int volume);
}  // namespace pending_book
