#include "book_invariants.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "books/instrument_book.h"
#include "books/trade_calculate.h"

namespace qbtest {
namespace {

struct Sums {
  double margin[2] = {0, 0};      // by side: long, short
  double exchMargin[2] = {0, 0};
  double marketValue[2] = {0, 0};
  double positionProfit = 0;
  double closeProfit = 0;
  double plainMargin = 0;      // sides outside the larger-side rule
  double plainExchMargin = 0;
  // Larger-side products: position margins by product and side.
  std::map<std::string, double> largerSideMargin[2];
  std::map<std::string, double> largerSideExchMargin[2];
};

void addSide(Sums& sums, const PositionSide& side) {
  const int s = side.Direction == '0' ? 0 : 1;
  sums.margin[s] += side.Margin;
  sums.exchMargin[s] += side.ExchMargin;
  sums.marketValue[s] += side.MarketValue;
  sums.positionProfit += side.PositionProfit;
  sums.closeProfit += side.CloseProfit;
  if (getDataInstrument().getMaxMarginSideAlgorithm(side.InstrumentID) == '1') {
    sums.largerSideMargin[s][side.ProductID] += side.Margin;
    sums.largerSideExchMargin[s][side.ProductID] += side.ExchMargin;
  } else {
    sums.plainMargin += side.Margin;
    sums.plainExchMargin += side.ExchMargin;
  }
}

class Report {
 public:
  explicit Report(double tolerance) : tolerance_(tolerance) {}
  void expect(const std::string& what, double held, double sum) {
    if (std::fabs(held - sum) > tolerance_) out_ << what << ": fund " << held << ", sides " << sum << "\n";
  }
  ::testing::AssertionResult result() const {
    const std::string text = out_.str();
    if (text.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text;
  }

 private:
  double tolerance_;
  std::ostringstream out_;
};

// The larger of the product's two position margins, as the fund counts it;
// each side's margin in the margin-side book must equal the sides' sum.
double largerMargins(Report& report, const char* what, const data_Margin_MaxSize& book,
                     const std::map<std::string, double> (&sides)[2]) {
  const std::map<std::string, MarginSideRecord> held = book.snapshot();
  double total = 0;
  for (const auto& entry : held) total += entry.second.LargerMargin;
  for (int s = 0; s < 2; ++s) {
    std::map<std::string, double> products = sides[s];
    for (const auto& entry : held) products.emplace(entry.first, 0.0);
    for (const auto& product : products) {
      auto it = held.find(product.first);
      const double kept =
          it == held.end() ? 0.0 : (s == 0 ? it->second.LongPositionMargin : it->second.ShortPositionMargin);
      report.expect(std::string(what) + (s == 0 ? " long of " : " short of ") + product.first, kept,
                    product.second);
    }
  }
  return total;
}

}  // namespace

::testing::AssertionResult fundMatchesPositions(CTradeCalculate& book, double tolerance) {
  Sums sums;
  Report report(tolerance);
  std::lock_guard<std::mutex> positions(book.positionsMutex);
  std::vector<PositionRecord*> records;
  book.positions.listRecords(records);
  for (const PositionRecord* r : records) {
    addSide(sums, r->Long);
    addSide(sums, r->Short);
  }
  const double larger = largerMargins(report, "broker margin", book.brokerMarginSides, sums.largerSideMargin);
  const double largerExch =
      largerMargins(report, "exchange margin", book.exchangeMarginSides, sums.largerSideExchMargin);
  std::lock_guard<std::mutex> fund(book.fundMutex);
  const FundRecord& f = book.fundBook.fund;
  report.expect("LongMargin", f.LongMargin, sums.margin[0]);
  report.expect("ShortMargin", f.ShortMargin, sums.margin[1]);
  report.expect("LongExchMargin", f.LongExchMargin, sums.exchMargin[0]);
  report.expect("ShortExchMargin", f.ShortExchMargin, sums.exchMargin[1]);
  report.expect("CurrMargin", f.account.CurrMargin, sums.plainMargin + larger);
  report.expect("ExchangeMargin", f.account.ExchangeMargin, sums.plainExchMargin + largerExch);
  report.expect("PositionProfit", f.account.PositionProfit, sums.positionProfit);
  report.expect("CloseProfit", f.account.CloseProfit, sums.closeProfit);
  report.expect("LongMarketValue", f.LongMarketValue, sums.marketValue[0]);
  report.expect("ShortMarketValue", f.ShortMarketValue, sums.marketValue[1]);
  return report.result();
}

::testing::AssertionResult detailsMatchPositions(CTradeCalculate& book) {
  struct Volumes {
    long total = 0;
    long today = 0;
  };
  // Instrument "|" hedge flag -> long and short volumes of the open details.
  std::map<std::string, std::array<Volumes, 2>> held;
  const std::string day = book.loginAnswerCopy().TradingDay;
  {
    std::lock_guard<std::mutex> details(book.detailsMutex);
    for (const auto& entry : book.positionDetails) {
      for (const PositionDetailCopy* copy : entry.second) {
        const CThostFtdcInvestorPositionDetailField& d = copy->detail;
        Volumes& v = held[std::string(d.InstrumentID) + "|" + d.HedgeFlag][d.Direction == '0' ? 0 : 1];
        v.total += d.Volume;
        if (day == d.OpenDate) v.today += d.Volume;
      }
    }
  }
  std::ostringstream out;
  std::lock_guard<std::mutex> positions(book.positionsMutex);
  std::vector<PositionRecord*> records;
  book.positions.listRecords(records);
  for (const PositionRecord* r : records) {
    const std::string key = std::string(r->common.InstrumentID) + "|" + r->common.HedgeFlag;
    auto it = held.find(key);
    const PositionSide* sides[2] = {&r->Long, &r->Short};
    for (int s = 0; s < 2; ++s) {
      const Volumes v = it == held.end() ? Volumes() : it->second[s];
      if (v.total != sides[s]->Position || v.today != sides[s]->TodayPosition)
        out << key << (s == 0 ? " long" : " short") << ": details " << v.total << " (today " << v.today
            << "), side " << sides[s]->Position << " (today " << sides[s]->TodayPosition << ")\n";
    }
    if (it != held.end()) held.erase(it);
  }
  for (const auto& rest : held)
    if (rest.second[0].total != 0 || rest.second[1].total != 0)
      out << rest.first << ": details without a position record\n";
  const std::string text = out.str();
  if (text.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << text;
}

::testing::AssertionResult closeableWithinPositions(CTradeCalculate& book) {
  std::ostringstream out;
  {
    std::lock_guard<std::mutex> positions(book.positionsMutex);
    std::vector<PositionRecord*> records;
    book.positions.listRecords(records);
    for (const PositionRecord* r : records) {
      for (const PositionSide* s : {&r->Long, &r->Short}) {
        if (s->TodayCloseable + s->HistoryCloseable > s->Position)
          out << r->common.InstrumentID << "|" << r->common.HedgeFlag << (s == &r->Long ? " long" : " short")
              << ": closeable " << s->TodayCloseable << " + " << s->HistoryCloseable << ", position " << s->Position
              << "\n";
      }
    }
  }
  {
    std::lock_guard<std::mutex> combinations(book.combinationPositionsMutex);
    for (const auto& entry : book.combinationPositions)
      if (entry.second->Closeable > entry.second->Position)
        out << entry.first << ": closeable " << entry.second->Closeable << ", position " << entry.second->Position
            << "\n";
  }
  const std::string text = out.str();
  if (text.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << text;
}

::testing::AssertionResult bookInvariantsHold(CTradeCalculate& book, double tolerance) {
  ::testing::AssertionResult results[] = {fundMatchesPositions(book, tolerance), detailsMatchPositions(book),
                                          closeableWithinPositions(book)};
  std::ostringstream out;
  for (const auto& r : results)
    if (!r) out << r.message();
  const std::string text = out.str();
  if (text.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << text;
}

}  // namespace qbtest
