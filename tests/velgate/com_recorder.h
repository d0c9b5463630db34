#pragma once
#include <string>
#include <vector>

#include "event_log.h"
#include "serverlink/com_api_header.h"
#include "serverlink/com_user_callback.h"

namespace velgate_test {

// Records protocol events: the header as handed over and the payload.
class ComRecorder : public velgate::IQBComUserCallback {
 public:
  struct Event {
    std::string kind;  // connect, read, write, disconnect
    int value;         // error of a connect, channel of a disconnect
    std::string header;
    std::string payload;  // "<null>" for a null payload
    int64_t wallMs;
  };

  void onConnect(int error, const char* ip, int port) override { add({"connect", error, "", "", 0}); }
  void onRead(const char* header, const char* payload) override { add(message("read", header, payload)); }
  void onWrite(const char* header, const char* payload) override { add(message("write", header, payload)); }
  void onDisconnect(int channel) override { add({"disconnect", channel, "", "", 0}); }

  std::vector<Event> events(const std::string& kind) { return log_.events(kind); }
  bool waitFor(const std::string& kind, size_t count, int timeoutMs = 10000) {
    return log_.waitFor(kind, count, timeoutMs);
  }

 private:
  static Event message(const char* kind, const char* header, const char* payload) {
    const int32_t length = velgate::decodeComHeader(header).length;
    return {kind, 0, std::string(header, 31),
            payload == nullptr ? std::string("<null>") : std::string(payload, static_cast<size_t>(length)), 0};
  }
  void add(Event e) { log_.add(std::move(e)); }
  EventLog<Event> log_;
};

}  // namespace velgate_test
