#include "gateway/manager.h"

namespace {
std::mutex singletonMutex;
// Never destroyed with the library's statics: tearing the gateway down from
// the unload path would join threads under the loader's lock.
std::shared_ptr<Manager>& singleton() {
  static auto* instance = new std::shared_ptr<Manager>();
  return *instance;
}
}  // namespace

std::shared_ptr<Manager> Manager::obtain() {
  std::lock_guard<std::mutex> lock(singletonMutex);
  auto& s = singleton();
  if (!s) s = std::make_shared<Manager>();
  return s;
}

std::shared_ptr<Manager> Manager::current() {
  std::lock_guard<std::mutex> lock(singletonMutex);
  return singleton();
}

std::shared_ptr<Manager> Manager::take() {
  std::lock_guard<std::mutex> lock(singletonMutex);
  return std::move(singleton());
}

void Manager::keepForever(std::shared_ptr<Manager> m) {
  static auto* kept = new std::vector<std::shared_ptr<Manager>>();
  std::lock_guard<std::mutex> lock(singletonMutex);
  kept->push_back(std::move(m));
}
