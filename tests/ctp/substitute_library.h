#pragma once
// Loads a substitute library once per test program and binds its controls.
#include <map>
#include <memory>
#include <string>

#include "ctp_substitute/control_client.h"
#include "platform/dynamic_library.h"

namespace qbtest {

struct SubstituteLibrary {
  std::unique_ptr<platform::DynamicLibrary> library;
  qbsub::Control control;
  bool bound = false;
};

// Kept loaded until the program ends, as the gateway keeps its libraries.
inline SubstituteLibrary& substitute(const std::string& fileName) {
  static auto* loaded = new std::map<std::string, SubstituteLibrary>;
  SubstituteLibrary& s = (*loaded)[fileName];
  if (!s.library) {
    s.library = platform::DynamicLibrary::open(fileName);
    if (s.library) s.bound = s.control.bind(*s.library);
  }
  return s;
}

// The loaded, bound library with its front reset to the default account;
// null (after a test failure) when it cannot be had.
inline SubstituteLibrary* resetSubstitute(const std::string& fileName) {
  SubstituteLibrary& s = substitute(fileName);
  if (!s.library || !s.bound) return nullptr;
  s.control.qbsub_reset();
  return &s;
}

}  // namespace qbtest
