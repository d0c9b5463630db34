#pragma once
#include <string>
#include <vector>

// What the chart section read back from plotforge, in plotforge's pixels:
// x along the X axis from its origin, y up from the bottom of each panel.
struct ChartPicture {
  struct Candle {
    int x, highY, lowY;             // the wick
    int left, top, width, height;   // the body
    bool rising;                    // close at or above open
  };
  struct Bar {
    int left, top, width, height;
  };
  struct Point {
    int x, y;
  };
  struct GridLine {
    int pixel;
    double value;  // the axis value, or the bar's time on the time grid
    std::string label;
  };

  std::string title;
  int width = 0;         // X axis length
  int priceHeight = 0;   // price axis length
  int volumeHeight = 0;  // volume axis length
  std::vector<Candle> candles;
  std::vector<Bar> volumes;
  std::vector<Point> average;  // the moving average's line
  std::string averageName;
  std::vector<GridLine> priceGrid, volumeGrid, timeGrid;
};

// Writes the picture as an SVG file; false when the file cannot be written.
bool writeChartSvg(const ChartPicture& picture, const std::string& path);
