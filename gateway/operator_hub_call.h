#pragma once
#include <memory>

#include "ctp/operator_extension.h"
#include "gateway/export_guard.h"
#include "gateway/trader_spi.h"

// fn(QBDealHubEx&, CTraderSpi& operatorSession) -> int on the operator
// session's extension object; -1 without the gateway, the session or the
// object. The session stays alive while fn runs, also across a concurrent
// destroyQBDealHubEx, which waits for the call to return.
template <typename Fn>
int onOperatorHub(Fn&& fn) noexcept {
  return withManager(-1, [&](Manager& m) {
    std::shared_ptr<CTraderSpi> session = m.operatorSessionRef();
    if (!session) return -1;
    return session->operatorHub().call([&](QBDealHubEx* hub) { return fn(*hub, *session); });
  });
}

// Every text argument given (the extension reads each one).
template <typename... Texts>
bool allTextsGiven(const Texts*... texts) {
  return ((texts != nullptr) && ...);
}
