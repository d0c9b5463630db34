#include "gateway/dealbridge_api.h"
#include "gateway/export_guard.h"
#include "gateway/pending_parts.h"

extern "C" {

// Loads the market-data library of the type by its bare name (the system's
// search order finds it) and replaces the market-data session; always 1.
QB_EXPORT int ReqUserLoginMD(int libraryType, const char* frontAddresses, const char* userId, const char* password,
                             const char* brokerId, const char* userProductInfo, const char* flowPath) {
  guardedVoid([&] {
    std::shared_ptr<Manager> m = Manager::obtain();
    const platform::DynamicLibrary* module = m->loadMdLibrary(libraryType);
    pending::loginMdSession(*m, module, frontAddresses, userId, password, brokerId, userProductInfo, flowPath);
  });
  return 1;
}

QB_EXPORT void* CreateMDSpi() {
  return guarded<void*>(nullptr, [] { return pending::createMdSession(*Manager::obtain()); });
}

}  // extern "C"
