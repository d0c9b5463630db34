#include <cfloat>
#include <vector>

#include "books/combination_id.h"
#include "books/field_text.h"
#include "books/host_message_code.h"
#include "books/instrument_book.h"
#include "books/market_combination.h"
#include "books/market_data_store.h"
#include "gateway/md_spi.h"
#include "platform/fixed_text.h"

namespace {
// "No value" (the largest double) becomes 0 in every price field.
void sanitise(CThostFtdcDepthMarketDataField& d) {
  double* fields[] = {&d.LastPrice,     &d.PreSettlementPrice, &d.PreClosePrice,   &d.PreOpenInterest,
                      &d.OpenPrice,     &d.HighestPrice,       &d.LowestPrice,     &d.Turnover,
                      &d.OpenInterest,  &d.ClosePrice,         &d.SettlementPrice, &d.UpperLimitPrice,
                      &d.LowerLimitPrice, &d.PreDelta,         &d.CurrDelta,       &d.BidPrice1,
                      &d.BidPrice2,     &d.BidPrice3,          &d.BidPrice4,       &d.BidPrice5,
                      &d.AskPrice1,     &d.AskPrice2,          &d.AskPrice3,       &d.AskPrice4,
                      &d.AskPrice5,     &d.AveragePrice};
  for (double* f : fields)
    if (*f == DBL_MAX) *f = 0;
}

bool isCombinationId(const char* id) {
  char leg1[31] = {};
  char leg2[31] = {};
  return splitCombinationId(id, leg1, leg2);
}
}  // namespace

void CMDSpi::postCombinationsOfLeg(const char* leg, const char* exchangeId) {
  std::vector<MarketDataRecord*> entries;
  combinations.listCombinationsOfLeg(leg, &entries);
  for (MarketDataRecord* entry : entries) {
    if (exchangeId != nullptr) store.setPushedExchangeId(entry, exchangeId);
    // A copy: another thread may store the entry while the host reads.
    MarketDataRecord copy;
    store.copyPushedEntry(entry, &copy);
    post(MSG_MD_DEPTH, reinterpret_cast<std::intptr_t>(&copy), 0);
  }
}

void CMDSpi::OnRtnDepthMarketData(CThostFtdcDepthMarketDataField* depth) {
  enterCallback();
  if (depth == nullptr) return;
  sanitise(*depth);
  const std::string id = fieldText(depth->InstrumentID);
  MarketDataRecord local;
  if (isCombinationId(id.c_str())) {
    MarketDataRecord* entry = store.storeCombinationMarketData(depth);
    if (entry == nullptr) return;
    store.copyPushedEntry(entry, &local);
  } else {
    if (store.storeFeedMarketData(depth) == nullptr || !store.copyFeedMarketData(id.c_str(), &local)) return;
  }
  combinations.priceCombination(&local);
  if (!isSendMessage.load()) return;
  const CThostFtdcInstrumentField* instrument = getDataInstrument().getInstrument(id.c_str());
  if (instrument == nullptr) return;
  const std::string exchange = fieldText(instrument->ExchangeID);
  platform::copyText(local.depth.ExchangeID, exchange.c_str());
  if (instrument->ProductClass == '3') post(MSG_MD_DEPTH, reinterpret_cast<std::intptr_t>(&local), 0);
  postCombinationsOfLeg(id.c_str(), exchange.c_str());
}

void CMDSpi::PushMarketData(CThostFtdcDepthMarketDataField* depth) {
  if (depth == nullptr) return;
  sanitise(*depth);
  MarketDataRecord* entry = store.storePushedMarketData(depth);
  if (entry == nullptr || !isSendMessage.load()) return;
  MarketDataRecord copy;
  store.copyPushedEntry(entry, &copy);
  post(MSG_MD_DEPTH, reinterpret_cast<std::intptr_t>(&copy), 0);
  postCombinationsOfLeg(fieldText(copy.depth.InstrumentID).c_str(), nullptr);
}
