#pragma once
// Tests read local time only in a pinned zone. Every test binary starts in
// UTC+8 (the terminal's zone); a test that needs another zone pins it with
// ScopedLocalZone and gets UTC+8 back afterwards.
namespace qbtest {

constexpr const char* kChinaZone = "CST-8";     // UTC+8, no daylight saving
constexpr const char* kWestZone = "EST5EDT";    // UTC-5 with US daylight saving

void pinLocalZone(const char* tz);

class ScopedLocalZone {
 public:
  explicit ScopedLocalZone(const char* tz) { pinLocalZone(tz); }
  ~ScopedLocalZone() { pinLocalZone(kChinaZone); }
  ScopedLocalZone(const ScopedLocalZone&) = delete;
  ScopedLocalZone& operator=(const ScopedLocalZone&) = delete;
};

}  // namespace qbtest
