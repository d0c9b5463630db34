/*
 * Tracks the filled part of a buffer that a derived class provides. A receive writes at tail() and
 * confirms with appended(), a send reads from head() and confirms with consumed(); both refuse a
 * count that doesn't fit and change nothing. By default a receive is done when the buffer is full.
 */
#include "serverlink/tcp_data_transfer_object.h"

#include <cstring>

namespace QBLib {

CQBTcpDataTransferObject::CQBTcpDataTransferObject() : begin(nullptr), end(nullptr), capacity(0) {}

CQBTcpDataTransferObject::CQBTcpDataTransferObject(char* buffer, int capacity)
    : begin(buffer), end(buffer), capacity(buffer != nullptr && capacity > 0 ? capacity : 0) {}

CQBTcpDataTransferObject::~CQBTcpDataTransferObject() = default;

char* CQBTcpDataTransferObject::head() { return begin; }
char* CQBTcpDataTransferObject::tail() { return end; }

int CQBTcpDataTransferObject::freeSpace() { return capacity - size(); }

bool CQBTcpDataTransferObject::appended(int n) {
  if (n < 0 || n > freeSpace()) return false;
  end += n;
  return true;
}

bool CQBTcpDataTransferObject::consumed(int n) {
  const int have = size();
  if (n < 0 || n > have) return false;
  // The rest slides down, so begin stays put and the space returns to the tail: after 40 of 100
  // bytes, 60 remain at begin. The ranges may overlap, hence memmove.
  if (n > 0) std::memmove(begin, begin + n, static_cast<size_t>(have - n));
  end -= n;
  return true;
}

int CQBTcpDataTransferObject::size() { return static_cast<int>(end - begin); }
int CQBTcpDataTransferObject::wanted() { return freeSpace(); }
bool CQBTcpDataTransferObject::isReadDone() { return wanted() == 0; }
bool CQBTcpDataTransferObject::isWriteDone() { return size() == 0; }
void CQBTcpDataTransferObject::reset() { end = begin; }

}  // namespace QBLib
