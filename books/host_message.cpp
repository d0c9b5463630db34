/*
 * Passes messages to the host's callback and counts the records handed out and given back.
 * postMessage and postMessageValue go through deliver, which wraps the payload in a heap
 * MessageData that the host returns through freeMessage. postMdMessage passes its two values bare,
 * so there is nothing to free. All calls run through callHost, whose per-thread depth
 * insideHostCallback reads.
 */
#include <atomic>
#include <cstring>

#include "books/host_message_code.h"
#include "books/message_data.h"
#include "books/msg_callback.h"

namespace {
thread_local int hostCallbackDepth = 0;
std::atomic<long> handedOut{0};
std::atomic<long> givenBack{0};

// Marks the thread as inside the host callback for the call's length.
template <typename... Args>
void callHost(MsgCallBack cb, Args... args) {
  // A counter, not a flag, so a nested callback does not clear the mark of the outer one. The
  // destructor also restores it if the callback throws.
  struct Depth {
    Depth() { ++hostCallbackDepth; }
    ~Depth() { --hostCallbackDepth; }
  } depth;
  cb(args...);
}

void deliver(MsgCallBack cb, int code, void* data, const CThostFtdcRspInfoField* rspInfo, bool isLast,
             const char* userId) {
  if (cb == nullptr) return;  // dropped; allocating first would leak the record
  MessageData* message = new MessageData();
  // Only the pointer is stored, so the payload must outlive the host's use of it.
  message->data = data;
  if (rspInfo != nullptr && rspInfo->ErrorID != 0) std::memcpy(&message->rspInfo, rspInfo, sizeof message->rspInfo);
  message->isLast = isLast;
  // Counted before the call, because the host may free the message inside the callback and
  // givenBack would then run ahead.
  ++handedOut;
  callHost(cb, code, reinterpret_cast<std::intptr_t>(message), reinterpret_cast<std::intptr_t>(userId));
}
}  // namespace

void postMessage(MsgCallBack cb, int code, const void* data, const CThostFtdcRspInfoField* rspInfo, bool isLast,
                 const char* userId) {
  deliver(cb, code, const_cast<void*>(data), rspInfo, isLast, userId);
}

// The integer travels in the pointer slot of the message and must not be dereferenced.
void postMessageValue(MsgCallBack cb, int code, std::intptr_t value, const CThostFtdcRspInfoField* rspInfo,
                      bool isLast, const char* userId) {
  deliver(cb, code, reinterpret_cast<void*>(value), rspInfo, isLast, userId);
}

void postMdMessage(MsgCallBack cb, int code, std::intptr_t a, std::intptr_t b) {
  if (cb != nullptr) callHost(cb, code, a, b);
}

bool insideHostCallback() { return hostCallbackDepth > 0; }

void freeMessage(MessageData* message) {
  if (message == nullptr) return;
  ++givenBack;
  delete message;
}

MessageCounts messageCounts() { return {handedOut.load(), givenBack.load()}; }

bool isHostMessageCode(int code) {
  if (code == 1025 || code == 1176) return true;
  if (code >= 1125 && code <= 1170)
    return code != 1129 && !(code >= 1147 && code <= 1154) && code != 1159;
  if (code >= 1245 && code <= 1248) return true;
  if (code >= 1325 && code <= 1327) return true;
  if (code >= 1536 && code <= 1555) return code != 1541 && code != 1542 && code != 1550 && code != 1552;
  return false;
}
