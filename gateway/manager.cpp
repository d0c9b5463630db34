#include "gateway/manager.h"

#include <cstring>

#include "gateway/trader_spi.h"
#include "platform/dynamic_library.h"
#include "platform/fixed_text.h"

Manager::Manager() = default;

// Unloads the libraries only after every interface object that runs in them
// was released and every worker thread has left.
Manager::~Manager() {
  shutdown();
  sessions.clear();
  ownedSessions.clear();
  for (auto& m : traderModules) m.reset();
  for (auto& m : mdModules) m.reset();
}

void Manager::setExPath(const char* path) {
  std::lock_guard<std::mutex> lock(exPathMutex);
  exPath = path != nullptr ? path : "";
}

std::string Manager::getExPath() const {
  std::lock_guard<std::mutex> lock(exPathMutex);
  return exPath;
}

void Manager::setHostTradingDay(const char* tradingDay) {
  // The host reads the text through getHostDay's pointer without a lock:
  // it is written only when the day changes.
  char day[sizeof(hostTradingDay)];
  platform::copyText(day, tradingDay);
  std::lock_guard<std::mutex> lock(hostDayMutex);
  if (std::strcmp(day, hostTradingDay) != 0) platform::copyText(hostTradingDay, day);
}

std::string Manager::hostTradingDayText() {
  std::lock_guard<std::mutex> lock(hostDayMutex);
  return hostTradingDay;
}

std::string hostTradingDayOfGateway() {
  std::shared_ptr<Manager> manager = Manager::current();
  return manager ? manager->hostTradingDayText() : std::string();
}
