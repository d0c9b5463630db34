#include "chart/series/host_request.h"

#include <deque>

namespace {

// Per thread: a host calls back on the thread of its request, and a request
// on one thread must not hold back (or run) another thread's calls.
//
// Only trivially destructible thread_locals: under the MinGW runtime the
// storage of one with a destructor is freed before that destructor runs,
// so a host thread that ends would corrupt the heap. The queue lives on the
// heap instead and is freed as soon as a drain leaves it empty.
using PendingCalls = std::deque<std::function<void()>>;
thread_local int gRequestDepth = 0;
thread_local bool gDraining = false;
thread_local PendingCalls* gPending = nullptr;

PendingCalls& Pending() {
  if (gPending == nullptr) gPending = new PendingCalls();
  return *gPending;
}

bool HasPending() { return gPending != nullptr && !gPending->empty(); }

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
    ~Reset() {
      gDraining = false;
      // A call that threw leaves the rest for the next drain.
      if (!HasPending()) {
        delete gPending;
        gPending = nullptr;
      }
    }
  } reset;
  while (HasPending()) {
    std::function<void()> next = std::move(gPending->front());
    gPending->pop_front();
    next();
  }
}
