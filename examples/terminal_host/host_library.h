#pragma once
#include <memory>
#include <string>

#include "platform/dynamic_library.h"

// One of the libraries, loaded at run time by its file name and used only
// through exports found by name, as the terminal uses it.
class HostLibrary {
 public:
  // "<dir><name>.dll" (".so" on Linux); dir empty: beside the program.
  static std::string fileName(const std::string& dir, const char* name);

  // Null with `error` set when the file cannot be loaded.
  static std::unique_ptr<HostLibrary> load(const std::string& path, std::string& error);

  // Sets `fn` to the export `name`; false (and remembers the first missing
  // name) when there is none.
  template <typename Fn>
  bool find(const char* name, Fn& fn) {
    fn = library_->function<Fn>(name);
    if (fn == nullptr && missing_.empty()) missing_ = name;
    return fn != nullptr;
  }
  // "" when every export asked for was found.
  const std::string& missingExport() const { return missing_; }
  const std::string& path() const { return path_; }

 private:
  HostLibrary(std::unique_ptr<platform::DynamicLibrary> library, std::string path)
      : library_(std::move(library)), path_(std::move(path)) {}
  std::unique_ptr<platform::DynamicLibrary> library_;
  std::string path_;
  std::string missing_;
};

// Binds the member `name` of an export table to the export of that name.
#define HOST_FIND(library, table, name) (library).find(#name, (table).name)

// Loads library `name` from `dir` and binds the export table (a struct with
// bool bind(HostLibrary&)); null with `error` set when the file or one of
// the exports is missing.
template <typename Table>
std::unique_ptr<HostLibrary> loadWithExports(const std::string& dir, const char* name, Table& table,
                                             std::string& error) {
  std::unique_ptr<HostLibrary> lib = HostLibrary::load(HostLibrary::fileName(dir, name), error);
  if (lib && !table.bind(*lib)) {
    error = "no export " + lib->missingExport() + " in " + lib->path();
    lib.reset();
  }
  return lib;
}
