#include "chart/series/host_request.h"

#include <deque>

namespace {

int gRequestDepth = 0;
bool gDraining = false;

std::deque<std::function<void()>>& Pending() {
  static std::deque<std::function<void()>> pending;
  return pending;
}

}  // namespace

CQBHostRequestScope::CQBHostRequestScope() { ++gRequestDepth; }
CQBHostRequestScope::~CQBHostRequestScope() { --gRequestDepth; }

bool QBCallsDeferred() { return gRequestDepth > 0 || gDraining; }

void QBRunOrDefer(std::function<void()> body) {
  if (QBCallsDeferred()) {
    Pending().push_back(std::move(body));
    return;
  }
  body();
  gDraining = true;
  struct Reset {
    ~Reset() { gDraining = false; }
  } reset;
  while (!Pending().empty()) {
    std::function<void()> next = std::move(Pending().front());
    Pending().pop_front();
    next();
  }
}
