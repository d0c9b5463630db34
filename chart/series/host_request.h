#pragma once
// Calls into the host's data-request function. While one runs, the host may
// (against the rules) call back into the engine; such calls must not change
// the objects that are being walked, so exports that change state run them
// later, when the outermost export is done.

#include <functional>

class CQBHostRequestScope {
 public:
  CQBHostRequestScope();
  ~CQBHostRequestScope();
  CQBHostRequestScope(const CQBHostRequestScope&) = delete;
  CQBHostRequestScope& operator=(const CQBHostRequestScope&) = delete;
};

// True while state changes are queued instead of run.
bool QBCallsDeferred();

// Runs `body` now, or queues it while a host request is in progress. The
// queue is drained by the outermost call once its body has returned.
void QBRunOrDefer(std::function<void()> body);
