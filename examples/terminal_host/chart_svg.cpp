// The chart as SVG: plotforge's pixels grow upwards from each panel's
// bottom, SVG's downwards from the top, so every y is turned over here.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "chart_picture.h"

namespace {

constexpr int kLeft = 70;    // room for the price labels
constexpr int kTop = 40;     // room for the title
constexpr int kGap = 30;     // between the price and volume panels
constexpr int kBottom = 30;  // room for the time labels
constexpr int kRight = 20;

struct Panel {
  int top, height;
  // SVG y of a plotforge pixel in this panel.
  int y(int pixel) const { return top + height - pixel; }
};

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

void grid(std::ostream& svg, const Panel& panel, int width, const std::vector<ChartPicture::GridLine>& lines) {
  for (const ChartPicture::GridLine& g : lines) {
    if (g.pixel < 0 || g.pixel > panel.height) continue;
    const int y = panel.y(g.pixel);
    svg << "<line class=\"grid\" x1=\"" << kLeft << "\" y1=\"" << y << "\" x2=\"" << kLeft + width << "\" y2=\"" << y
        << "\"/>\n<text class=\"label\" x=\"" << kLeft - 6 << "\" y=\"" << y + 4 << "\" text-anchor=\"end\">"
        << escaped(g.label) << "</text>\n";
  }
}

}  // namespace

bool writeChartSvg(const ChartPicture& p, const std::string& path) {
  const Panel price{kTop, p.priceHeight};
  const Panel volume{kTop + p.priceHeight + kGap, p.volumeHeight};
  const int width = kLeft + p.width + kRight;
  const int height = volume.top + volume.height + kBottom;

  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
      << "<style>.grid{stroke:#d8d8d8;stroke-width:1}.label{font:11px sans-serif;fill:#555}"
         ".title{font:14px sans-serif;fill:#222}.wick{stroke-width:1}.up{fill:#d62728;stroke:#d62728}"
         ".down{fill:#2ca02c;stroke:#2ca02c}.volume{fill:#7f7f9f}.ma{fill:none;stroke:#1f5fbf;stroke-width:1.5}"
         ".frame{fill:none;stroke:#999}</style>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
      << "<text class=\"title\" x=\"" << kLeft << "\" y=\"24\">" << escaped(p.title) << "</text>\n";

  svg << "<g class=\"axes\">\n";
  grid(svg, price, p.width, p.priceGrid);
  grid(svg, volume, p.width, p.volumeGrid);
  for (const ChartPicture::GridLine& g : p.timeGrid) {
    const int x = kLeft + g.pixel;
    svg << "<line class=\"grid\" x1=\"" << x << "\" y1=\"" << price.top << "\" x2=\"" << x << "\" y2=\""
        << volume.top + volume.height << "\"/>\n<text class=\"label\" x=\"" << x << "\" y=\""
        << volume.top + volume.height + 16 << "\" text-anchor=\"middle\">" << escaped(g.label) << "</text>\n";
  }
  for (const Panel& panel : {price, volume})
    svg << "<rect class=\"frame\" x=\"" << kLeft << "\" y=\"" << panel.top << "\" width=\"" << p.width
        << "\" height=\"" << panel.height << "\"/>\n";
  svg << "</g>\n";

  svg << "<g class=\"candles\">\n";
  for (const ChartPicture::Candle& c : p.candles) {
    const char* tone = c.rising ? "up" : "down";
    const int x = kLeft + c.x;
    svg << "<line class=\"wick " << tone << "\" x1=\"" << x << "\" y1=\"" << price.y(c.highY) << "\" x2=\"" << x
        << "\" y2=\"" << price.y(c.lowY) << "\"/>"
        << "<rect class=\"candle " << tone << "\" x=\"" << kLeft + c.left << "\" y=\""
        << price.y(c.top + c.height) << "\" width=\"" << c.width << "\" height=\"" << (c.height > 0 ? c.height : 1)
        << "\"/>\n";
  }
  svg << "</g>\n<g class=\"volumes\">\n";
  for (const ChartPicture::Bar& v : p.volumes)
    svg << "<rect class=\"volume\" x=\"" << kLeft + v.left << "\" y=\"" << volume.y(v.top + v.height)
        << "\" width=\"" << v.width << "\" height=\"" << v.height << "\"/>\n";
  svg << "</g>\n";

  if (!p.average.empty()) {
    svg << "<polyline class=\"ma\" points=\"";
    for (const ChartPicture::Point& pt : p.average) svg << kLeft + pt.x << ',' << price.y(pt.y) << ' ';
    svg << "\"/>\n<text class=\"label\" x=\"" << kLeft + p.width << "\" y=\"" << kTop - 6
        << "\" text-anchor=\"end\" fill=\"#1f5fbf\">" << escaped(p.averageName) << "</text>\n";
  }
  svg << "</svg>\n";

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << svg.str();
  return static_cast<bool>(file.flush());
}
