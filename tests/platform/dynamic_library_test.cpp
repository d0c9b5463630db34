/*
 * Opens qbdecorated.dll by full path and by bare name, finds its exports by their exact text and
 * calls them. Failed opens must give null, and a missing file must also leave an error text. The
 * pointers taken from a library are used while its handle is still in scope.
 */
#include <gtest/gtest.h>

#include "platform/dynamic_library.h"

using namespace platform;

namespace {
const char* kDecorated = "?CreateFtdcTraderApi@CThostFtdcTraderApi@@SAPAV1@PBD@Z";
}

TEST(DynamicLibrary, LoadsByFullPathAndFindsDecoratedName) {
  const std::string dir = executableDirectory();
  ASSERT_FALSE(dir.empty());
  // The file name is appended directly, so executableDirectory() has to end with a separator.
  auto lib = DynamicLibrary::open(dir + "qbdecorated.dll");
  ASSERT_NE(lib, nullptr) << DynamicLibrary::lastError();
  auto factory = lib->function<void* (*)(const char*)>(kDecorated);
  ASSERT_NE(factory, nullptr);
  int* counter = static_cast<int*>(factory("flow"));
  ASSERT_NE(counter, nullptr);
  // The factory returns the address of its own call counter, which reads 1 after this one call.
  EXPECT_EQ(*counter, 1);
  auto plain = lib->function<int (*)()>("plainExport");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain(), 42);
  // Only the exact text finds it.
  EXPECT_EQ(lib->symbol("CreateFtdcTraderApi"), nullptr);
  EXPECT_EQ(lib->symbol("qbDecoratedFactory"), nullptr);  // internal name stays hidden
  EXPECT_EQ(lib->symbol(nullptr), nullptr);
}

TEST(DynamicLibrary, LoadsByBareNameThroughSearchOrder) {
  auto lib = DynamicLibrary::open("qbdecorated.dll");
  ASSERT_NE(lib, nullptr) << DynamicLibrary::lastError();
  EXPECT_NE(lib->symbol(kDecorated), nullptr);
}

TEST(DynamicLibrary, MissingLibraryFailsClearly) {
  EXPECT_EQ(DynamicLibrary::open(executableDirectory() + "no-such-library.dll"), nullptr);
  EXPECT_FALSE(DynamicLibrary::lastError().empty());
  EXPECT_EQ(DynamicLibrary::open(""), nullptr);
}
