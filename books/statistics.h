#pragma once
#include <cstdint>
#include <map>
#include <string>

// Order and trade counts of one instrument; payload of message 1176.
struct StatisticsRecord {
  char Account[16];
  char ExchangeID[9];
  char InstrumentID[31];
  char ProductID[31];
  char reserved;
  int32_t OpenTradeVolume;
  int32_t CloseTradeVolume;
  int32_t TradeVolume;
  int32_t OpenOrderCount;
  int32_t CloseOrderCount;
  int32_t OrderCount;
  int32_t OpenOrderVolume;
  int32_t CloseOrderVolume;
  int32_t OrderVolume;
  int32_t CancelVolume;
  int32_t CancelCount;
  int32_t CancelVolumePercent;
  int32_t CancelCountPercent;
};
static_assert(sizeof(StatisticsRecord) == 140, "StatisticsRecord layout");

// Per-instrument statistics of one account, keyed ExchangeID "|" InstrumentID.
// Touched only by the book thread; records live as long as the object.
class statistics {
 public:
  statistics() = default;
  virtual ~statistics();
  statistics(const statistics&) = delete;
  statistics& operator=(const statistics&) = delete;

  // The record of the instrument, made zeroed with the account and the
  // three texts on first use.
  StatisticsRecord* getStatisticsRecord(const char* exchangeId, const char* instrumentId, const char* productId);
  // One more order of the volume: opening for offset flag '0', else closing.
  StatisticsRecord* countOrder(const char* exchangeId, const char* instrumentId, const char* productId,
                               char offsetFlag, int volume);
  // One more cancelled order that left the volume untraded.
  StatisticsRecord* countCancel(const char* exchangeId, const char* instrumentId, const char* productId, int volume);
  // The traded volume of one trade, opening for offset flag '0'.
  StatisticsRecord* countTrade(const char* exchangeId, const char* instrumentId, const char* productId,
                               char offsetFlag, int volume);

  char account[16] = {};
  std::map<std::string, StatisticsRecord*> records;
};
