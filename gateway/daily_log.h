#pragma once
#include <cstdio>
#include <mutex>
#include <string>

// The session's daily log, "Log\DealHub--YYYYMMDD.txt" of the local date at
// creation, relative to the working directory (the folder must exist).
// Sessions of one day share the file; each line is one formatted write and
// a flush. Without the file nothing is written. Texts are GBK.
class DailyLog {
 public:
  DailyLog();
  ~DailyLog();
  DailyLog(const DailyLog&) = delete;
  DailyLog& operator=(const DailyLog&) = delete;

  // The file name for a local date.
  static std::string fileName(int year, int month, int day);
  bool isOpen() const;
  // Closes the file; later lines write nothing.
  void close();
  const std::string& path() const { return path_; }
  void line(const char* format, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 2, 3)))
#endif
      ;

 private:
  mutable std::mutex mutex_;
  std::FILE* file_ = nullptr;  // mutex_
  std::string path_;
};

// Fixed lines of the log, GBK bytes.
namespace log_text {
constexpr const char* kFrontConnected = "\xC1\xAC\xBD\xD3\xC7\xB0\xD6\xC3\n";     // "connected to the front"
constexpr const char* kFrontDisconnected = "\xB6\xCF\xBF\xAA\xC7\xB0\xD6\xC3\n";  // "disconnected from the front"
constexpr const char* kLoginSucceeded = "%s ,\xB5\xC7\xC2\xBD\xB3\xC9\xB9\xA6 \n";  // "<UserID> ,logged in "
constexpr const char* kOrderPush =
    "CTraderSpi::OnRtnOrder InsID:%s dir:%c offs:%c sessionID:%d frontID:%d ordRef:%s Totvol:%d vol:%d "
    "odsysID:%s exchID:%s ordStatus:%c orderTime:%s orderPrice:%.9f \n";
constexpr const char* kTradePush =
    "CTraderSpi::OnRtnTrade InsID:%s dir:%c offs:%c ordRef:%s vol:%d odsysID:%s exchID:%s tradeTime:%s "
    "tradeID:%s tradePrice:%.9f\n";
// "order sent : ..."
constexpr const char* kOrderRequest =
    "\xD3\xC3\xBB\xA7\xB1\xA8\xB5\xA5 : subAccount:%s, instrumentID:%s, direction:%c, offsetFlag:%s, "
    "hedgeFlag:%s, volume:%d, price:%.9f, ref:%s, session:%d, frontID:%d  .\n";
}  // namespace log_text
