/*
 * Checks how RateManager turns its rates into the text of a rate file and back. Rates are grouped
 * in sections, and a line holds ten ratios: four for margin, then six for commission. A margin is
 * keyed by InstrumentID plus hedge flag, a commission by the plain InstrumentID, yet loading a
 * line fills both halves under the key as written. The tests store answers or load text, then
 * compare the written bytes or the ratios read back. Those that touch the disk work in a folder
 * made for the single test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "books/rate_manager.h"
#include "platform/fixed_text.h"

namespace {

// Value initialization leaves the fields not set here at zero, so the four ratios are the only
// numbers a test has to account for.
CThostFtdcInstrumentMarginRateField margin(const char* id, char hedge, double longMoney, double longVolume,
                                           double shortMoney, double shortVolume) {
  CThostFtdcInstrumentMarginRateField r{};
  platform::copyText(r.InstrumentID, id);
  r.HedgeFlag = hedge;
  r.LongMarginRatioByMoney = longMoney;
  r.LongMarginRatioByVolume = longVolume;
  r.ShortMarginRatioByMoney = shortMoney;
  r.ShortMarginRatioByVolume = shortVolume;
  return r;
}

// There is no hedge flag here, since a commission is stored under the InstrumentID alone. The
// arguments follow the order of the file's fifth to tenth values.
CThostFtdcInstrumentCommissionRateField commission(const char* id, double openMoney, double openVolume,
                                                   double closeMoney, double closeVolume, double todayMoney,
                                                   double todayVolume) {
  CThostFtdcInstrumentCommissionRateField r{};
  platform::copyText(r.InstrumentID, id);
  r.OpenRatioByMoney = openMoney;
  r.OpenRatioByVolume = openVolume;
  r.CloseRatioByMoney = closeMoney;
  r.CloseRatioByVolume = closeVolume;
  r.CloseTodayRatioByMoney = todayMoney;
  r.CloseTodayRatioByVolume = todayVolume;
  return r;
}

// The ten ratios of a key in file order.
std::vector<double> ratios(const RateManager& store, const char* section, const char* key) {
  CThostFtdcInstrumentMarginRateField m{};
  CThostFtdcInstrumentCommissionRateField c{};
  // A margin key is looked up with its last character as the hedge flag.
  std::string k = key;
  // "rb18051" splits into the id "rb1805" and the hedge flag '1'. The key must not be empty, as
  // back() and pop_back() need a character.
  char hedge = k.back();
  k.pop_back();
  // An empty vector means that no margin is stored, which keeps a missing key apart from one whose
  // ten ratios are all zero.
  if (!store.getMarginRate(section, k.c_str(), hedge, &m)) return {};
  // The commission is looked up under the whole key, hedge flag included, because a loaded line
  // files its last six values under that same text.
  store.getCommissionRate(section, key, &c);
  return {m.LongMarginRatioByMoney, m.LongMarginRatioByVolume, m.ShortMarginRatioByMoney,
          m.ShortMarginRatioByVolume, c.OpenRatioByMoney,       c.OpenRatioByVolume,
          c.CloseRatioByMoney,      c.CloseRatioByVolume,      c.CloseTodayRatioByMoney,
          c.CloseTodayRatioByVolume};
}

class RateFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and a clock count together keep runs that overlap on one machine out of each
    // other's folders.
    dir = std::filesystem::temp_directory_path() /
          ("qb_rates_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    path = (dir / "rate.ini").string();
  }
  void TearDown() override {
    // The overload with an error code does not throw on a file system error, so a folder that
    // cannot be removed does not fail a test that passed.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::string fileBytes() const {
    // Binary mode keeps "\r\n" as two bytes on every platform; text mode on Windows would fold
    // them into one and hide a wrong line end.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void writeBytes(const std::string& bytes) const {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }

  std::filesystem::path dir;
  std::string path;
};

TEST_F(RateFile, WrittenByteExactInSectionAndKeyOrder) {
  RateManager store;
  // 1e300 here and the largest double in the commission below are written as "0.00", while
  // moderately large ratios such as 99999999.123456 keep their digits.
  CThostFtdcInstrumentMarginRateField m = margin("rb1805", '1', 0.08, 0, 0.5, 1e300);
  CThostFtdcInstrumentCommissionRateField c = commission("rb1805", 0.0001, 3, 0.0001, 3, 0, 1.7976931348623157e308);
  ASSERT_TRUE(store.setMarginRate("8002", &m));
  ASSERT_TRUE(store.setCommissionRate("8002", &c));
  CThostFtdcInstrumentMarginRateField other = margin("IF1801", '3', 0.12, 0, 0.12, 0);
  ASSERT_TRUE(store.setMarginRate("8001", &other));
  // An account that never received a rate writes nothing.
  CThostFtdcInstrumentMarginRateField none{};
  EXPECT_FALSE(store.setMarginRate("8003", &none));
  ASSERT_TRUE(store.writeRateFile(path));
  // Sections and keys come out sorted, not in the order stored: 8001 precedes 8002, and "rb1805"
  // precedes "rb18051". A key with only one kind of rate gets zeros for the other half.
  EXPECT_EQ(fileBytes(),
            "[8001]\r\n"
            "IF18013=0.120000|0.000000|0.120000|0.000000|0.000000|0.000000|0.000000|0.000000|0.000000|0.000000\r\n"
            "[8002]\r\n"
            "rb1805=0.000000|0.000000|0.000000|0.000000|0.000100|3.000000|0.000100|3.000000|0.000000|0.00\r\n"
            "rb18051=0.080000|0.000000|0.500000|0.00|0.000000|0.000000|0.000000|0.000000|0.000000|0.000000\r\n");
}

TEST_F(RateFile, RoundTripKeepsEveryRatioToSixDecimals) {
  RateManager store;
  CThostFtdcInstrumentMarginRateField m = margin("cu1805", '2', 0.0712345678, 12.5, -0.25, 99999999.1234564);
  CThostFtdcInstrumentCommissionRateField c = commission("cu1805", 0.00005, 1.5, 0.00015, 2.5, 0.000051, 7);
  store.setMarginRate("8001", &m);
  store.setCommissionRate("8001", &c);
  ASSERT_TRUE(store.writeRateFile(path));
  const std::string first = fileBytes();

  RateManager loaded;
  ASSERT_TRUE(loaded.readRateFile(path));
  std::vector<double> got = ratios(loaded, "8001", "cu18052");
  // Six decimals are what survives: 0.0712345678 comes back as 0.071235 and 99999999.1234564 as
  // 99999999.123456. The last six are zero because the commission sits on its own line, "cu1805".
  std::vector<double> want = {0.071235, 12.5, -0.25, 99999999.123456, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_DOUBLE_EQ(got[i], want[i]) << i;
  CThostFtdcInstrumentCommissionRateField back{};
  ASSERT_TRUE(loaded.getCommissionRate("8001", "cu1805", &back));
  EXPECT_DOUBLE_EQ(back.OpenRatioByMoney, 0.00005);
  EXPECT_DOUBLE_EQ(back.CloseTodayRatioByMoney, 0.000051);
  EXPECT_DOUBLE_EQ(back.CloseTodayRatioByVolume, 7);

  ASSERT_TRUE(loaded.writeRateFile(path));
  // The loaded values are already rounded, so writing them again must give the same bytes; a file
  // does not drift over repeated load and save.
  EXPECT_EQ(fileBytes(), first);
}

struct ParseCase {
  const char* name;
  const char* text;
  const char* section;
  const char* key;            // margin key (hedge flag last), or null: nothing may be stored
  std::vector<double> want;   // the ten ratios
};

class RateFileParser : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RateFileParser, ReadsTheFileAsItsReaderDoes) {
  const ParseCase& c = GetParam();
  RateManager store;
  store.loadRateText(c.text, std::strlen(c.text));
  if (c.key == nullptr) {
    // The text is empty even where a valid "[8001]" came first, so a section without rates is not
    // written.
    EXPECT_EQ(store.rateFileText(), "");
    return;
  }
  EXPECT_EQ(ratios(store, c.section, c.key), c.want);
}

// Two values fill all ten places: the second is repeated eight times, through the commission half
// as well.
const std::vector<double> kRepeat2 = {0.1, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2};

// A record ends at "\r\n" only. In the line feed case the first value is therefore
// "0.3\nrb18052=0.4", of which the leading 0.3 counts, and the second is 9, which then repeats. A
// value reads as far as it is a decimal number, so "0x10" gives 0. An empty value is 0 and does
// not repeat its neighbour, so "|1||2" gives 0, 1, 0, 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, RateFileParser,
    ::testing::Values(
        ParseCase{"MissingValuesRepeatTheLast", "[8001]\r\nrb18051=0.1|0.2\r\n", "8001", "rb18051", kRepeat2},
        ParseCase{"LastLineWithoutLineEnd", "[8001]\r\nrb18051=0.1|0.2", "8001", "rb18051", kRepeat2},
        ParseCase{"EmptyValuesReadAsZero", "[8001]\r\nrb18051=|1||2\r\n", "8001", "rb18051",
                  {0, 1, 0, 2, 2, 2, 2, 2, 2, 2}},
        ParseCase{"ExtraValuesAreIgnored", "[8001]\r\nrb18051=1|2|3|4|5|6|7|8|9|10|11\r\n", "8001", "rb18051",
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        ParseCase{"LeadingNoiseIsSkipped", "  \t\r\n\r\n[8001]\r\n\r\n  rb18051=-1.5|2e-3\r\n", "8001", "rb18051",
                  {-1.5, 0.002, 0.002, 0.002, 0.002, 0.002, 0.002, 0.002, 0.002, 0.002}},
        ParseCase{"NonDecimalTextReadsAsZero", "[8001]\r\nrb18051=abc|nan|inf|0x10|7\r\n", "8001", "rb18051",
                  {0, 0, 0, 0, 7, 7, 7, 7, 7, 7}},
        // With LF line ends the first record line takes the rest of the text.
        ParseCase{"LineFeedOnlyTakesTheRestAsValues", "[8001]\nrb18051=0.3\nrb18052=0.4|9\n", "8001", "rb18051",
                  {0.3, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        // "name=" with nothing after it opens a section of that name.
        ParseCase{"EmptyRecordOpensASection", "8009=\r\nrb18051=0.5\r\n", "8009", "rb18051",
                  {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}},
        ParseCase{"RecordBeforeAnySectionIsIgnored", "rb18051=0.5\r\n", "8001", nullptr, {}},
        ParseCase{"UnclosedSectionEndsTheReading", "[8001\r\nrb18051=0.5\r\n", "8001", nullptr, {}},
        ParseCase{"LineWithoutEqualsEndsTheReading", "[8001]\r\nrb18051\r\n", "8001", nullptr, {}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST_F(RateFile, MalformedLineKeepsWhatWasReadBeforeIt) {
  RateManager store;
  // The unclosed "[8002" stops the reading for good. The record after it must not slip into 8001,
  // the last section that was opened.
  const std::string text = "[8001]\r\nrb18051=0.1\r\n[8002\r\nrb18052=0.2\r\n";
  store.loadRateText(text.data(), text.size());
  EXPECT_EQ(ratios(store, "8001", "rb18051").at(0), 0.1);
  EXPECT_TRUE(ratios(store, "8001", "rb18052").empty());
}

TEST_F(RateFile, MissingFileAndEmptyPathLoadNothing) {
  RateManager store;
  EXPECT_FALSE(store.readRateFile(""));
  EXPECT_FALSE(store.readRateFile((dir / "absent.ini").string()));
  // Writing does not create a missing folder; it reports false.
  EXPECT_FALSE(store.writeRateFile((dir / "no-such-folder" / "rate.ini").string()));
  EXPECT_EQ(store.rateFileText(), "");
}

// The file is outside input: long keys and names, and ratios whose
// six-decimal text runs to hundreds of characters, are kept whole.
TEST_F(RateFile, LongKeysNamesAndHugeRatiosAreWrittenWhole) {
  RateManager store;
  const std::string key(3000, 'k');
  const std::string text = "[" + std::string(200, 'S') + "]\r\n" + key + "=-1e300|1e13\r\n";
  store.loadRateText(text.data(), text.size());
  const std::string out = store.rateFileText();
  const std::string section = "[" + std::string(15, 'S') + "]\r\n";  // names are cut to 15 characters
  ASSERT_EQ(out.compare(0, section.size(), section), 0);
  const std::size_t at = out.find("=-");
  ASSERT_NE(at, std::string::npos);
  // 1e300 has no exact double, so its later digits are not all zeros. The test checks that they
  // are digits and that the first is 1, not their values.
  const std::string digits = out.substr(at + 2, 301);  // 1e300 has 301 integer digits
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(digits[0], '1');
  EXPECT_EQ(out.compare(at + 2 + 301, 30, ".000000|10000000000000.000000|"), 0);
  EXPECT_EQ(out.compare(section.size(), key.size(), key), 0);
}

TEST_F(RateFile, ReadingIsBoundedToWholeLines) {
  writeBytes("[8001]\r\nrb18051=0.1\r\nrb18052=0.2\r\n");
  RateManager store;
  // The section line takes 8 bytes and the first record 13, so 30 bytes end after "rb18052=0". A
  // last line without a line end is normally accepted, so without the cut back to whole lines this
  // would be stored as 0 instead of 0.2.
  ASSERT_TRUE(store.readRateFile(path, 30));  // the bound falls inside the second record
  EXPECT_EQ(ratios(store, "8001", "rb18051").at(0), 0.1);
  EXPECT_TRUE(ratios(store, "8001", "rb18052").empty());
}

// A later login reads the file again; what the front answered in this run stays.
TEST_F(RateFile, FileNeverOverwritesARateTheFrontAnswered) {
  writeBytes("[8001]\r\nrb18051=0.050000|1|0.050000|1\r\nrb1805=0|0|0|0|0.1|0.2|0.3|0.4|0.5|0.6\r\n");
  RateManager store;
  ASSERT_TRUE(store.readRateFile(path));
  CThostFtdcInstrumentMarginRateField answered = margin("rb1805", '1', 0.09, 0, 0.09, 0);
  store.setMarginRate("8001", &answered);
  // The second read meets 0.05 in the file for a margin answered as 0.09 and has to leave the
  // answer alone.
  ASSERT_TRUE(store.readRateFile(path));
  // Protection goes by kind of rate: the four margin ratios are the answer's, while the six
  // commission ratios under this key are still the file's repeated 1.
  EXPECT_EQ(ratios(store, "8001", "rb18051"),
            (std::vector<double>{0.09, 0, 0.09, 0, 1, 1, 1, 1, 1, 1}));
  CThostFtdcInstrumentCommissionRateField c{};
  ASSERT_TRUE(store.getCommissionRate("8001", "rb1805", &c));
  EXPECT_EQ(c.OpenRatioByMoney, 0.1);  // not answered yet: the file's
}

}  // namespace
