#pragma once
#include <string>

#include "platform/fixed_text.h"

// A fixed text field of a front record as a string, read by its width
// (the front may fill the field without a terminator).
template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
  return std::string(field, platform::fieldLength(field));
}
