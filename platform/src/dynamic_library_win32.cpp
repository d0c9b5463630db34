#include "platform/dynamic_library.h"

#include <windows.h>

namespace platform {
namespace {
thread_local std::string loadError;
}

std::unique_ptr<DynamicLibrary> DynamicLibrary::open(const std::string& path) {
  if (path.empty()) {
    loadError = "empty library path";
    return nullptr;
  }
  HMODULE h = ::LoadLibraryA(path.c_str());
  if (h == nullptr) {
    loadError = "LoadLibrary failed with error " + std::to_string(::GetLastError());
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
