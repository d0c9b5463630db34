// The numbers of auto zoom and the pixel mapping, digested: every target
// must arrive at the same bits (this constant holds on each of them).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "tests/chart_axis/test_indicators.h"

namespace {

// A running hash over raw memory: each byte is xored in, then the whole multiplied by the prime.
// The order of the values matters, and so does the last bit of a double; 0.0 and -0.0 hash
// differently although they compare equal.
struct Digest {
  uint64_t h = 1469598103934665603ull;
  void Add(const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  // Taking int64_t makes every integer add eight bytes, whatever its type at the call.
  void Int(int64_t v) { Add(&v, sizeof v); }
  void Real(double v) { Add(&v, sizeof v); }
};

TEST(AxisNumbers, SameBitsOnEveryTarget) {
  const double lows[] = {-1234.567, -7.9, 0.0, 0.001, 3.2, 5.0, 1e6 + 0.3};
  const double spans[] = {0.0, 0.0047, 0.3, 4.7, 99.0, 12345.6, 3e8};
  const int lengths[] = {37, 200, 301, 1080};
  const int minBars[] = {7, 30, 45};
  const QBAxisAlignment alignments[] = {ALIGN_NONE, ALIGN_HALF, ALIGN_ALL};
  Digest d;
  int cases = 0;
  for (double lo : lows)
    for (double span : spans)
      for (int length : lengths)
        for (int minBar : minBars)
          for (QBAxisAlignment alignment : alignments) {
            CQBCoordinateAxis x(100);
            CQBCoordinateAxis y(length);
            qbtest::TestBars bars;
            bars.FillCount(0, 4);
            // Odd bars hold the top of the range and even ones the bottom, so the four visible
            // bars always span lo to lo + span.
            for (int i = 0; i < 4; ++i) bars.At(i).close = (i % 2) ? lo + span : lo;
            qbtest::TestWindowIndicator indicator(&bars, &x, &y);
            indicator.alignment = alignment;
            x.AddIndicator(&indicator);
            y.AddIndicator(&indicator);
            y.SetMinBarSize(minBar);
            y.SetAutoZoom();
            // Moves the zoomed grid by a third of the axis, so the digest also covers a scroll on
            // top of the zoom.
            y.Scroll(length / 3);
            d.Int(y.GetBarSize());
            d.Real(y.GetStep());
            d.Real(y.GetScale());
            for (int i = 0; i < y.Size(); ++i) {
              const QBCoordinate* c = y.CoordinateAt(i);
              d.Int(c->index);
              d.Int(c->pixel);
              d.Real(c->value);
            }
            d.Int(y.PixelOfValue(lo));
            d.Int(y.PixelOfValue(lo + span * 0.37));
            d.Real(y.ValueAtPixel(length / 2));
            d.Int(static_cast<const qbtest::TestValue*>(indicator.GetData(1)->GetPublicData())->y);
            ++cases;
          }
  // 7 lows * 7 spans * 4 lengths * 3 bar sizes * 3 alignments = 1764. Reordering the loops or
  // lists changes the digest below even when no number of the axis does.
  EXPECT_EQ(cases, 1764);
  EXPECT_EQ(d.h, 8670461314720567888ull) << std::hex << d.h;
}

}  // namespace
