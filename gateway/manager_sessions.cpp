#include "gateway/manager.h"
#include "gateway/trader_spi.h"

CTraderSpi* Manager::getTrader(const char* userId) {
  if (userId == nullptr || userId[0] == '\0') return nullptr;
  std::lock_guard<std::mutex> lock(sessionMutex);
  auto it = sessions.find(userId);
  return it != sessions.end() ? it->second : nullptr;
}

std::vector<CTraderSpi*> Manager::sessionList() {
  std::lock_guard<std::mutex> lock(sessionMutex);
  std::vector<CTraderSpi*> list;
  list.reserve(sessions.size());
  for (const auto& entry : sessions) list.push_back(entry.second);
  return list;
}

bool Manager::removeSession(const char* userId) {
  if (userId == nullptr || userId[0] == '\0') return false;
  CTraderSpi* session = nullptr;
  std::vector<std::thread> workers;
  {
    std::lock_guard<std::mutex> lock(sessionMutex);
    auto it = sessions.find(userId);
    if (it == sessions.end()) return false;
    session = it->second;
    sessions.erase(it);
    // The last account stops the workers in the same step, so a login
    // racing in starts its own set afterwards.
    if (sessions.empty()) workers = takeWorkersLocked();
    statusSession.store(nullptr);
  }
  // Outside the mutex: Release joins the library's thread, whose handlers
  // look sessions up.
  session->retire();
  joinWorkers(workers);
  return true;
}

void Manager::shutdown() {
  std::vector<CTraderSpi*> all;
  {
    std::lock_guard<std::mutex> lock(sessionMutex);
    closing = true;
    for (const auto& s : ownedSessions) all.push_back(s.get());
    statusSession.store(nullptr);
  }
  for (CTraderSpi* s : all) s->retire();
  releaseMdSession();
  releaseOperatorSession();
  stopWorkers();
}
