#pragma once
// The live factories in order of creation.

#include <vector>

class CQBFactory;

std::vector<CQBFactory*>& QBFactoryList();
bool QBIsLiveFactory(const CQBFactory* factory);
