#include "chart/series/host_request.h"

#include <deque>

namespace {

// Per thread: a host calls back on the thread of its request, and a request
// on one thread must not hold back (or run) another thread's calls.
thread_local int gRequestDepth = 0;
thread_local bool gDraining = false;

std::deque<std::function<void()>>& Pending() {
  thread_local std::deque<std::function<void()>> pending;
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
