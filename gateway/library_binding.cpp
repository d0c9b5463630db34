#include <cstring>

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
  if (!traderModules[slot]) traderModules[slot] = platform::DynamicLibrary::open(getExPath() + kFiles[slot].trader);
  return traderModules[slot].get();
}

const platform::DynamicLibrary* Manager::loadMdLibrary(int libraryType) {
  const int slot = librarySlot(libraryType);
  std::lock_guard<std::mutex> lock(modulesMutex);
  if (!mdModules[slot]) mdModules[slot] = platform::DynamicLibrary::open(kFiles[slot].md);
  return mdModules[slot].get();
}
