#pragma once
#include <string>

// Ratios as "rate.ini" writes and reads them: six decimals, no exponent,
// the same bytes on every platform and in every locale.
namespace rate_text {

// Appends value as "%.6f" would print it.
void appendFixed6(std::string& out, double value);
// The value printed with six decimals and read back.
double roundTrip6(double value);
// The decimal number at the start of [begin, end) ("-12.5", "3", ".5",
// "1e-3"); 0 when there is none or it is out of range.
double readDecimal(const char* begin, const char* end);

}  // namespace rate_text
