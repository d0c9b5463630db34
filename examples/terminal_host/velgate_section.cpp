#include "velgate_section.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "host_events.h"
#include "host_exit.h"
#include "host_library.h"
#include "message_server.h"
#include "serverlink/velgate_api.h"

namespace {

constexpr int kMessageWaitMs = 5000;
constexpr int kUserValue = 21;
// The server's one message: a NUL-terminated text, which is what this host
// expects in a 0x1001 payload.
const char kGreeting[] = "quotes service ready: rb2405 cu2405 m2405";

struct VelgateExports {
  decltype(&::QBVelgateCreateHandle) QBVelgateCreateHandle;
  decltype(&::QBVelgateConnect) QBVelgateConnect;
  decltype(&::QBVelgateRelease) QBVelgateRelease;
  decltype(&::QBVelgateBindUserData) QBVelgateBindUserData;
  decltype(&::QBVelgateGetUserData) QBVelgateGetUserData;

  bool bind(HostLibrary& lib) {
    HOST_FIND(lib, *this, QBVelgateCreateHandle);
    HOST_FIND(lib, *this, QBVelgateConnect);
    HOST_FIND(lib, *this, QBVelgateRelease);
    HOST_FIND(lib, *this, QBVelgateBindUserData);
    HOST_FIND(lib, *this, QBVelgateGetUserData);
    return lib.missingExport().empty();
  }
};

// What the handle's callbacks saw; changed under the events' lock.
struct LinkState {
  const VelgateExports* exports = nullptr;
  HostEvents events;
  int messages = 0;
  std::atomic<bool> releasing{false};
};
LinkState* g_link = nullptr;

void onLinkLost(VelgateHandle*) {
  // The release itself drops the link; only a loss before it is news.
  if (!g_link->releasing) g_link->events.record("velgate: link lost");
}

void onMessage(VelgateHandle* handle, const char* payload) {
  char text[sizeof kGreeting + 64] = {};
  if (payload != nullptr) std::strncpy(text, payload, sizeof text - 1);
  char line[sizeof text + 96];
  std::snprintf(line, sizeof line, "velgate: message 0x1001 on the handle of user value %d: \"%s\"",
                g_link->exports->QBVelgateGetUserData(handle), payload != nullptr ? text : "(no payload)");
  g_link->events.record(line, [] { ++g_link->messages; });
}

void onRecords(VelgateHandle*, const char* record) {
  g_link->events.record(record != nullptr ? "velgate: a 132-byte record" : "velgate: an empty record message");
}

}  // namespace

int runVelgateSection(const HostOptions& options) {
  std::string error;
  VelgateExports vg{};
  std::unique_ptr<HostLibrary> lib = loadWithExports(options.libraryDir, "velgate", vg, error);
  if (!lib) return failWith(kExitNoLibrary, "velgate: " + error);

  LoopbackMessageServer server(std::string(kGreeting, sizeof kGreeting));
  int port = options.velgatePort;
  if (port == 0) {
    if (!server.start(error)) return failWith(kExitFailed, "velgate: message server: " + error);
    port = server.port();
    std::printf("velgate: message server listening on 127.0.0.1:%d\n", port);
  }

  LinkState link;
  link.exports = &vg;
  g_link = &link;
  const VelgateCallbacks callbacks = {onLinkLost, onMessage, onRecords, onRecords, nullptr};
  VelgateHandle* handle = vg.QBVelgateCreateHandle(&callbacks);
  if (handle == nullptr) {
    g_link = nullptr;
    return failWith(kExitFailed, "velgate: QBVelgateCreateHandle gave no handle");
  }
  vg.QBVelgateBindUserData(handle, kUserValue);
  vg.QBVelgateConnect(handle, "127.0.0.1", port);
  const bool received = link.events.printUntil([&] { return link.messages > 0; }, kMessageWaitMs);
  link.releasing = true;
  vg.QBVelgateRelease(handle);  // no callback after it returns
  link.events.printQueued();
  g_link = nullptr;
  server.stop();
  if (!received) {
    char line[128];
    std::snprintf(line, sizeof line, "velgate: no message from 127.0.0.1:%d within %d s (connection refused?)", port,
                  kMessageWaitMs / 1000);
    return failWith(kExitFailed, line);
  }
  std::printf("velgate: handle released\n");
  return kExitOk;
}
