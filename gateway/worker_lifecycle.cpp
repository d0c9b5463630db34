// Starting and stopping the worker threads: one set at a time.
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "gateway/worker_threads.h"

void Manager::startWorkers() {
  CTraderSpi* status = nullptr;
  {
    std::unique_lock<std::mutex> lock(sessionMutex);
    if (threadsStarted.load() || closing || sessions.empty()) return;
    // A worker cannot wait for its own set to leave.
    if (runningWorkers.count(std::this_thread::get_id()) != 0) return;
    // An account whose login never got an interface object never finishes
    // its chain; it must not keep the others unserved.
    for (const auto& entry : sessions)
      if (entry.second->hasTradingApi() && !entry.second->isReady()) return;
    threadsStarted.store(true);
    const unsigned generation = workerGeneration.load();
    // The threads of the last set leave before the new ones run, so no book
    // is ever drained by two book threads.
    workersLeft.wait(lock, [&] { return runningWorkers.empty() || workerGeneration.load() != generation; });
    if (!threadsStarted.load() || workerGeneration.load() != generation || closing) return;
    workersRunning.store(true);
    for (auto loop : {&workers::dispatchThread, &workers::bookEventThread, &workers::rateQueryThread}) {
      workerThreads.emplace_back(&Manager::runWorker, this, loop, generation);
      runningWorkers.insert(workerThreads.back().get_id());
    }
    status = statusSession.load();
  }
  if (status != nullptr) status->replayInstrumentStatus();
}

void Manager::runWorker(void (*loop)(Manager&, unsigned), unsigned generation) {
  try {
    loop(*this, generation);
  } catch (...) {
    // the loops shield their calls; nothing may end the thread abnormally
  }
  std::lock_guard<std::mutex> lock(sessionMutex);
  runningWorkers.erase(std::this_thread::get_id());
  workersLeft.notify_all();
}

std::vector<std::thread> Manager::takeWorkersLocked() {
  threadsStarted.store(false);
  workersRunning.store(false);
  ++workerGeneration;
  std::vector<std::thread> threads;
  threads.swap(workerThreads);
  workersLeft.notify_all();
  return threads;
}

void Manager::stopWorkers() {
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(sessionMutex);
    threads = takeWorkersLocked();
  }
  joinWorkers(threads);
  // Threads another stop took are gone too before this returns (all but
  // the calling one, when a worker stops the gateway from a host callback).
  std::unique_lock<std::mutex> lock(sessionMutex);
  const std::thread::id self = std::this_thread::get_id();
  workersLeft.wait(lock, [&] {
    return runningWorkers.empty() || (runningWorkers.size() == 1 && runningWorkers.count(self) != 0);
  });
}

std::size_t Manager::liveWorkerThreads() {
  std::lock_guard<std::mutex> lock(sessionMutex);
  return runningWorkers.size();
}

void Manager::joinWorkers(std::vector<std::thread>& threads) {
  // A worker that reaches here through a host callback cannot join itself.
  for (auto& t : threads) {
    if (t.get_id() == std::this_thread::get_id())
      t.detach();
    else if (t.joinable())
      t.join();
  }
}
