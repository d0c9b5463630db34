#pragma once
#include <memory>
#include <string>

// Run-time loading of shared libraries.
namespace platform {

class DynamicLibrary {
 public:
  // Loads `path`: a full path, or a bare file name found through the
  // system's search order. Null when it cannot be loaded.
  static std::unique_ptr<DynamicLibrary> open(const std::string& path);
  ~DynamicLibrary();  // unloads
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // Address of the symbol exported under exactly `name`, or null.
  void* symbol(const char* name) const;

  template <typename Fn>
  Fn function(const char* name) const {
    return reinterpret_cast<Fn>(symbol(name));
  }

  // Text of the last load failure on this thread (for diagnostics).
  static std::string lastError();

 private:
  explicit DynamicLibrary(void* handle) : handle_(handle) {}
  void* handle_;
};

}  // namespace platform

namespace platform {
// Folder of the running executable, with a trailing separator ("" if unknown).
std::string executableDirectory();
}  // namespace platform
