/*
 * Exercises the exported factory functions together with the series store behind them. Series are
 * kept per code and unit, apart from the factories, so several factories can share one and its
 * bars remain after a factory is destroyed. Tests therefore look a series up in the store and
 * compare it with what the factory holds. The last part covers data requests: a host callback is
 * asked when a bar past the newest is read, and calls it makes into the factory wait until the
 * reader has finished.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "chart/factory/factory.h"
#include "chart/factory/factory_exports.h"
#include "chart/factory/factory_list.h"
#include "chart/series/host_request.h"
#include "chart/series/series_store.h"
#include "chart/types/period_unit.h"
#include "chart_time.h"

namespace {

using namespace charttest;

const char* kDay = "09:00-11:30,13:30-15:00";

int64_t T(int h, int m, int s = 0) { return Cst(2017, 3, 10, h, m, s); }

// Every test uses codes of its own: the store lives as long as the process.
std::string Code(const char* suffix) {
  // current_test_info()->name() leaves out the suite, so test names have to differ across suites
  // for the codes to stay distinct.
  return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + suffix;
}

CQBMarketSeries* Series(const std::string& code, int unit) { return GetSeriesStore().FindSeries(code.c_str(), unit); }

void Update(CQBFactory* f, std::vector<QBMarketData> records, int unit) {
  QBFactoryUpdateMarketData(f, records.data(), static_cast<int>(records.size()), unit);
}

TEST(Version, FixedTexts) {
  EXPECT_STREQ(version(), "1.0.2 build-20");
  const unsigned char expected[] = "2017/12/07 \xD6\xDC\xCB\xC4  9:27:39.13";
  // sizeof counts the closing zero, so the terminator is compared too.
  EXPECT_EQ(std::memcmp(buildTime(), expected, sizeof expected), 0);
}

TEST(FactoryCreate, RefusesBadArguments) {
  EXPECT_EQ(QBFactoryCreate(nullptr, 1, UNIT_MINUTE), nullptr);
  EXPECT_EQ(QBFactoryCreate("", 1, UNIT_MINUTE), nullptr);
  EXPECT_EQ(QBFactoryCreate("x", 0, UNIT_MINUTE), nullptr);
  EXPECT_EQ(QBFactoryCreate("x", INT_MIN, UNIT_MINUTE), nullptr);
  // The unit, unlike the period, isn't refused: 9 is kept as given although the bars go to the
  // minute map.
  CQBFactory* f = QBFactoryCreate(Code("").c_str(), 1, 9);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetUnit(), 9);
  EXPECT_EQ(f->GetSeries(), Series(Code(""), UNIT_MINUTE));  // unknown units use the minute map
  QBFactoryDestory(f);
}

TEST(FactoryCreate, DayFactoryCreatesTheOwnedMinuteSeries) {
  std::string code = Code("");
  CQBFactory* f = QBFactoryCreate(code.c_str(), 5, UNIT_DAY);
  ASSERT_NE(f, nullptr);
  ASSERT_NE(Series(code, UNIT_MINUTE), nullptr);
  EXPECT_EQ(Series(code, UNIT_MINUTE)->GetOwner(), f);
  EXPECT_EQ(f->GetSeries(), Series(code, UNIT_DAY));
  EXPECT_EQ(f->GetPeriod(), 5);
  EXPECT_EQ(f->Indicators().size(), 1u);  // the candlestick
  QBFactoryDestory(f);
}

TEST(FactoryUpdate, SingleMinuteRecordReachesAnyUnit) {
  std::string code = Code("");
  CQBFactory* f = QBFactoryCreate(code.c_str(), 1, UNIT_DAY);
  Update(f, {Rec(T(10, 0))}, UNIT_MINUTE);
  EXPECT_EQ(Series(code, UNIT_DAY)->Size(), 1);
  // The pass from minute to day holds for a single record only: two minute records at once leave
  // the day series at 1 bar, while the same two sent as UNIT_DAY bring it to 3.
  Update(f, {Rec(Cst(2017, 3, 13, 10)), Rec(Cst(2017, 3, 14, 10))}, UNIT_MINUTE);
  EXPECT_EQ(Series(code, UNIT_DAY)->Size(), 1);
  Update(f, {Rec(Cst(2017, 3, 13, 10)), Rec(Cst(2017, 3, 14, 10))}, UNIT_DAY);
  EXPECT_EQ(Series(code, UNIT_DAY)->Size(), 3);
  Update(f, {Rec(Cst(2017, 3, 15, 10))}, UNIT_WEEK);
  EXPECT_EQ(Series(code, UNIT_DAY)->Size(), 3);
  QBFactoryDestory(f);
}

TEST(FactoryUpdate, BadInputIsIgnored) {
  std::string code = Code("");
  CQBFactory* f = QBFactoryCreate(code.c_str(), 1, UNIT_DAY);
  QBMarketData r = Rec(T(10, 0));
  QBFactoryUpdateMarketData(nullptr, &r, 1, UNIT_DAY);
  QBFactoryUpdateMarketData(f, nullptr, 1, UNIT_DAY);
  QBFactoryUpdateMarketData(f, &r, 0, UNIT_DAY);
  QBFactoryUpdateMarketData(f, &r, -1, UNIT_DAY);
  // r itself is a usable record, so a size of 0 shows that the null pointer and the counts 0 and
  // -1 each stopped the merge.
  EXPECT_EQ(Series(code, UNIT_DAY)->Size(), 0);
  QBFactorySetOpenCloseTime(nullptr, kDay, "");
  QBFactorySetOpenCloseTime(f, nullptr, "");
  QBFactorySetOpenCloseTime(f, kDay, nullptr);
  QBFactorySetCallback(nullptr, nullptr);
  QBSetFactoryPreiodUnit(nullptr, 1, 1);
  QBFactoryClearMarketData(nullptr, UNIT_DAY);
  QBFactoryClearMarketData("", UNIT_DAY);
  QBFactoryDestory(nullptr);
  QBFactoryDestory(f);
}

TEST(FactoryUpdate, MinuteFactoryWithoutSessionsMergesNothing) {
  std::string code = Code("");
  CQBFactory* f = QBFactoryCreate(code.c_str(), 1, UNIT_MINUTE);
  // Dropped, since the sessions are not known yet; the same record is taken once they are set.
  Update(f, {Rec(T(10, 0))}, UNIT_MINUTE);
  EXPECT_EQ(f->GetSeries()->Size(), 0);
  QBFactorySetOpenCloseTime(f, kDay, "SHFE");
  Update(f, {Rec(T(10, 0))}, UNIT_MINUTE);
  EXPECT_EQ(f->GetSeries()->Size(), 1);
  EXPECT_EQ(f->GetSeries()->GetExchange(), "SHFE");
  QBFactoryDestory(f);
}

TEST(FactorySharing, TwoFactoriesShareOneSeries) {
  std::string code = Code("");
  CQBFactory* a = QBFactoryCreate(code.c_str(), 1, UNIT_DAY);
  CQBFactory* b = QBFactoryCreate(code.c_str(), 3, UNIT_DAY);
  // The period isn't part of the key, so periods 1 and 3 show the same day series; another unit
  // gets a series of its own.
  EXPECT_EQ(a->GetSeries(), b->GetSeries());
  Update(a, {Rec(T(10, 0))}, UNIT_DAY);
  EXPECT_EQ(b->GetSeries()->Size(), 1);
  CQBFactory* c = QBFactoryCreate(code.c_str(), 1, UNIT_WEEK);
  EXPECT_NE(c->GetSeries(), a->GetSeries());
  QBFactoryDestory(a);
  QBFactoryDestory(b);
  QBFactoryDestory(c);
}

TEST(FactoryDestroy, BarsOutliveTheFactory) {
  std::string code = Code("");
  CQBFactory* a = QBFactoryCreate(code.c_str(), 1, UNIT_DAY);
  Update(a, {Rec(T(10, 0)), Rec(Cst(2017, 3, 13, 10))}, UNIT_DAY);
  QBFactoryDestory(a);
  CQBFactory* b = QBFactoryCreate(code.c_str(), 1, UNIT_DAY);
  EXPECT_EQ(b->GetSeries()->Size(), 2);
  QBFactoryDestory(b);
}

TEST(FactoryDestroy, OwnershipPassesToAnotherLiveFactory) {
  std::string code = Code("");
  CQBFactory* a = QBFactoryCreate(code.c_str(), 1, UNIT_DAY);
  CQBFactory* b = QBFactoryCreate(code.c_str(), 2, UNIT_DAY);
  // These pointers stay usable after both factories are gone, because the store keeps the series.
  CQBMarketSeries* days = Series(code, UNIT_DAY);
  CQBMarketSeries* minutes = Series(code, UNIT_MINUTE);
  ASSERT_EQ(days->GetOwner(), a);
  QBFactoryDestory(a);
  EXPECT_EQ(days->GetOwner(), b);
  EXPECT_EQ(minutes->GetOwner(), nullptr);  // no live factory shows it
  QBFactoryDestory(b);
  EXPECT_EQ(days->GetOwner(), nullptr);
}

TEST(FactoryDestroy, UnknownHandlesAreIgnored) {
  std::string code = Code("");
  CQBFactory* a = QBFactoryCreate(code.c_str(), 1, UNIT_DAY);
  QBFactoryDestory(a);
  // The handle is now stale: it may be compared with the live factories but not read through, and
  // the calls below depend on that.
  EXPECT_FALSE(QBIsLiveFactory(a));
  QBFactoryDestory(a);  // twice: not freed again
  QBMarketData r = Rec(T(10, 0));
  QBFactoryUpdateMarketData(a, &r, 1, UNIT_DAY);
  QBSetFactoryPreiodUnit(a, 2, UNIT_WEEK);
  QBFactorySetOpenCloseTime(a, kDay, "");
  int notAFactory = 0;
  // Only an int lies at this address, so the handle has to be turned away before any member is
  // read.
  QBFactoryDestory(reinterpret_cast<CQBFactory*>(&notAFactory));
  QBFactoryUpdateMarketData(reinterpret_cast<CQBFactory*>(&notAFactory), &r, 1, UNIT_DAY);
  EXPECT_EQ(Series(code, UNIT_DAY)->Size(), 0);
}

TEST(FactoryClear, EmptiesTheSeriesAndKeepsItsState) {
  std::string code = Code("");
  CQBFactory* f = QBFactoryCreate(code.c_str(), 1, UNIT_MINUTE);
  QBFactorySetOpenCloseTime(f, kDay, "");
  Update(f, {Rec(T(10, 0)), Rec(T(10, 1))}, UNIT_MINUTE);
  ASSERT_EQ(f->GetSeries()->Size(), 2);
  QBFactoryClearMarketData(code.c_str(), UNIT_MINUTE);
  EXPECT_EQ(f->GetSeries()->Size(), 0);
  EXPECT_EQ(f->GetSeries()->GetBase(), 0);
  Update(f, {Rec(T(11, 0))}, UNIT_MINUTE);  // sessions kept
  EXPECT_EQ(f->GetSeries()->Size(), 1);
  QBFactoryDestory(f);
}

TEST(FactoryClear, WithoutFactoryCreatesAnOwnerlessSeries) {
  std::string code = Code("");
  // No factory exists for this code, so the clear itself creates the series and leaves its owner
  // null.
  QBFactoryClearMarketData(code.c_str(), UNIT_YEAR);
  ASSERT_NE(Series(code, UNIT_YEAR), nullptr);
  EXPECT_EQ(Series(code, UNIT_YEAR)->GetOwner(), nullptr);
}

TEST(FactoryUnit, ChangeKeepsAnotherFactorysSessions) {
  std::string code = Code("");
  CQBFactory* a = QBFactoryCreate(code.c_str(), 1, UNIT_HOUR);
  QBFactorySetOpenCloseTime(a, kDay, "SHFE");
  CQBFactory* b = QBFactoryCreate(code.c_str(), 1, UNIT_DAY);
  // The call must leave in place the two sessions that a has set on the shared hour series.
  QBSetFactoryPreiodUnit(b, 1, UNIT_HOUR);  // b never set sessions
  EXPECT_EQ(b->GetSeries(), a->GetSeries());
  Update(a, {Rec(T(10, 0))}, UNIT_HOUR);
  EXPECT_EQ(a->GetSeries()->Size(), 1);
  EXPECT_EQ(a->GetSeries()->Sessions().Sessions().size(), 2u);
  // a factory that did set texts brings them along
  QBSetFactoryPreiodUnit(a, 1, UNIT_MINUTE);
  EXPECT_EQ(a->GetSeries()->Sessions().Sessions().size(), 2u);
  QBFactoryDestory(a);
  QBFactoryDestory(b);
}

TEST(FactoryUnit, PeriodBelowOneIsIgnored) {
  CQBFactory* f = QBFactoryCreate(Code("").c_str(), 4, UNIT_DAY);
  // A period of 0 rejects the whole call, so the unit stays UNIT_DAY too.
  QBSetFactoryPreiodUnit(f, 0, UNIT_WEEK);
  EXPECT_EQ(f->GetPeriod(), 4);
  EXPECT_EQ(f->GetUnit(), UNIT_DAY);
  QBSetFactoryPreiodUnit(f, 2, UNIT_WEEK);
  EXPECT_EQ(f->GetPeriod(), 2);
  EXPECT_EQ(f->GetUnit(), UNIT_WEEK);
  QBFactoryDestory(f);
}

std::vector<std::string> gCodes;
int gCalls = 0;
void Count(const char* code, int, int64_t, int, int) {
  ++gCalls;
  // The text is copied into a std::string, so code needs to be valid only during the call. The
  // list isn't cleared, hence the test looks at its last entry.
  gCodes.push_back(code);
}

TEST(FactoryCallback, NullPointersAskNothing) {
  std::string code = Code("");
  CQBFactory* f = QBFactoryCreate(code.c_str(), 2, UNIT_DAY);
  Update(f, {Rec(T(10, 0))}, UNIT_DAY);
  QBFactorySetCallback(f, nullptr);
  EXPECT_FALSE(f->HasCallback());
  QBDataRequestCallback host = nullptr;
  // The factory is given the address of host, so HasCallback is true while the function pointer in
  // it is still null; reading a missing bar then asks nobody.
  QBFactorySetCallback(f, &host);
  EXPECT_TRUE(f->HasCallback());
  gCalls = 0;
  EXPECT_EQ(f->GetSeries()->GetBar(1), nullptr);
  EXPECT_EQ(gCalls, 0);
  host = Count;  // read at every request
  EXPECT_EQ(f->GetSeries()->GetBar(1000), nullptr);
  EXPECT_EQ(gCalls, 1);
  EXPECT_EQ(gCodes.back(), code);
  QBFactoryDestory(f);
  // host is a local variable and the store outlives the test, so its address is withdrawn before
  // it goes out of scope.
  GetSeriesStore().SetCallback(nullptr);
}

// A host that feeds and destroys from inside a request (against the rules).
CQBFactory* gReentrant = nullptr;
// In the test below time is the stamp of the one held bar, March 10 10:00, so the two records fall
// on March 13 and 14.
void FeedFromInside(const char*, int, int64_t time, int, int) {
  QBMarketData newer[2] = {Rec(time + 86400 * 3), Rec(time + 86400 * 4)};
  QBFactoryUpdateMarketData(gReentrant, newer, 2, UNIT_DAY);
  // Wiping the array shows whether the deferred update works on its own copy: the March 14 bar
  // checked below can only come from records copied during the call.
  newer[0] = newer[1] = QBMarketData{};  // the host's buffer is gone after the call
  QBFactoryDestory(gReentrant);
}

TEST(FactoryCallback, CallsFromInsideARequestRunAfterIt) {
  std::string code = Code("");
  gReentrant = QBFactoryCreate(code.c_str(), 1, UNIT_DAY);
  Update(gReentrant, {Rec(T(10, 0))}, UNIT_DAY);
  QBDataRequestCallback host = FeedFromInside;
  QBFactorySetCallback(gReentrant, &host);
  // Taken now, as the factory is destroyed by the end and the series is still read afterwards.
  CQBMarketSeries* series = gReentrant->GetSeries();
  // Wrapping the read makes the calls from FeedFromInside wait until this function returns. They
  // then run in order: first the update, which takes the series from 1 to 3 bars, then the
  // destroy.
  QBRunOrDefer([&]() {
    EXPECT_EQ(series->GetBar(1), nullptr);
    EXPECT_EQ(series->Size(), 1);  // nothing changed under the reader
    EXPECT_TRUE(QBIsLiveFactory(gReentrant));
  });
  EXPECT_EQ(series->Size(), 3);
  EXPECT_EQ(series->GetBar(2)->time, T(10, 0) + 86400 * 4);
  EXPECT_FALSE(QBIsLiveFactory(gReentrant));
  GetSeriesStore().SetCallback(nullptr);
}

}  // namespace
