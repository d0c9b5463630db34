#pragma once
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "books/msg_callback.h"

namespace platform {
class DynamicLibrary;
}
class CTraderSpi;
class CMDSpi;

// Number of library types with their own trader and market-data files.
constexpr int kLibraryTypes = 4;

// The gateway singleton: sessions by UserID, the loaded libraries, the
// market-data session and the host callback.
class Manager {
 public:
  Manager();
  virtual ~Manager();
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

  // --- singleton (manager_instance.cpp) ---
  // The creating exports: the singleton, built when there is none.
  static std::shared_ptr<Manager> obtain();
  // Every other export: the singleton or null. The reference keeps it alive
  // while the export runs, also across a concurrent destroyAndQuit.
  static std::shared_ptr<Manager> current();
  // destroyAndQuit: takes the singleton away; the next obtain() builds anew.
  static std::shared_ptr<Manager> take();
  // Keeps a taken singleton for the rest of the process: it is never freed,
  // so nothing of it is unloaded or freed under a thread still inside it.
  static void keepForever(std::shared_ptr<Manager> m);

  // --- sessions (manager_sessions.cpp) ---
  // Session of an exact UserID; null for a null, empty or unknown one.
  CTraderSpi* getTrader(const char* userId);
  // The sessions in UserID order, copied under sessionMutex for walks that
  // send requests, sleep or call the host.
  std::vector<CTraderSpi*> sessionList();
  // destroyDealbridge: true when a session was removed.
  bool removeSession(const char* userId);
  // Releases every trading and market-data interface object and stops the
  // worker threads; afterwards no library thread runs and no login starts.
  void shutdown();

  // --- library binding and login (manager_login.cpp, library_binding.cpp) ---
  const platform::DynamicLibrary* loadTraderLibrary(int libraryType);
  const platform::DynamicLibrary* loadMdLibrary(int libraryType);
  int ReqUserLogin(int libraryType, const char* frontAddresses, const char* userId, const char* password,
                   const char* brokerId, const char* userProductInfo, const char* authCode, const char* flowPath,
                   char useLocalAddress);
  int ReqUserLoginAuth(int libraryType, const char* frontAddresses, const char* userId, const char* password,
                       const char* brokerId, const char* userProductInfo, const char* authCode,
                       const char* flowPath, char useLocalAddress, const char* oneTimePassword,
                       const char* clientIpAddress, const char* macAddress);
  // Fills localIp and localMac once per singleton.
  void fillLocalAddress();
  // Copies of localIp and localMac, read safely while another login fills them.
  void copyLocalAddress(char (&ip)[16], char (&mac)[21]);
  void getLocalIp();
  void getMacAddress();

  // --- configuration ---
  void setExPath(const char* path);
  std::string getExPath() const;
  void setMsgCallBack(MsgCallBack cb);
  void setHostTradingDay(const char* tradingDay);
  const char* getHostDay() const { return hostTradingDay; }
  // A copy of the host trading day, read under its lock.
  std::string hostTradingDayText();

  // --- rates and fan-outs (manager_fanout.cpp) ---
  int saveRates();
  void prioritizeRateQueryAll(const char* instrumentId);
  void buildRateQueryListAll();
  int ClearPosition(const char* userId, int basis, int priceMode, int exchangeFilter);
  int ClearPositionByExchangeStatus(const char* userId, int basis, int priceMode, int exchangeFilter);
  int ClearPositionByProducts(const char* userId, int basis, int priceMode, const char* products);
  int BackHand(const char* userIds, const char* instrumentId, int direction, int hedgeFlag, int mode);

  // --- market-data session (md_session.cpp) ---
  // Replaces the market-data session and connects the new one.
  void ReqUserLoginMD(const platform::DynamicLibrary* module, const char* frontAddresses, const char* userId,
                      const char* password, const char* brokerId, const char* userProductInfo,
                      const char* flowPath);
  // Replaces the market-data session without connecting it; the new one,
  // null once shutdown has begun.
  CMDSpi* CreateMDSpi();
  // The current market-data session or null; the reference keeps it alive
  // while the caller uses it, also across a replacement.
  std::shared_ptr<CMDSpi> mdSession();

  // --- operator extension (operator_session.cpp) ---
  // Creates the operator session when there is none and, while it has no
  // extension object, loads the trader library and creates one; then the
  // operator login with the four values. -1 without an extension object.
  int LoginOperator(int mode, int value2, int value3, int value4);
  // Destroys the extension object through the library's destroyer; on 1
  // the operator session goes too. -1 when there is nothing to destroy.
  int destroyQBDealHubEx();
  // The operator session, kept alive by the reference while the caller
  // uses it; null when there is none.
  std::shared_ptr<CTraderSpi> operatorSessionRef();

  // --- worker threads (worker_lifecycle.cpp) ---
  // Starts the dispatch, book and rate threads once every session that has
  // a trading interface object has finished its query chain. The threads
  // of an earlier set leave before the new ones run.
  void startWorkers();
  // Clears the running flags and joins the threads (all but the calling one).
  void stopWorkers();
  // A worker started in `generation` loops while this holds; a stop ends
  // its generation, so a set started right after never revives the old one.
  bool keepWorking(unsigned generation) const {
    return workersRunning.load() && workerGeneration.load() == generation;
  }
  // Worker threads of any set that have not ended yet.
  std::size_t liveWorkerThreads();

  CTraderSpi* operatorSession = nullptr;  // operatorMutex
  std::atomic<char> operatorMode{0};
  std::unique_ptr<platform::DynamicLibrary> traderModules[kLibraryTypes];
  std::unique_ptr<platform::DynamicLibrary> mdModules[kLibraryTypes];
  std::vector<std::thread> workerThreads;
  std::atomic<bool> threadsStarted{false};
  std::atomic<bool> workersRunning{false};
  std::atomic<unsigned> workerGeneration{0};
  std::mutex sessionMutex;
  std::atomic<CTraderSpi*> statusSession{nullptr};
  std::atomic<MsgCallBack> msgCallBack{nullptr};
  std::map<std::string, CTraderSpi*> sessions;
  char localIp[16] = {};
  char localMac[21] = {};
  std::shared_ptr<CMDSpi> mdSpi;  // mdSpiMutex
  char hostTradingDay[9] = {};
  std::atomic<bool> openOff{false};

 private:
  template <typename Op>
  int fanOut(const char* userId, Op op);
  // Find-or-create of the account's session, then the connect under the
  // session's login lock. -1 once shutdown has begun.
  template <typename Connect>
  int loginSession(const char* userId, char useLocalAddress, Connect connect);
  // Clears the running flags and hands the threads over; sessionMutex held.
  std::vector<std::thread> takeWorkersLocked();
  static void joinWorkers(std::vector<std::thread>& threads);
  // A worker thread's body: the loop, then its leaving is noted.
  void runWorker(void (*loop)(Manager&, unsigned), unsigned generation);
  // Worker threads of any set whose body has not returned; sessionMutex.
  std::set<std::thread::id> runningWorkers;
  std::condition_variable workersLeft;  // with sessionMutex: a worker thread ended
  void releaseMdSession();
  void giveMdSessionCallBack(MsgCallBack cb);
  void releaseOperatorSession();

  // Creates the extension object of the operator session when the trader
  // library gives one and registers the session with it; operatorMutex held.
  void attachOperatorHub(CTraderSpi& session);
  std::mutex operatorMutex;
  std::shared_ptr<CTraderSpi> operatorHolder;  // operatorMutex; owns operatorSession
  bool operatorDestroying = false;             // operatorMutex: the destroyer runs
  // Operator sessions let go from inside a host callback (the callback may
  // run in one of them): freed with the singleton.
  std::vector<std::shared_ptr<CTraderSpi>> releasedOperatorSessions;  // operatorMutex

  // Every session this singleton created, removed ones too: they stay valid
  // for callbacks and worker passes until the singleton is deleted.
  std::vector<std::unique_ptr<CTraderSpi>> ownedSessions;
  bool closing = false;  // under sessionMutex: shutdown has begun
  mutable std::mutex exPathMutex;
  std::string exPath;  // held whole: a cut path would load from another folder
  std::mutex modulesMutex;
  std::mutex localAddressMutex;
  std::mutex hostDayMutex;
  std::mutex mdSpiMutex;
  std::mutex mdReplaceMutex;  // one replacement of the market-data session at a time
  bool mdClosed = false;      // mdSpiMutex: shutdown released the session for good
  // Puts `next` (may be null) in place of the current session and lets
  // the old one go; false when `next` was not published (null, or shutdown).
  bool replaceMdSession(std::shared_ptr<CMDSpi> next);
};
