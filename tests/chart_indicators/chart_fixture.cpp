#include "chart_fixture.h"

namespace indtest {

std::vector<Request>& Requests() {
  static std::vector<Request> requests;
  return requests;
}

void RecordRequest(const char* code, int unit, int64_t time, int count, int direction) {
  Requests().push_back(Request{code ? code : "", unit, time, count, direction});
}

}  // namespace indtest
