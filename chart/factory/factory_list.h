#pragma once
// The live factories in order of creation, and which live factory lists an
// indicator. Host handles are checked here before they are used: each look-up
// costs the same however many charts exist.

#include <vector>

class CQBFactory;
class IQBChartIndicator;

const std::vector<CQBFactory*>& QBFactoryList();
void QBAddFactory(CQBFactory* factory);
// False when the factory is not in the list (never handed out, or gone).
bool QBRemoveFactory(CQBFactory* factory);
bool QBIsLiveFactory(const CQBFactory* factory);

// Kept by the factories as their indicator lists change.
void QBListIndicator(const IQBChartIndicator* indicator, CQBFactory* factory);
void QBUnlistIndicator(const IQBChartIndicator* indicator);
// The live factory whose list holds the indicator, or null.
CQBFactory* QBIndicatorOwner(const IQBChartIndicator* indicator);
