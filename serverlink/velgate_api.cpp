#include "serverlink/velgate_api.h"

#include <mutex>
#include <memory>
#include <new>
#include <unordered_set>

#include "serverlink/com_tcp_client.h"
#include "serverlink/velgate_callback.h"
#include "serverlink/velgate_handle.h"

namespace {

constexpr int kIdleLimitSeconds = 15;
constexpr int kReconnectMs = 1000;

// Live handles. A call on a pointer that is not in here does nothing, and a
// call holds the lock for its (short) work so Release cannot free the
// handle under it.
struct Registry {
  std::mutex mutex;
  std::unordered_set<VelgateHandle*> live;
};

Registry& registry() {
  static Registry* r = new Registry();  // outlives handles released at exit
  return *r;
}

template <typename Fn>
void withHandle(VelgateHandle* handle, Fn&& fn) {
  if (handle == nullptr) return;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (r.live.count(handle) != 0) fn(*handle);
}

void dropLink(VelgateHandle& h) {
  QBLib::CQBTcpClient& tcp = h.client->tcp();
  tcp.clear();
  tcp.close();
}

}  // namespace

extern "C" {

VELGATE_API VelgateHandle* QBVelgateCreateHandle(const VelgateCallbacks* callbacks) {
  if (callbacks == nullptr) return nullptr;
  try {
    std::unique_ptr<VelgateHandle> handle(new VelgateHandle{0, nullptr, nullptr});
    std::unique_ptr<velgate::QBVelgateCallback> callback(new velgate::QBVelgateCallback(handle.get(), *callbacks));
    std::unique_ptr<velgate::CQBComTcpClient> client(new velgate::CQBComTcpClient(callback.get()));
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.live.insert(handle.get());
    handle->callback = callback.release();
    handle->client = client.release();
    return handle.release();
  } catch (...) {
    return nullptr;
  }
}

VELGATE_API int QBVelgateConnect(VelgateHandle* handle, const char* ip, int port) {
  if (ip == nullptr) return 0;
  try {
    withHandle(handle, [&](VelgateHandle& h) {
      QBLib::CQBTcpClient& tcp = h.client->tcp();
      tcp.host(ip, port);
      tcp.timeOut(kIdleLimitSeconds, QBLib::CQBTcpClient::ReadTimeOut);
      tcp.connect(kReconnectMs);
    });
  } catch (...) {
  }
  return 0;
}

VELGATE_API int QBVelgateDisconnect(VelgateHandle* handle) {
  try {
    withHandle(handle, dropLink);
  } catch (...) {
  }
  return 0;
}

VELGATE_API void QBVelgateRelease(VelgateHandle* handle) {
  // Releasing a handle from its own callback would have its worker join
  // itself; refused, the host releases it from one of its own threads.
  if (handle == nullptr || velgate::isInsideCallbackOf(handle)) return;
  try {
    Registry& r = registry();
    {
      std::lock_guard<std::mutex> lock(r.mutex);
      if (r.live.erase(handle) == 0) return;
    }
    std::unique_ptr<VelgateHandle> owned(handle);
    dropLink(*owned);
    // The client first: its destructor joins the worker, the only caller of
    // the callback object.
    delete owned->client;
    delete owned->callback;
  } catch (...) {
  }
}

VELGATE_API void QBVelgateBindUserData(VelgateHandle* handle, int value) {
  try {
    withHandle(handle, [&](VelgateHandle& h) { h.userData = value; });
  } catch (...) {
  }
}

VELGATE_API int QBVelgateGetUserData(VelgateHandle* handle) {
  int value = 0;
  try {
    withHandle(handle, [&](VelgateHandle& h) { value = h.userData; });
  } catch (...) {
  }
  return value;
}

}  // extern "C"
