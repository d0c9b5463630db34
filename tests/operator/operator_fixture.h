#pragma once
// An operator logged in through the exports against the substitute's
// extension, with the hub's recorded calls at hand.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "callback_fixture.h"

namespace callbacktest {

// A packed record written out field by field at its offsets.
class RecordBytes {
 public:
  explicit RecordBytes(std::size_t size) : bytes_(size, 0) {}
  RecordBytes& text(std::size_t offset, std::size_t width, const char* s) {
    std::memcpy(&bytes_[offset], s, std::min(width, std::strlen(s)));
    return *this;
  }
  RecordBytes& byte(std::size_t offset, char c) {
    bytes_[offset] = static_cast<unsigned char>(c);
    return *this;
  }
  RecordBytes& int32(std::size_t offset, std::int32_t v) {
    std::memcpy(&bytes_[offset], &v, sizeof v);
    return *this;
  }
  RecordBytes& float64(std::size_t offset, double v) {
    std::memcpy(&bytes_[offset], &v, sizeof v);
    return *this;
  }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
};

class OperatorTest : public CallbackTest {
 public:
  void SetUp() override;
  void TearDown() override;

  // The operator's login through the export; its answer delivered.
  int loginOperator(int mode = '0');
  // Recorded calls of hub slot `slot` (destroyer: slot 24).
  std::vector<QbSubRequestRecord> hubCalls(int slot);
  std::vector<unsigned char> recordOf(const QbSubRequestRecord& r) const {
    return std::vector<unsigned char>(r.record, r.record + r.size);
  }
  std::string textOf(const QbSubRequestRecord& r) const { return reinterpret_cast<const char*>(r.record); }
  // Calls slot `slot` of the operator session's answer interface.
  void answer(int slot, const void* record, int size, const CThostFtdcRspInfoField* rspInfo = nullptr,
              int requestId = 0, bool isLast = true, int value = 0);
  static CThostFtdcRspInfoField error(int id, const char* text);
};

}  // namespace callbacktest
