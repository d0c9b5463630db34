#include "platform/dynamic_library.h"

#include <string>

#include "platform/fixed_text.h"

#include <dlfcn.h>
#include <unistd.h>

namespace platform {
namespace {
// A plain buffer, as in the Windows build.
thread_local char loadError[256];

void setLoadError(const std::string& text) { copyText(loadError, text.c_str()); }
}

std::unique_ptr<DynamicLibrary> DynamicLibrary::open(const std::string& path) {
  if (path.empty()) {  // dlopen("") would hand back the program itself
    setLoadError("empty library path");
    return nullptr;
  }
  // A bare name is looked for beside the executable first, then through the
  // loader's search path: the order Windows uses for the host's libraries.
  void* h = nullptr;
  if (path.find('/') == std::string::npos) {
    const std::string beside = executableDirectory() + path;
    h = ::dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (h == nullptr) h = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (h == nullptr) {
    const char* e = ::dlerror();
    setLoadError(e != nullptr ? e : "dlopen failed");
    return nullptr;
  }
  return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(h));
}

DynamicLibrary::~DynamicLibrary() {
  if (handle_ != nullptr) ::dlclose(handle_);
}

void* DynamicLibrary::symbol(const char* name) const {
  if (handle_ == nullptr || name == nullptr) return nullptr;
  if (void* p = ::dlsym(handle_, name)) return p;
  // Decorated names carry '@', which ELF linkers read as a version: our
  // libraries store it as '$' (see export.h).
  std::string elf(name);
  bool decorated = false;
  for (char& c : elf)
    if (c == '@') c = '$', decorated = true;
  return decorated ? ::dlsym(handle_, elf.c_str()) : nullptr;
}

std::string DynamicLibrary::lastError() { return loadError; }

}  // namespace platform

namespace platform {
std::string executableDirectory() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string path(buf, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace platform
