/*
 * Prints ratios with std::to_chars and reads them with std::from_chars, neither of which looks at
 * the locale. Reading first scans how far the number reaches and then converts just that stretch,
 * so text after it does no harm.
 */
#include "books/rate_text.h"

#include <charconv>
#include <system_error>

namespace rate_text {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void appendFixed6(std::string& out, double value) {
  // 309 integer digits, a sign, the point and six decimals at most.
  char buffer[330];
  std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  if (r.ec != std::errc()) {
    out += "0.000000";
    return;
  }
  out.append(buffer, r.ptr);
}

// Gives the value a ratio has after a trip through the file: 0.00012345 is printed as 0.000123 and
// comes back as 0.000123.
double roundTrip6(double value) {
  std::string text;
  appendFixed6(text, value);
  return readDecimal(text.data(), text.data() + text.size());
}

double readDecimal(const char* begin, const char* end) {
  const char* p = begin;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  const char* start = p;
  bool digits = false;
  while (p < end && isDigit(*p)) ++p, digits = true;
  if (p < end && *p == '.') {
    ++p;
    while (p < end && isDigit(*p)) ++p, digits = true;
  }
  if (!digits) return 0;
  // An exponent counts only when a digit follows it: "1e-3" is 0.001, while "2e+" is read as 2 and
  // the rest ignored.
  if (p < end && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < end && (*q == '+' || *q == '-')) ++q;
    if (q < end && isDigit(*q)) {
      while (q < end && isDigit(*q)) ++q;
      p = q;
    }
  }
  // from_chars takes no sign of its own; only the scanned number is given.
  double value = 0;
  std::from_chars_result r = std::from_chars(start, p, value, std::chars_format::general);
  // A number beyond the range of double, such as "1e999", ends here.
  if (r.ec != std::errc()) return 0;
  return negative ? -value : value;
}

}  // namespace rate_text
