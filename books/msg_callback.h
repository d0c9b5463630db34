#pragma once
#include <cstdint>

struct CThostFtdcRspInfoField;

// The host callback. Session and book form: (code, MessageData*, UserID
// text); market-data form: (code, a, b) with plain integers, or for 1246
// (code, MarketDataRecord*, 0). The two value arguments are pointer-sized so
// a record pointer stays whole on 64-bit builds; on i686 they are the three
// 32-bit arguments the host expects.
extern "C" typedef void (*MsgCallBack)(int code, std::intptr_t a, std::intptr_t b);

// Posts a session-form message: a fresh MessageData with the payload, the
// error record when its ErrorID is not 0, and the is-last flag. Nothing is
// allocated when no callback is set; the message is then dropped.
void postMessage(MsgCallBack cb, int code, const void* data, const CThostFtdcRspInfoField* rspInfo, bool isLast,
                 const char* userId);
// The same with a small integer in the payload pointer's place.
void postMessageValue(MsgCallBack cb, int code, std::intptr_t value, const CThostFtdcRspInfoField* rspInfo,
                      bool isLast, const char* userId);
// Market-data form: no MessageData.
void postMdMessage(MsgCallBack cb, int code, std::intptr_t a, std::intptr_t b);
// True on a thread that is inside a call of the host callback (the host may
// call exports from there).
bool insideHostCallback();

struct MessageData;
// Gives a record back (FreeMessageData); null frees nothing.
void freeMessage(MessageData* message);
// Records handed to the host and given back since the process started: a
// check under load compares the two.
struct MessageCounts {
  long handedOut;
  long givenBack;
};
MessageCounts messageCounts();
