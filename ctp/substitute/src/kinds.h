#pragma once
#include <cstddef>

namespace qbsub {

// What a request kind is: its operation name and the sizes of its request
// and answer records (0 where there is none).
struct KindInfo {
  const char* name;
  std::size_t requestSize;
  std::size_t answerSize;
};

// Null for an unknown kind.
const KindInfo* kindInfo(int kind);
// Size of the record of a push kind, 0 for an unknown push.
std::size_t pushRecordSize(int push);
// True for pushes that belong to an account's private flow.
bool isPrivatePush(int push);

}  // namespace qbsub
