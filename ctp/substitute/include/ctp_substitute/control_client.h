#pragma once
// Binds the control functions of a loaded substitute library.
#include "ctp_substitute/control.h"
#include "platform/dynamic_library.h"

namespace qbsub {

struct Control {
#define QBSUB_FN(name) decltype(&::name) name = nullptr;
#include "ctp_substitute/control_functions.inc"
#undef QBSUB_FN

  // True when every function was found.
  bool bind(const platform::DynamicLibrary& library) {
    bool all = true;
#define QBSUB_FN(fn)                                          \
  fn = library.function<decltype(&::fn)>(#fn);                \
  all = all && fn != nullptr;
#include "ctp_substitute/control_functions.inc"
#undef QBSUB_FN
    return all;
  }
};

}  // namespace qbsub
