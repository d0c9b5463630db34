/*
 * Keeps copies of instrument records in a map ordered by upper-cased InstrumentID and answers
 * look-ups from it. Storing and finding both build their key with makeKey, so case does not matter
 * there. mutex_ guards the map. Superseded copies stay in owned_, which keeps returned pointers
 * valid after the lock is released. The near-month queries depend on the map's order.
 */
#include "books/instrument_book.h"

#include <cstring>

#include "platform/fixed_text.h"

namespace {
// Lies just below the largest double (about 1.797e308), so a ratio sent as "no value" is caught by
// >= without an exact comparison.
constexpr double kNoRatio = 1.7e308;

// Texts of the record may arrive unterminated: compare by field width.
template <std::size_t N>
bool fieldEquals(const char (&field)[N], const char* text) {
  std::size_t n = platform::fieldLength(field);
  return std::strlen(text) == n && std::memcmp(field, text, n) == 0;
}
template <std::size_t N>
bool fieldsEqual(const char (&a)[N], const char (&b)[N]) {
  std::size_t n = platform::fieldLength(a);
  return n == platform::fieldLength(b) && std::memcmp(a, b, n) == 0;
}
}  // namespace

data_instrument& getDataInstrument() {
  // Never destroyed: record pointers stay valid until the library unloads.
  static data_instrument* book = new data_instrument();
  return *book;
}

// owned_ lists each stored copy once, including superseded ones, while byKey_ only borrows them.
// Deleting through the map would miss the older copies.
data_instrument::~data_instrument() {
  for (CThostFtdcInstrumentField* record : owned_) delete record;
}

// Rejects null, empty and over-long IDs. Only ASCII letters change, so "rb2410" becomes "RB2410".
bool data_instrument::makeKey(const char* instrumentId, std::string& key) {
  if (instrumentId == nullptr || instrumentId[0] == '\0') return false;
  if (!platform::fitsText<sizeof(CThostFtdcInstrumentField::InstrumentID)>(instrumentId)) return false;
  key.assign(instrumentId);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
  return true;
}

const CThostFtdcInstrumentField* data_instrument::storeInstrument(const CThostFtdcInstrumentField* record) {
  if (record == nullptr) return nullptr;
  CThostFtdcInstrumentField* copy = new CThostFtdcInstrumentField(*record);
  // The front's text may fill the field: terminate the stored copy.
  copy->InstrumentID[sizeof(copy->InstrumentID) - 1] = '\0';
  copy->ProductID[sizeof(copy->ProductID) - 1] = '\0';
  copy->ExpireDate[sizeof(copy->ExpireDate) - 1] = '\0';
  if (copy->LongMarginRatio >= kNoRatio) copy->LongMarginRatio = 0;
  if (copy->ShortMarginRatio >= kNoRatio) copy->ShortMarginRatio = 0;
  std::string key;
  // An empty InstrumentID gives no key. The copy is not yet in owned_, so it has to be deleted
  // here.
  if (!makeKey(copy->InstrumentID, key)) {
    delete copy;
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  owned_.push_back(copy);
  // Storing an instrument again redirects the entry to the new copy. Pointers given out earlier
  // stay valid but show the old values.
  byKey_[key] = copy;
  return copy;
}

// The caller must hold mutex_. Methods that already hold it call this and not getInstrument, which
// would lock the mutex a second time.
const CThostFtdcInstrumentField* data_instrument::findLocked(const char* instrumentId) const {
  std::string key;
  if (!makeKey(instrumentId, key)) return nullptr;
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second;
}

const CThostFtdcInstrumentField* data_instrument::getInstrument(const char* instrumentId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return findLocked(instrumentId);
}

bool data_instrument::setMarginRatios(const char* instrumentId, double longRatio, double shortRatio) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Casting const away is allowed here because storeInstrument created the records as non-const
  // objects.
  CThostFtdcInstrumentField* record = const_cast<CThostFtdcInstrumentField*>(findLocked(instrumentId));
  if (record == nullptr) return false;
  // "No value" would reach the margin formulas as the largest double.
  record->LongMarginRatio = longRatio >= kNoRatio ? 0 : longRatio;
  record->ShortMarginRatio = shortRatio >= kNoRatio ? 0 : shortRatio;
  return true;
}

bool data_instrument::getMarginRatios(const char* instrumentId, double& longRatio, double& shortRatio) const {
  longRatio = shortRatio = 0;
  std::lock_guard<std::mutex> lock(mutex_);
  const CThostFtdcInstrumentField* record = findLocked(instrumentId);
  if (record == nullptr) return false;
  longRatio = record->LongMarginRatio;
  shortRatio = record->ShortMarginRatio;
  return true;
}

// False for the product's first instrument, and for its second when that is due in the very next
// month. With months 2410, 2411 and 2501, the first two give false and 2501 gives true. An empty
// book or an unknown instrument gives true.
bool data_instrument::isForwardInstrument(const char* instrumentId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (byKey_.empty()) return true;
  const CThostFtdcInstrumentField* own = findLocked(instrumentId);
  if (own == nullptr) return true;  // no product to be the near month of
  const CThostFtdcInstrumentField* first = nullptr;
  const CThostFtdcInstrumentField* second = nullptr;
  for (const auto& entry : byKey_) {
    const CThostFtdcInstrumentField* r = entry.second;
    if (fieldsEqual(r->ProductID, own->ProductID)) {
      if (first == nullptr) {
        first = r;
      } else {
        second = r;
        break;
      }
    } else if (first != nullptr) {
      break;  // only the first run of the product counts
    }
  }
  if (first != nullptr && fieldEquals(first->InstrumentID, instrumentId)) return false;
  if (second == nullptr || !fieldEquals(second->InstrumentID, instrumentId)) return true;
  if (first->DeliveryYear == second->DeliveryYear) return second->DeliveryMonth != first->DeliveryMonth + 1;
  // Across a year end the next month is January after December: first 2412 and second 2501 give
  // false.
  return !(second->DeliveryMonth == 1 && first->DeliveryMonth == 12);
}

// Returns the first instrument of the product in key order, so "CU2409" comes before "CU2410". An
// empty book gives "", while a null or unknown product gives null, so callers have to handle both.
const char* data_instrument::getProductNearInstrument(const char* productId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (byKey_.empty()) return "";
  if (productId == nullptr) return nullptr;
  for (const auto& entry : byKey_)
    if (fieldEquals(entry.second->ProductID, productId)) return entry.second->InstrumentID;
  return nullptr;
}

// `out` needs room for 9 characters: eight of date and the terminator. It is not written when the
// result is false.
bool data_instrument::getExpireDate(const char* instrumentId, char* out) const {
  if (out == nullptr) return false;
  const CThostFtdcInstrumentField* r = getInstrument(instrumentId);
  if (r == nullptr) return false;
  std::memcpy(out, r->ExpireDate, 8);
  out[8] = '\0';
  return true;
}

bool data_instrument::getExpireMonthStart(const char* instrumentId, char* out) const {
  if (out == nullptr) return false;
  const CThostFtdcInstrumentField* r = getInstrument(instrumentId);
  if (r == nullptr) return false;
  // Keeps year and month and sets the day to 01, so 20241015 becomes 20241001. `out` again needs 9
  // characters.
  std::memcpy(out, r->ExpireDate, 6);
  out[6] = '0';
  out[7] = '1';
  out[8] = '\0';
  return true;
}

char data_instrument::getMaxMarginSideAlgorithm(const char* instrumentId) const {
  const CThostFtdcInstrumentField* r = getInstrument(instrumentId);
  // An unknown instrument gives the zero byte, which differs from the character '0'.
  return r == nullptr ? 0 : r->MaxMarginSideAlgorithm;
}

// Replaces the contents of `out` with the current records in key order. The pointers remain usable
// after the lock is gone, because superseded records are kept.
bool data_instrument::listInstruments(std::vector<const CThostFtdcInstrumentField*>* out) const {
  if (out == nullptr) return false;
  out->clear();
  std::lock_guard<std::mutex> lock(mutex_);
  out->reserve(byKey_.size());
  for (const auto& entry : byKey_) out->push_back(entry.second);
  return true;
}

std::size_t data_instrument::size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Counts distinct instruments; storing one again does not raise it.
  return byKey_.size();
}
