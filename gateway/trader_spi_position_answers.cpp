// Combination details and position details: the chain's answers that seed
// the book with the positions held before today.
#include <memory>
#include <string>

#include "books/field_text.h"
#include "books/host_message_code.h"
#include "gateway/export_guard.h"
#include "gateway/manager.h"
#include "gateway/md_spi.h"
#include "gateway/trader_spi.h"

void CTraderSpi::OnRspQryInvestorPositionCombineDetail(CThostFtdcInvestorPositionCombineDetailField* detail,
                                                       CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    continueChain(7, isLast);
    if (detail != nullptr) {
      if (reportRspError(MSG_COMBINATION_POSITION, rspInfo) != 0) return;
      const std::string key =
          fieldText(detail->CombInstrumentID) + fieldText(detail->TradeID) + fieldText(detail->ExchangeID);
      // Today's details come from the trades; a detail held already (the
      // query asked again) is not counted twice.
      if (!skipReplayed(key.c_str(), RESUME_QUERY) && fieldText(detail->OpenDate) != book.loginAnswerCopy().TradingDay)
        book.addCombinationDetail(*detail);
    }
    // The host's list ends with the last answer, whatever became of it.
    if (isLast) post(MSG_COMBINATION_POSITION, nullptr, nullptr, isLast);
  });
}

void CTraderSpi::subscribeDetailInstrument(const char* instrumentId) {
  std::shared_ptr<Manager> manager = Manager::current();
  if (!manager) return;
  if (std::shared_ptr<CMDSpi> md = manager->mdSession()) md->subscribeForBook(instrumentId);
  manager.reset();
  book.prioritizeRateQuery(instrumentId);
}

void CTraderSpi::settleCombinationLeg(const CThostFtdcInvestorPositionDetailField& detail, int closedVolume) {
  CThostFtdcInvestorPositionCombineDetailField leg{};
  if (!book.findCombinationLeg(fieldText(detail.TradeID).c_str(), fieldText(detail.ExchangeID).c_str(),
                               fieldText(detail.OpenDate).c_str(), leg))
    return;
  const char opposite = detail.Direction == '0' ? '1' : '0';
  const char direction = leg.LegID == 0 ? detail.Direction : opposite;
  book.addCombinationPositionVolume(fieldText(leg.CombInstrumentID).c_str(), direction, closedVolume);
}

void CTraderSpi::bookPositionDetail(const CThostFtdcInvestorPositionDetailField& detail) {
  const std::string instrumentId = fieldText(detail.InstrumentID);
  subscribeDetailInstrument(instrumentId.c_str());
  // Today's positions come from the trades.
  if (fieldText(detail.OpenDate) == book.loginAnswerCopy().TradingDay) return;
  // The book values an older position from the start of the day: its
  // closed volume back in, today's results out.
  CThostFtdcInvestorPositionDetailField copy = detail;
  copy.Volume += copy.CloseVolume;
  copy.CloseVolume = 0;
  copy.CloseProfitByDate = 0;
  copy.PositionProfitByDate = 0;
  copy.Margin = 0;
  copy.ExchMargin = 0;
  // A detail asked for again (the host's query after the chain) is held
  // already: neither its leg nor its volume counts twice.
  if (book.holdsDetail(copy)) return;
  if (copy.TradeType == '4') settleCombinationLeg(copy, detail.CloseVolume);
  book.addPositionDetail(&copy, false);
}

void CTraderSpi::OnRspQryInvestorPositionDetail(CThostFtdcInvestorPositionDetailField* detail,
                                                CThostFtdcRspInfoField* rspInfo, int, bool isLast) {
  guardedVoid([&] {
    if (detail != nullptr && !hasError(rspInfo)) {
      const std::string key = std::string(1, detail->Direction) + fieldText(detail->TradeID) +
                              fieldText(detail->ExchangeID) + fieldText(detail->OpenDate);
      // A replayed last answer still ends the query.
      if (!skipReplayed(key.c_str(), RESUME_QUERY)) bookPositionDetail(*detail);
    } else if (detail != nullptr) {
      reportRspError(MSG_POSITION_DETAIL, rspInfo);
    }
    if (!isLast) return;
    if (ready.exchange(true)) {
      // A later query of the host ends its list too.
      post(MSG_POSITION_DETAIL, nullptr, nullptr, isLast);
      return;
    }
    post(MSG_POSITION_DETAIL, nullptr, nullptr, isLast);
    book.postAllPositions();
    runQueryStep(userId().c_str(), 10, true);
  });
}
