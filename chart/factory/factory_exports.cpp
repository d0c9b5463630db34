#include "chart/factory/factory_exports.h"

#include <algorithm>
#include <cstring>

#include "chart/factory/factory.h"
#include "chart/factory/factory_list.h"
#include "chart/indicator/chart_indicator.h"
#include "chart/series/host_request.h"
#include "chart/series/series_store.h"

namespace {

// Runs a state change on a live factory (or later, when the host called in
// from inside a data request); nothing escapes to the host.
template <typename Body>
void OnLiveFactory(CQBFactory* factory, Body body) {
  try {
    QBRunOrDefer([factory, body]() {
      if (QBIsLiveFactory(factory)) body(factory);
    });
  } catch (...) {
  }
}

}  // namespace

extern "C" {

const char* version() { return "1.0.2 build-20"; }

// GBK: "2017/12/07 <Thursday>  9:27:39.13".
const char* buildTime() { return "2017/12/07 \xD6\xDC\xCB\xC4  9:27:39.13"; }

CQBFactory* QBFactoryCreate(const char* code, int period, int unit) {
  try {
    return CQBFactory::Create(code, period, unit);
  } catch (...) {
    return nullptr;
  }
}

void QBFactoryDestory(CQBFactory* factory) {
  try {
    QBRunOrDefer([factory]() {
      if (!QBRemoveFactory(factory)) return;  // not ours: never free it
      delete factory;
    });
  } catch (...) {
  }
}

void QBFactorySetCallback(CQBFactory* factory, QBDataRequestCallback* callback) {
  OnLiveFactory(factory, [callback](CQBFactory* f) { f->SetCallback(callback); });
}

void QBSetFactoryPreiodUnit(CQBFactory* factory, int period, int unit) {
  OnLiveFactory(factory, [period, unit](CQBFactory* f) { f->SetPeriodUnit(period, unit); });
}

void QBFactoryUpdateMarketData(CQBFactory* factory, const QBMarketData* records, int count, int unit) {
  if (records == nullptr || count < 1) return;
  try {
    if (!QBCallsDeferred()) {
      if (QBIsLiveFactory(factory))
        QBRunOrDefer([&]() { factory->UpdateMarketData(records, count, unit); });
      return;
    }
    // Called from inside a request: the records are the host's, valid only
    // now, so keep a copy for later.
    std::vector<QBMarketData> copy(records, records + count);
    OnLiveFactory(factory, [copy, unit](CQBFactory* f) {
      f->UpdateMarketData(copy.data(), static_cast<int>(copy.size()), unit);
    });
  } catch (...) {
  }
}

void QBFactoryClearMarketData(const char* code, int unit) {
  if (code == nullptr || code[0] == '\0') return;
  try {
    std::string text = code;
    QBRunOrDefer([text, unit]() {
      for (CQBFactory* f : QBFactoryList())
        if (f->GetUnit() == unit && f->GetCode() == text) f->ClearIndicators();
      CQBMarketSeries* series = GetSeriesStore().FindOrCreateSeries(text.c_str(), unit, nullptr);
      series->Clear();
    });
  } catch (...) {
  }
}

void QBFactorySetOpenCloseTime(CQBFactory* factory, const char* sessions, const char* exchange) {
  if (sessions == nullptr || exchange == nullptr) return;
  try {
    std::string s = sessions, e = exchange;
    OnLiveFactory(factory, [s, e](CQBFactory* f) { f->SetOpenCloseTime(s.c_str(), e.c_str()); });
  } catch (...) {
  }
}

}  // extern "C"
