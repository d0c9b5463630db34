#include "host_library.h"

std::string HostLibrary::fileName(const std::string& dir, const char* name) {
#if defined(_WIN32)
  const char* suffix = ".dll";
#else
  const char* suffix = ".so";
#endif
  std::string folder = dir.empty() ? platform::executableDirectory() : dir;
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder + name + suffix;
}

std::unique_ptr<HostLibrary> HostLibrary::load(const std::string& path, std::string& error) {
  std::unique_ptr<platform::DynamicLibrary> library = platform::DynamicLibrary::open(path);
  if (!library) {
    error = "cannot load " + path + ": " + platform::DynamicLibrary::lastError();
    return nullptr;
  }
  return std::unique_ptr<HostLibrary>(new HostLibrary(std::move(library), path));
}
