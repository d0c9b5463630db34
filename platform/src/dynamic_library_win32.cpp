#include "platform/dynamic_library.h"

#include <windows.h>

#include <string>

#include "platform/fixed_text.h"

namespace platform {
namespace {
// A plain buffer: a thread_local with a destructor is freed twice when a
// thread ends under the MinGW runtime.
thread_local char loadError[256];

void setLoadError(const std::string& text) { copyText(loadError, text.c_str()); }
}

std::unique_ptr<DynamicLibrary> DynamicLibrary::open(const std::string& path) {
  if (path.empty()) {
    setLoadError("empty library path");
    return nullptr;
  }
  HMODULE h = ::LoadLibraryA(path.c_str());
  if (h == nullptr) {
    setLoadError("LoadLibrary failed with error " + std::to_string(::GetLastError()));
    return nullptr;
  }
  return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(reinterpret_cast<void*>(h)));
}

DynamicLibrary::~DynamicLibrary() {
  if (handle_ != nullptr) ::FreeLibrary(reinterpret_cast<HMODULE>(handle_));
}

void* DynamicLibrary::symbol(const char* name) const {
  if (handle_ == nullptr || name == nullptr) return nullptr;
  return reinterpret_cast<void*>(::GetProcAddress(reinterpret_cast<HMODULE>(handle_), name));
}

std::string DynamicLibrary::lastError() { return loadError; }

}  // namespace platform

namespace platform {
std::string executableDirectory() {
  char buf[MAX_PATH + 1] = {};
  DWORD n = ::GetModuleFileNameA(nullptr, buf, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return {};
  std::string path(buf, n);
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace platform
