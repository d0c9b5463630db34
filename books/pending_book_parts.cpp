// Book operations whose books are not built yet; see the header.
#include "books/pending_book_parts.h"

bool pending_book::findCombinationLeg(CTradeCalculate&, const char*, const char*, const char*,
                                      CThostFtdcInvestorPositionCombineDetailField&) {
  return false;
}
void pending_book::addCombinationPositionVolume(CTradeCalculate&, const char*, char, int) {}
