#include "chart/factory/factory_list.h"

#include <algorithm>

std::vector<CQBFactory*>& QBFactoryList() {
  static std::vector<CQBFactory*> list;
  return list;
}

bool QBIsLiveFactory(const CQBFactory* factory) {
  if (factory == nullptr) return false;
  const std::vector<CQBFactory*>& list = QBFactoryList();
  return std::find(list.begin(), list.end(), factory) != list.end();
}
