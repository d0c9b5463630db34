#include "host_inbox.h"

#include <mutex>
#include <set>

#include "books/host_message_code.h"
#include "books/message_data.h"
#include "gateway/dealbridge_api.h"

namespace stress {
namespace {
std::mutex inboxMutex;
std::set<const MessageData*> held;  // records inside a callback right now
std::vector<std::string> faults;
std::map<int, long> codes;
std::atomic<long> sessionMessages{0};
std::atomic<long> marketMessages{0};
std::atomic<bool> loginSeen{false};
std::function<void(int, const char*)> inside;

bool marketForm(int code) { return code == 1025 || (code >= 1245 && code <= 1248); }

void fault(std::string text) {
  std::lock_guard<std::mutex> lock(inboxMutex);
  if (faults.size() < 20) faults.push_back(std::move(text));
}
}  // namespace

void hostCallback(int code, std::intptr_t a, std::intptr_t b) {
  if (!isHostMessageCode(code)) fault("unknown code " + std::to_string(code));
  {
    std::lock_guard<std::mutex> lock(inboxMutex);
    ++codes[code];
  }
  if (marketForm(code)) {
    ++marketMessages;
    // Nothing to give back. (The depth record is the store's live entry,
    // which other threads update in place, so it is not read here.)
    if (code == MSG_MD_DEPTH && a == 0) fault("a depth message without its record");
    return;
  }
  auto* message = reinterpret_cast<MessageData*>(a);
  if (message == nullptr) {
    fault("code " + std::to_string(code) + " without a record");
    return;
  }
  ++sessionMessages;
  {
    std::lock_guard<std::mutex> lock(inboxMutex);
    if (!held.insert(message).second) faults.push_back("one record handed out twice at once");
  }
  // Read what a host reads: the flag, the error and the account's text.
  volatile bool isLast = message->isLast;
  volatile int error = message->rspInfo.ErrorID;
  (void)isLast;
  (void)error;
  const char* userId = reinterpret_cast<const char*>(b);
  if (userId == nullptr) fault("code " + std::to_string(code) + " without a UserID");
  if (code == MSG_LOGIN && message->data != nullptr) loginSeen.store(true);
  if (inside && userId != nullptr) inside(code, userId);
  {
    std::lock_guard<std::mutex> lock(inboxMutex);
    held.erase(message);
  }
  FreeMessageData(message);
}

InboxCounts inboxCounts() { return {sessionMessages.load(), marketMessages.load()}; }

std::map<int, long> inboxCodes() {
  std::lock_guard<std::mutex> lock(inboxMutex);
  return codes;
}

std::vector<std::string> inboxFaults() {
  std::lock_guard<std::mutex> lock(inboxMutex);
  return faults;
}

bool loginAnswerSeen() { return loginSeen.load(); }

void setInsideCallback(std::function<void(int, const char*)> fn) { inside = std::move(fn); }

void resetInbox() {
  std::lock_guard<std::mutex> lock(inboxMutex);
  held.clear();
  faults.clear();
  codes.clear();
  sessionMessages = 0;
  marketMessages = 0;
  loginSeen = false;
}

}  // namespace stress
