#include <cstring>

#include "ctp/md_api.h"
#include "ctp/trader_api.h"
#include "gateway/library_names.h"
#include "gateway/manager.h"
#include "platform/dynamic_library.h"

namespace {
struct LibraryFiles {
  int type;
  const char* trader;
  const char* md;
};
// Slot 0 is the default row for every other LibraryType.
constexpr LibraryFiles kFiles[kLibraryTypes] = {
    {1, "thosttraderapi.dll", "thostmduserapi.dll"},
    {2, "hstraderapi.dll", "hsmduserapi.dll"},
    {3, "jsdtraderapi.dll", "jsdmduserapi.dll"},
    {4, "qbtraderapi.dll", "qbmduserapi.dll"},
};

// A file without its factory counts as not loaded: keeping it would make
// every later login fail on it even after the file was put right.
std::unique_ptr<platform::DynamicLibrary> openWithFactory(const std::string& path, const char* factory) {
  std::unique_ptr<platform::DynamicLibrary> lib = platform::DynamicLibrary::open(path);
  if (lib && lib->symbol(factory) == nullptr) lib.reset();
  return lib;
}
}  // namespace

int librarySlot(int libraryType) {
  for (int i = 1; i < kLibraryTypes; ++i)
    if (kFiles[i].type == libraryType) return i;
  return 0;
}

const char* traderLibraryName(int libraryType) { return kFiles[librarySlot(libraryType)].trader; }
const char* mdLibraryName(int libraryType) { return kFiles[librarySlot(libraryType)].md; }

// A failed load caches nothing, so the next login tries again.
const platform::DynamicLibrary* Manager::loadTraderLibrary(int libraryType) {
  const int slot = librarySlot(libraryType);
  std::lock_guard<std::mutex> lock(modulesMutex);
  if (!traderModules[slot])
    traderModules[slot] = openWithFactory(getExPath() + kFiles[slot].trader, kCreateFtdcTraderApiName);
  return traderModules[slot].get();
}

const platform::DynamicLibrary* Manager::loadMdLibrary(int libraryType) {
  const int slot = librarySlot(libraryType);
  std::lock_guard<std::mutex> lock(modulesMutex);
  if (!mdModules[slot]) mdModules[slot] = openWithFactory(kFiles[slot].md, kCreateFtdcMdApiName);
  return mdModules[slot].get();
}
