#include "serverlink/tcp_dto_queue.h"

namespace QBLib {

void CQBTcpDtoQueue::push(CQBTcpDataTransferObject* dto) {
  std::lock_guard<std::mutex> lock(mutex_);
  items_.push_back(dto);
}

bool CQBTcpDtoQueue::tryPop(CQBTcpDataTransferObject*& dto) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (items_.empty()) return false;
  dto = items_.front();
  items_.pop_front();
  return true;
}

}  // namespace QBLib
