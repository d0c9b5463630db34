#pragma once
#include <cstdint>
#include <string>

struct MessageData;

// The host's reading of dealbridge's numbered messages: what a code means
// and the key fields of its payload, one line each. Secrets the protocol
// carries (1160's new password, 1162's key) are never shown.

// True for the codes that come in the market-data form (plain integers or
// a depth record, no MessageData).
bool isMarketDataMessage(int code);
const char* messageMeaning(int code);
// "1158 login: TradingDay 20240102 FrontID 1 ..." (read during the callback).
std::string describeSessionMessage(int code, const MessageData& message);
std::string describeMarketDataMessage(int code, std::intptr_t a, std::intptr_t b);
