/*
 * Holds margin and commission rates in named sections, each a map from key to a record with both
 * kinds of rates. The setters store an answer of the front and return whether it counts as a
 * change, which lets the caller recalculate only when needed. They also set the flags that keep
 * loadRateTextLocked from overwriting answered rates with those of the file. Methods ending in
 * Locked expect mutex_ to be held; the public setters and getters take it themselves.
 */
#include "books/rate_manager.h"

#include <cmath>
#include <cstring>

#include "books/field_text.h"
#include "books/rate_text.h"
#include "platform/fixed_text.h"

namespace {

// A ratio changed when the answer's six-decimal value is 1e-8 or more away
// from the stored one; the test stops at the first change.
bool anyRatioChanged(const double* answer, const double* stored, int count) {
  // With 0.08 stored, an answer of 0.0800004 rounds to 0.080000 and is no change, while 0.0800006
  // rounds to 0.080001 and is one.
  for (int i = 0; i < count; ++i)
    if (std::fabs(rate_text::roundTrip6(answer[i]) - stored[i]) >= 1e-8) return true;
  return false;
}

// Lays the ratios out as an array for anyRatioChanged. Answer and stored record both pass through
// here, so equal positions always mean the same ratio.
void marginRatios(const CThostFtdcInstrumentMarginRateField& r, double (&out)[4]) {
  out[0] = r.LongMarginRatioByMoney;
  out[1] = r.LongMarginRatioByVolume;
  out[2] = r.ShortMarginRatioByMoney;
  out[3] = r.ShortMarginRatioByVolume;
}

void commissionRatios(const CThostFtdcInstrumentCommissionRateField& r, double (&out)[6]) {
  out[0] = r.OpenRatioByMoney;
  out[1] = r.OpenRatioByVolume;
  out[2] = r.CloseRatioByMoney;
  out[3] = r.CloseRatioByVolume;
  out[4] = r.CloseTodayRatioByMoney;
  out[5] = r.CloseTodayRatioByVolume;
}

}  // namespace

RateManager& getRateManager() {
  // Never destroyed: the book thread may still ask while the library unloads.
  static RateManager* store = new RateManager();
  return *store;
}

// The instrument id followed by the hedge flag: "rb2510" with '1' gives "rb25101". A null id
// counts as empty text.
std::string marginRateKey(const char* instrumentId, char hedgeFlag) {
  std::string key = instrumentId != nullptr ? instrumentId : "";
  // "%s%c" into a text: a zero flag adds nothing.
  if (hedgeFlag != '\0') key += hedgeFlag;
  return key;
}

// Finds or creates a section. The name is cut to the size of the name field first, so names that
// differ only beyond it share one section. The map owns the section by unique_ptr, so the returned
// pointer stays valid when others are added.
RateSection* RateManager::sectionLocked(const char* name) {
  char cut[sizeof(RateSection::name)];
  platform::copyText(cut, name);
  std::unique_ptr<RateSection>& slot = sections_[cut];
  if (!slot) {
    slot = std::make_unique<RateSection>();
    platform::copyText(slot->name, cut);
  }
  return slot.get();
}

// Cuts the name just as sectionLocked does, or a long name would never be found, but creates
// nothing, so a mere lookup leaves no empty section behind.
const RateSection* RateManager::findSectionLocked(const char* name) const {
  char cut[sizeof(RateSection::name)];
  platform::copyText(cut, name);
  auto it = sections_.find(cut);
  return it == sections_.end() ? nullptr : it->second.get();
}

// Finds or creates the entry, and its record is present from here on, which callers rely on when
// they dereference it unchecked.
RateSection::Entry& RateManager::entryLocked(RateSection& section, const std::string& key) {
  RateSection::Entry& entry = section.records[key];
  if (!entry.record) entry.record = std::make_unique<RateRecord>();  // zeroed
  return entry;
}

// The comparison has to come before the record is overwritten. The answer is stored even when it
// is no change, but changed is written only when the result is true. An empty section or
// instrument id stores nothing.
bool RateManager::setMarginRate(const char* section, const CThostFtdcInstrumentMarginRateField* answer,
                                CThostFtdcInstrumentMarginRateField* changed) {
  if (section == nullptr || section[0] == '\0' || answer == nullptr) return false;
  const std::string id = fieldText(answer->InstrumentID);
  if (id.empty()) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  RateSection::Entry& entry = entryLocked(*sectionLocked(section), marginRateKey(id.c_str(), answer->HedgeFlag));
  double incoming[4], stored[4];
  marginRatios(*answer, incoming);
  marginRatios(entry.record->margin, stored);
  // The first answer of a run counts as a change: sides booked before it,
  // from the file's rates, are margined again.
  const bool report = anyRatioChanged(incoming, stored, 4) || !entry.marginFromFront;
  entry.record->margin = *answer;
  entry.marginFromFront = true;
  if (report && changed != nullptr) *changed = entry.record->margin;
  return report;
}

// Works like setMarginRate, but the key is the bare id, without a hedge flag. The two kinds have
// separate front flags, so a margin answer does not shield the commission ratios of its record
// from the file.
bool RateManager::setCommissionRate(const char* section, const CThostFtdcInstrumentCommissionRateField* answer,
                                    CThostFtdcInstrumentCommissionRateField* changed) {
  if (section == nullptr || section[0] == '\0' || answer == nullptr) return false;
  const std::string id = fieldText(answer->InstrumentID);
  if (id.empty()) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  RateSection::Entry& entry = entryLocked(*sectionLocked(section), id);
  double incoming[6], stored[6];
  commissionRatios(*answer, incoming);
  commissionRatios(entry.record->commission, stored);
  const bool report = anyRatioChanged(incoming, stored, 6) || !entry.commissionFromFront;
  entry.record->commission = *answer;
  entry.commissionFromFront = true;
  if (report && changed != nullptr) *changed = entry.record->commission;
  return report;
}

// Copies the rate out under the lock, so the result stays consistent if a new answer arrives
// later. When false is returned, out is untouched.
bool RateManager::getMarginRate(const char* section, const char* instrumentId, char hedgeFlag,
                                CThostFtdcInstrumentMarginRateField* out) const {
  if (section == nullptr || instrumentId == nullptr || out == nullptr) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  const RateSection* s = findSectionLocked(section);
  if (s == nullptr) return false;
  auto it = s->records.find(marginRateKey(instrumentId, hedgeFlag));
  if (it == s->records.end()) return false;
  *out = it->second.record->margin;
  return true;
}

// The key is looked up exactly as given, with no hedge flag appended, to match the way
// setCommissionRate stores it.
bool RateManager::getCommissionRate(const char* section, const char* key,
                                    CThostFtdcInstrumentCommissionRateField* out) const {
  if (section == nullptr || key == nullptr || out == nullptr) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  const RateSection* s = findSectionLocked(section);
  if (s == nullptr) return false;
  auto it = s->records.find(key);
  if (it == s->records.end()) return false;
  *out = it->second.record->commission;
  return true;
}
