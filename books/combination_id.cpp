#include "books/combination_id.h"

#include <cstring>
#include <string>

#include "platform/fixed_text.h"

namespace {
constexpr std::size_t kLegSize = 31;

void copyPart(char* dst, const char* begin, std::size_t n) {
  const std::string part(begin, n);
  platform::copyText(dst, kLegSize, part.c_str());
}
}  // namespace

bool splitCombinationId(const char* id, char* leg1, char* leg2) {
  if (leg1 == nullptr || leg2 == nullptr) return false;
  if (id == nullptr) id = "";
  const char* blank = std::strchr(id, ' ');
  const char* amp = blank != nullptr ? std::strchr(blank + 1, '&') : nullptr;
  if (amp == nullptr) {
    platform::copyText(leg1, kLegSize, id);
    return false;
  }
  copyPart(leg1, blank + 1, static_cast<std::size_t>(amp - blank - 1));
  platform::copyText(leg2, kLegSize, amp + 1);
  return true;
}
