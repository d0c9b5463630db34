// "rate.ini": for every section with records, in byte order of the names,
// "[name]" CR LF, then one line per record in byte order of the keys:
// key "=" ten ratios joined by "|" CR LF. Margin ratios come first (long
// by money, long by volume, short by money, short by volume), then the
// commission ratios (open, close, close today; by money, by volume each).
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "books/rate_manager.h"
#include "books/rate_text.h"

namespace {

constexpr int kRatios = 10;
// What the store does with a file of unknown or zero size.
constexpr std::size_t kUnknownSizeBytes = 102400;
// The front's "no value" marks and anything as large are written as this.
constexpr double kNoValue = 1e14;

double* ratioSlot(RateRecord& r, int i) {
  switch (i) {
    case 0: return &r.margin.LongMarginRatioByMoney;
    case 1: return &r.margin.LongMarginRatioByVolume;
    case 2: return &r.margin.ShortMarginRatioByMoney;
    case 3: return &r.margin.ShortMarginRatioByVolume;
    case 4: return &r.commission.OpenRatioByMoney;
    case 5: return &r.commission.OpenRatioByVolume;
    case 6: return &r.commission.CloseRatioByMoney;
    case 7: return &r.commission.CloseRatioByVolume;
    case 8: return &r.commission.CloseTodayRatioByMoney;
    default: return &r.commission.CloseTodayRatioByVolume;
  }
}

bool isMarginRatio(int i) { return i < 4; }

void appendRatio(std::string& line, double value) {
  if (value >= kNoValue)
    line += "0.00";
  else
    rate_text::appendFixed6(line, value);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

const char* findChar(const char* from, const char* end, char c) {
  const void* hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
  return static_cast<const char*>(hit);
}

}  // namespace

void RateManager::loadRateText(const char* text, std::size_t size) {
  if (text == nullptr) return;
  std::lock_guard<std::mutex> lock(mutex_);
  loadRateTextLocked(text, size);
}

void RateManager::loadRateTextLocked(const char* text, std::size_t size) {
  const char* p = text;
  const char* const end = text + size;
  RateSection* current = nullptr;
  while (true) {
    while (p < end && (*p < '0' || *p > 'z')) ++p;  // also eats CR and LF
    if (p >= end) return;
    if (*p == '[') {
      const char* close = findChar(p + 1, end, ']');
      if (close == nullptr) return;
      current = sectionLocked(std::string(p + 1, close).c_str());
      p = close + 1;
      continue;
    }
    const char* equals = findChar(p, end, '=');
    if (equals == nullptr) return;
    const std::string key(p, equals);
    const char* values = equals + 1;
    const char* cr = findChar(values, end, '\r');
    const char* valuesEnd = cr != nullptr ? cr : end;
    p = cr != nullptr ? cr + 1 : end;
    if (values == valuesEnd) {
      // "name=" with nothing after it opens a section.
      current = sectionLocked(key.c_str());
    } else if (current != nullptr) {
      RateSection::Entry& entry = entryLocked(*current, key);
      double last = 0;
      const char* v = values;
      for (int i = 0; i < kRatios; ++i) {
        if (v != nullptr) {
          const char* bar = findChar(v, valuesEnd, '|');
          last = rate_text::readDecimal(v, bar != nullptr ? bar : valuesEnd);
          v = bar != nullptr ? bar + 1 : nullptr;
        }
        // Rates the front answered in this run stay as answered.
        const bool fromFront = isMarginRatio(i) ? entry.marginFromFront : entry.commissionFromFront;
        if (!fromFront) *ratioSlot(*entry.record, i) = last;  // missing values repeat the last one
      }
    }
    if (cr == nullptr) return;
  }
}

std::string RateManager::rateFileText() const {
  std::string out;
  std::lock_guard<std::mutex> lock(mutex_);
  formatLocked(out);
  return out;
}

void RateManager::formatLocked(std::string& out) const {
  for (const auto& section : sections_) {
    if (section.second->records.empty()) continue;
    out += '[';
    out += section.first;
    out += "]\r\n";
    for (const auto& record : section.second->records) {
      out += record.first;
      out += '=';
      for (int i = 0; i < kRatios; ++i) {
        if (i > 0) out += '|';
        appendRatio(out, *ratioSlot(*record.second.record, i));
      }
      out += "\r\n";
    }
  }
}

bool RateManager::readRateFile(const std::string& path, std::size_t maxBytes) {
  if (path.empty()) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  std::size_t want = kUnknownSizeBytes;
  if (std::fseek(file.get(), 0, SEEK_END) == 0) {
    const long size = std::ftell(file.get());
    if (size > 0) want = static_cast<std::size_t>(size);
    std::fseek(file.get(), 0, SEEK_SET);
  }
  const bool cut = want > maxBytes;
  if (cut) want = maxBytes;
  std::vector<char> text(want);
  std::size_t got = want > 0 ? std::fread(text.data(), 1, want, file.get()) : 0;
  if (cut) {
    // Only whole lines of a file cut at the bound.
    while (got > 0 && text[got - 1] != '\n' && text[got - 1] != '\r') --got;
  }
  loadRateTextLocked(text.data(), got);
  return true;
}

bool RateManager::writeRateFile(const std::string& path) {
  if (path.empty()) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  std::string text;
  formatLocked(text);
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
  return std::fclose(file.release()) == 0 && written;
}
