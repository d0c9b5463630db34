// Time from ReqNormalOrderInsert of a 10-piece order to the substitute
// trading front receiving its last piece (the front records each piece
// inside the call), beside the cheapest alternative: ten ReqOrderInsert
// calls straight on a logged-in interface object of the same front.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "books/instrument_book.h"
#include "ctp/login_fields.h"
#include "ctp/trader_api.h"
#include "ctp_substitute/control_client.h"
#include "gateway/dealbridge_api.h"
#include "gateway/library_names.h"
#include "platform/dynamic_library.h"
#include "platform/fixed_text.h"

namespace {

constexpr int kPieces = 10;

struct Front {
  const platform::DynamicLibrary* library = nullptr;
  qbsub::Control control;
  bool ok = false;

  Front() {
    const std::string dir = platform::executableDirectory();
    // The daily log is written as in production, into a scratch folder.
    const auto scratch = std::filesystem::temp_directory_path() / "qb_order_bench";
    std::filesystem::create_directories(scratch / "Log");
    std::filesystem::current_path(scratch);
    library = platform::DynamicLibrary::open(dir + traderLibraryName(1)).release();
    if (library == nullptr || !control.bind(*library)) return;
    control.qbsub_reset();
    control.qbsub_set_order_mode(QBSUB_ORDER_REST, 0, 0, "", 0);
    SetExPath(dir.c_str());
    if (ReqUserLogin(1, "tcp://127.0.0.1:41205", "B1", "pw", "9999", "", "", "", 0) != 1) return;
    control.qbsub_wait_idle(10000);
    CThostFtdcInstrumentField r{};
    platform::copyText(r.InstrumentID, "bm_rb1");
    platform::copyText(r.ExchangeID, "SHFE");
    r.MaxLimitOrderVolume = 1;
    r.PriceTick = 1;
    getDataInstrument().storeInstrument(&r);
    ok = true;
  }
  // Keeps the front's tables small: it keeps every order and push, and
  // looks orders up by walking them.
  void settle(benchmark::State& state) {
    state.PauseTiming();
    control.qbsub_wait_idle(10000);
    control.qbsub_reset();
    control.qbsub_set_order_mode(QBSUB_ORDER_REST, 0, 0, "", 0);
    state.ResumeTiming();
  }
};

Front& front() {
  static Front f;
  return f;
}

void BM_TenPieceOrderToLastPiece(benchmark::State& state) {
  Front& f = front();
  if (!f.ok) {
    state.SkipWithError("no substitute front");
    return;
  }
  int n = 0;
  for (auto _ : state) {
    const int ref = ReqNormalOrderInsert("B1", "bm_rb1", '0', "0", kPieces, 3600, "1", '0', 0);
    if (ref <= 0) state.SkipWithError("order refused");
    if (++n % 20 == 0) f.settle(state);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TenPieceOrderToLastPiece)->Unit(benchmark::kMicrosecond);

void BM_TenDirectInterfaceCalls(benchmark::State& state) {
  Front& f = front();
  auto create = f.library != nullptr ? f.library->function<CreateFtdcTraderApiFn>(kCreateFtdcTraderApiName) : nullptr;
  if (!f.ok || create == nullptr) {
    state.SkipWithError("no substitute front");
    return;
  }
  struct QuietSpi : CThostFtdcTraderSpi {};
  static auto* spi = new QuietSpi();  // the interface object keeps it
  static CThostFtdcTraderApi* api = [&] {
    CThostFtdcTraderApi* a = create("");
    a->RegisterSpi(spi);
    char address[] = "tcp://127.0.0.1:41205";
    a->RegisterFront(address);
    a->Init();
    f.control.qbsub_wait_idle(10000);
    CThostFtdcReqUserLoginField login{};
    platform::copyText(login.BrokerID, "9999");
    platform::copyText(login.UserID, "B2");
    a->ReqUserLogin(&login, 1);
    f.control.qbsub_wait_idle(10000);
    return a;
  }();
  CThostFtdcInputOrderField order{};
  platform::copyText(order.InstrumentID, "bm_rb1");
  platform::copyText(order.InvestorID, "B2");
  order.Direction = '0';
  order.LimitPrice = 3600;
  order.VolumeTotalOriginal = 1;
  int n = 0;
  int ref = 1000000;
  for (auto _ : state) {
    for (int i = 0; i < kPieces; ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "%012d", ++ref);
      platform::copyText(order.OrderRef, text);
      if (api->ReqOrderInsert(&order, ref) != 0) state.SkipWithError("order refused");
    }
    if (++n % 20 == 0) f.settle(state);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TenDirectInterfaceCalls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
