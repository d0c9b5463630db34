#pragma once

// The account books ask the gateway's market-data session to subscribe an
// instrument through this seam (the books never reach the gateway).
namespace market_subscription {
using Subscriber = bool (*)(const char* instrumentId);
// Installed by the gateway; replaces the previous one.
void install(Subscriber subscriber);
// True when a subscription request was sent; false without a session.
bool subscribeForBook(const char* instrumentId);
}  // namespace market_subscription
