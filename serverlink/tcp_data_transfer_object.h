#pragma once
#include "serverlink/velgate_export.h"

namespace QBLib {

// The unit of all socket traffic: a byte range [begin, end) inside a buffer
// of `capacity` bytes that a derived class provides. Received bytes are
// appended at `end`; sent bytes are consumed from `begin`.
class VELGATE_API CQBTcpDataTransferObject {
 public:
  virtual ~CQBTcpDataTransferObject();
  virtual char* head();
  virtual char* tail();
  virtual bool appended(int n);  // false when n exceeds the free space
  virtual bool consumed(int n);  // false when n exceeds size()
  virtual int size();
  virtual int wanted();  // bytes to receive next: the free space
  virtual bool isReadDone();
  virtual bool isWriteDone();
  virtual void reset();

  // capacity - size(): the most a receive may append.
  int freeSpace();

  CQBTcpDataTransferObject(const CQBTcpDataTransferObject&) = delete;
  CQBTcpDataTransferObject& operator=(const CQBTcpDataTransferObject&) = delete;

 protected:
  CQBTcpDataTransferObject();
  CQBTcpDataTransferObject(char* buffer, int capacity);

  char* begin;
  char* end;
  int capacity;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(CQBTcpDataTransferObject) == 16, "vptr, begin, end, capacity");
#endif

}  // namespace QBLib
