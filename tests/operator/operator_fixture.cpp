#include "operator_fixture.h"

#include "gateway/dealbridge_api.h"
#include "platform/fixed_text.h"

namespace callbacktest {

void OperatorTest::SetUp() {
  CallbackTest::SetUp();
  control.qbsub_clear_requests();
}

void OperatorTest::TearDown() {
  // A test that made the destroyer refuse leaves it willing again, so the
  // shutdown destroys the extension before the library goes.
  control.qbsub_set_hub_destroy_result(1);
  control.qbsub_set_hub_available(1);
  CallbackTest::TearDown();
}

int OperatorTest::loginOperator(int mode) {
  const int result = LoginOperator(mode, 2, 3, 4);
  settle();
  return result;
}

std::vector<QbSubRequestRecord> OperatorTest::hubCalls(int slot) {
  std::vector<QbSubRequestRecord> out;
  QbSubRequestRecord r{};
  for (int n = 0; control.qbsub_find_request(QBSUB_HUB_SLOT0 + slot, n, &r) >= 0; ++n) out.push_back(r);
  return out;
}

void OperatorTest::answer(int slot, const void* record, int size, const CThostFtdcRspInfoField* rspInfo,
                          int requestId, bool isLast, int value) {
  ASSERT_EQ(control.qbsub_ext_push(0, nullptr, slot, record, size, value, rspInfo, requestId, isLast ? 1 : 0), 0);
  settle();
}

CThostFtdcRspInfoField OperatorTest::error(int id, const char* text) {
  CThostFtdcRspInfoField e{};
  e.ErrorID = id;
  platform::copyText(e.ErrorMsg, text);
  return e;
}

}  // namespace callbacktest
