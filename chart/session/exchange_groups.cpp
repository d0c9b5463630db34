/*
 * Decides whether an exchange code belongs to the American or the European group by exact
 * comparison with two fixed lists.
 */
#include "chart/session/exchange_groups.h"

#include <cstring>

namespace {

bool Listed(const char* code, const char* const* list) {
  if (code == nullptr) return false;
  // The null entry ends the list, so a new code must stand before it or it is never found.
  for (; *list != nullptr; ++list)
    if (std::strcmp(code, *list) == 0) return true;
  return false;
}

const char* const kUS[] = {"CBOT", "CME", "ICUS", "COMEX", "ICE-IPE", "ICE-NYBOT", nullptr};
const char* const kEuropean[] = {"LME", "NYSE-Liffe", nullptr};

}  // namespace

bool IsUSExchange(const char* code) { return Listed(code, kUS); }
bool IsEuropeanExchange(const char* code) { return Listed(code, kEuropean); }

bool QBInAmericanGroup(const char* code) {
  return IsUSExchange(code) || (code != nullptr && std::strcmp(code, "NYMEX") == 0);
}

bool QBInEuropeanGroup(const char* code) {
  return IsEuropeanExchange(code) || (code != nullptr && std::strcmp(code, "EUREX") == 0);
}
