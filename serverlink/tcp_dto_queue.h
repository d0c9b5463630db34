#pragma once
#include <deque>
#include <mutex>

namespace QBLib {

class CQBTcpDataTransferObject;

// FIFO of DTO pointers shared by the user's threads and the worker. It does
// not own the objects.
class CQBTcpDtoQueue {
 public:
  void push(CQBTcpDataTransferObject* dto);
  bool tryPop(CQBTcpDataTransferObject*& dto);

 private:
  std::mutex mutex_;
  std::deque<CQBTcpDataTransferObject*> items_;
};

}  // namespace QBLib
