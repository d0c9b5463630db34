#pragma once
// The host's message callback under load: checks each message it is handed
// and gives every record back exactly once.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace stress {

// The callback to register with setMsgCallBack.
void hostCallback(int code, std::intptr_t a, std::intptr_t b);

struct InboxCounts {
  long sessionMessages;  // session-form messages, each with a record freed here
  long marketMessages;   // market-data form: nothing to free
};
InboxCounts inboxCounts();
// Messages received by code.
std::map<int, long> inboxCodes();
// What the checks found wrong (a repeated record, a null record, an unknown code).
std::vector<std::string> inboxFaults();
// Set once a login answer has reached the host: the host day is written then.
bool loginAnswerSeen();
// Runs inside the callback after the checks, as a host that calls back into
// the library from there. Set before the run starts.
void setInsideCallback(std::function<void(int code, const char* userId)> fn);
void resetInbox();

}  // namespace stress
