// The operator session: a session outside the account map whose extension
// object comes from the default trader library file, created by the first
// operator login and destroyed with that object.
#include "books/msg_callback.h"
#include "ctp/operator_extension.h"
#include "gateway/library_names.h"
#include "gateway/manager.h"
#include "gateway/trader_spi.h"
#include "platform/dynamic_library.h"

namespace {
constexpr int kDefaultLibraryType = 1;

// Held for the rest of the process, never destroyed with the statics.
struct KeptForGood {
  std::mutex mutex;
  std::vector<std::shared_ptr<CTraderSpi>> sessions;
  std::vector<std::unique_ptr<platform::DynamicLibrary>> modules;
};
KeptForGood& keptForGood() {
  static auto* kept = new KeptForGood();
  return *kept;
}
}  // namespace

std::shared_ptr<CTraderSpi> Manager::operatorSessionRef() {
  std::lock_guard<std::mutex> lock(operatorMutex);
  return operatorHolder;
}

void Manager::attachOperatorHub(CTraderSpi& session) {
  const platform::DynamicLibrary* module = loadTraderLibrary(kDefaultLibraryType);
  if (module == nullptr) return;
  auto create = module->function<CreateQBDealHubExFn>(kCreateQBDealHubExName);
  QBDealHubEx* hub = create != nullptr ? create() : nullptr;
  if (hub == nullptr || !session.operatorHub().install(hub)) return;
  // A session that waited for its object is only now complete: it takes
  // the callback the host has set by now.
  session.setMsgCallBack(msgCallBack.load());
  hub->RegisterSpi(static_cast<CQBTradeSpiEx*>(&session));
}

int Manager::LoginOperator(int mode, int value2, int value3, int value4) {
  std::shared_ptr<CTraderSpi> session;
  {
    std::lock_guard<std::mutex> lock(operatorMutex);
    {
      // Once shutdown has released the operator session, nothing may load
      // a new extension object into the library about to be unloaded.
      std::lock_guard<std::mutex> sessionsLock(sessionMutex);
      if (closing) return -1;
    }
    operatorMode.store(static_cast<char>(mode & 0xFF));
    if (operatorDestroying) return -1;
    if (!operatorHolder) {
      operatorHolder = std::make_shared<CTraderSpi>();
      operatorSession = operatorHolder.get();
      operatorHolder->setMsgCallBack(msgCallBack.load());
    }
    // Also for a session made before the library could be found: it would
    // otherwise stay without an object, and so undestroyable, for good.
    if (!operatorHolder->operatorHub().present()) attachOperatorHub(*operatorHolder);
    session = operatorHolder;
  }
  return session->operatorHub().call(
      [&](QBDealHubEx* hub) { return hub->ReqOperatorLogin(mode, value2, value3, value4); });
}

int Manager::destroyQBDealHubEx() {
  std::shared_ptr<CTraderSpi> session;
  DestroyQBDealHubExFn destroyer = nullptr;
  {
    std::lock_guard<std::mutex> lock(operatorMutex);
    if (!operatorHolder || operatorDestroying || !operatorHolder->operatorHub().present()) return -1;
    const platform::DynamicLibrary* module = loadTraderLibrary(kDefaultLibraryType);
    if (module == nullptr) return -1;
    destroyer = module->function<DestroyQBDealHubExFn>(kDestroyQBDealHubExName);
    if (destroyer == nullptr) return -1;
    operatorDestroying = true;
    session = operatorHolder;
  }
  // Calls still running on the object return first; later ones answer -1.
  // The destroyer runs without the lock: it waits for the extension's
  // thread, whose answers may call the operator exports.
  QBDealHubEx* hub = session->operatorHub().detach();
  const int result = destroyer();
  std::lock_guard<std::mutex> lock(operatorMutex);
  operatorDestroying = false;
  if (result != 1) {
    session->operatorHub().install(hub);
    return result;
  }
  operatorHolder.reset();
  operatorSession = nullptr;
  // From inside a host callback the thread may still run in the session.
  if (insideHostCallback()) releasedOperatorSessions.push_back(session);
  return result;
}

void Manager::releaseOperatorSession() {
  if (destroyQBDealHubEx() == 1) return;
  std::lock_guard<std::mutex> lock(operatorMutex);
  if (!operatorHolder || operatorDestroying) return;
  if (operatorHolder->operatorHub().present()) {
    // The library kept its object alive: it may still call the session,
    // so neither the session nor the library file may ever go.
    std::lock_guard<std::mutex> modulesLock(modulesMutex);
    KeptForGood& kept = keptForGood();
    std::lock_guard<std::mutex> keptLock(kept.mutex);
    kept.sessions.push_back(operatorHolder);
    kept.modules.push_back(std::move(traderModules[librarySlot(kDefaultLibraryType)]));
  }
  operatorHolder.reset();
  operatorSession = nullptr;
}
