#include "chart_section.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "chart/axis/coordinate_axis_exports.h"
#include "chart/exports/indicator_exports.h"
#include "chart/factory/factory_exports.h"
#include "chart/types/period_unit.h"
#include "chart_picture.h"
#include "host_exit.h"
#include "host_library.h"
#include "seeded_bars.h"

namespace {

// The plotforge exports the chart uses.
struct PlotforgeExports {
  decltype(&::version) version;
  decltype(&::QBFactoryCreate) QBFactoryCreate;
  decltype(&::QBFactoryDestory) QBFactoryDestory;
  decltype(&::QBFactorySetOpenCloseTime) QBFactorySetOpenCloseTime;
  decltype(&::QBFactoryUpdateMarketData) QBFactoryUpdateMarketData;
  decltype(&::QBCoordinateAxisCreate) QBCoordinateAxisCreate;
  decltype(&::QBCoordinateAxisSetBarSize) QBCoordinateAxisSetBarSize;
  decltype(&::QBCoordinateAxisSetMinBarSize) QBCoordinateAxisSetMinBarSize;
  decltype(&::QBCoordinateAxisSetAutoZoom) QBCoordinateAxisSetAutoZoom;
  decltype(&::QBCoordinateAxisSize) QBCoordinateAxisSize;
  decltype(&::QBCoordinateAxisGetCoordinate) QBCoordinateAxisGetCoordinate;
  decltype(&::QBIndicatorGetCandlestick) QBIndicatorGetCandlestick;
  decltype(&::QBSetIndicatorAxis) QBSetIndicatorAxis;
  decltype(&::QBIndicatorCreateVolume) QBIndicatorCreateVolume;
  decltype(&::QBIndicatorCreateMovingAverage) QBIndicatorCreateMovingAverage;
  decltype(&::QBIndicatorGetCandlestickData) QBIndicatorGetCandlestickData;
  decltype(&::QBIndicatorGetVolume) QBIndicatorGetVolume;
  decltype(&::QBIndicatorGetMovingAverage) QBIndicatorGetMovingAverage;

  bool bind(HostLibrary& lib) {
    HOST_FIND(lib, *this, version);
    HOST_FIND(lib, *this, QBFactoryCreate);
    HOST_FIND(lib, *this, QBFactoryDestory);
    HOST_FIND(lib, *this, QBFactorySetOpenCloseTime);
    HOST_FIND(lib, *this, QBFactoryUpdateMarketData);
    HOST_FIND(lib, *this, QBCoordinateAxisCreate);
    HOST_FIND(lib, *this, QBCoordinateAxisSetBarSize);
    HOST_FIND(lib, *this, QBCoordinateAxisSetMinBarSize);
    HOST_FIND(lib, *this, QBCoordinateAxisSetAutoZoom);
    HOST_FIND(lib, *this, QBCoordinateAxisSize);
    HOST_FIND(lib, *this, QBCoordinateAxisGetCoordinate);
    HOST_FIND(lib, *this, QBIndicatorGetCandlestick);
    HOST_FIND(lib, *this, QBSetIndicatorAxis);
    HOST_FIND(lib, *this, QBIndicatorCreateVolume);
    HOST_FIND(lib, *this, QBIndicatorCreateMovingAverage);
    HOST_FIND(lib, *this, QBIndicatorGetCandlestickData);
    HOST_FIND(lib, *this, QBIndicatorGetVolume);
    HOST_FIND(lib, *this, QBIndicatorGetMovingAverage);
    return lib.missingExport().empty();
  }
};

// The chart's geometry: one 5-pixel step per minute, 240 steps wide.
constexpr int kMinutePixels = 5;
constexpr int kChartWidth = 240 * kMinutePixels - kMinutePixels;
constexpr int kPriceHeight = 400;
constexpr int kVolumeHeight = 120;
constexpr int kAverageLength = 10;

// Grid lines of a value axis, labelled with their values.
std::vector<ChartPicture::GridLine> valueGrid(const PlotforgeExports& pf, CQBCoordinateAxis* axis) {
  std::vector<ChartPicture::GridLine> lines;
  for (int i = 0, n = pf.QBCoordinateAxisSize(axis); i < n; ++i) {
    const QBCoordinate* c = pf.QBCoordinateAxisGetCoordinate(axis, i);
    char label[32];
    std::snprintf(label, sizeof label, "%.0f", c->value);
    lines.push_back({c->pixel, c->value, label});
  }
  return lines;
}

// The factory with its axes and series, destroyed with everything it owns.
class DayChart {
 public:
  DayChart(const PlotforgeExports& pf, const char* code)
      : pf_(pf), factory_(pf.QBFactoryCreate(code, 1, UNIT_MINUTE)) {}
  ~DayChart() {
    if (factory_ != nullptr) pf_.QBFactoryDestory(factory_);
  }
  DayChart(const DayChart&) = delete;
  DayChart& operator=(const DayChart&) = delete;

  bool build() {
    if (factory_ == nullptr) return false;
    pf_.QBFactorySetOpenCloseTime(factory_, kDaySessions, "SHFE");
    x = pf_.QBCoordinateAxisCreate(factory_, kChartWidth);
    priceAxis = pf_.QBCoordinateAxisCreate(factory_, kPriceHeight);
    volumeAxis = pf_.QBCoordinateAxisCreate(factory_, kVolumeHeight);
    if (x == nullptr || priceAxis == nullptr || volumeAxis == nullptr) return false;
    pf_.QBCoordinateAxisSetBarSize(x, kMinutePixels);
    pf_.QBCoordinateAxisSetMinBarSize(priceAxis, 40);
    pf_.QBCoordinateAxisSetAutoZoom(priceAxis);
    pf_.QBCoordinateAxisSetMinBarSize(volumeAxis, 30);
    pf_.QBCoordinateAxisSetAutoZoom(volumeAxis);
    candles = pf_.QBIndicatorGetCandlestick(factory_);
    pf_.QBSetIndicatorAxis(candles, x, priceAxis);
    volume = pf_.QBIndicatorCreateVolume(factory_, x, volumeAxis, PRICE_VOLUME);
    average = pf_.QBIndicatorCreateMovingAverage(factory_, x, priceAxis, kAverageLength, PRICE_CLOSE, nullptr);
    return candles != nullptr && volume != nullptr && average != nullptr;
  }
  void feed(const std::vector<QBMarketData>& bars) {
    pf_.QBFactoryUpdateMarketData(factory_, bars.data(), static_cast<int>(bars.size()), UNIT_MINUTE);
  }

  // Every record at a point of the X axis, as plotforge placed it.
  ChartPicture readBack() const {
    ChartPicture p;
    p.width = kChartWidth;
    p.priceHeight = kPriceHeight;
    p.volumeHeight = kVolumeHeight;
    p.priceGrid = valueGrid(pf_, priceAxis);
    p.volumeGrid = valueGrid(pf_, volumeAxis);
    for (int i = 0, n = pf_.QBCoordinateAxisSize(x); i < n; ++i) {
      const int index = pf_.QBCoordinateAxisGetCoordinate(x, i)->index;
      if (const QBCandleStickData* c = pf_.QBIndicatorGetCandlestickData(candles, index)) {
        p.candles.push_back({c->highX, c->highY, c->lowY, c->left, c->top, c->width, c->height, c->close >= c->open});
        char clock[6];
        chinaClock(c->time, clock);
        if (c->time / 60 % 30 == 0) p.timeGrid.push_back({c->highX, static_cast<double>(c->time), clock});
      }
      if (const QBVolumeData* v = pf_.QBIndicatorGetVolume(volume, index))
        p.volumes.push_back({v->left, v->top, v->width, v->height});
      if (const QBMovingAverageData* m = pf_.QBIndicatorGetMovingAverage(average, index))
        p.average.push_back({m->x, m->y});
    }
    return p;
  }

  CQBCoordinateAxis* x = nullptr;
  CQBCoordinateAxis* priceAxis = nullptr;
  CQBCoordinateAxis* volumeAxis = nullptr;
  IQBChartIndicator* candles = nullptr;
  IQBChartIndicator* volume = nullptr;
  IQBChartIndicator* average = nullptr;

 private:
  const PlotforgeExports& pf_;
  CQBFactory* factory_;
};

}  // namespace

int runChartSection(const HostOptions& options) {
  std::string error;
  PlotforgeExports pf{};
  std::unique_ptr<HostLibrary> lib = loadWithExports(options.libraryDir, "plotforge", pf, error);
  if (!lib) return failWith(kExitNoLibrary, "plotforge: " + error);

  const std::vector<QBMarketData> bars = seededMinuteBars(2024, 1, 2, 3800.0, 20240102u);
  std::printf("plotforge %s: %zu one-minute bars of %s on 2024-01-02 (%s)\n", pf.version(), bars.size(),
              options.instrument.c_str(), kDaySessions);

  DayChart chart(pf, options.instrument.c_str());
  if (!chart.build()) return failWith(kExitFailed, "plotforge: the chart's factory, axes or indicators were refused");
  chart.feed(bars);
  ChartPicture picture = chart.readBack();
  if (picture.candles.empty())
    return failWith(kExitFailed, "plotforge: no candle at the X axis' points after the feed");

  char name[32];
  std::snprintf(name, sizeof name, "MA(%d)", kAverageLength);
  picture.averageName = name;
  picture.title = options.instrument + "  1-minute candles, volume and " + name + "  2024-01-02";
  // The grid lines inside the panel (the axis keeps one point at or below its origin).
  double low = 0.0, high = 0.0;
  bool first = true;
  for (const ChartPicture::GridLine& g : picture.priceGrid)
    if (g.pixel >= 0 && g.pixel <= kPriceHeight) {
      if (first) low = g.value;
      high = g.value;
      first = false;
    }
  std::printf("plotforge: %zu candles, %zu volume bars and %s over %zu points visible; price grid %.0f to %.0f\n",
              picture.candles.size(), picture.volumes.size(), name, picture.average.size(), low, high);

  const std::string path = (std::filesystem::absolute(options.outDir) / "chart.svg").lexically_normal().string();
  if (!writeChartSvg(picture, path)) return failWith(kExitFailed, "plotforge: cannot write " + path);
  std::printf("plotforge: chart written to %s\n", path.c_str());
  return kExitOk;
}
