#pragma once
#include "serverlink/tcp_data_transfer_object.h"

// One send or receive call on a DTO, apart from the socket so the framing
// can be driven by any byte source.
namespace velgate {

enum class TransferStep {
  Partial,  // bytes moved, the DTO wants more
  Done,     // the DTO is complete (isReadDone / isWriteDone)
  Failed,   // peer closed, error, or nothing can be moved
};

// Receives once into dto.tail(): asks for wanted() bytes but never more than
// the free space. A wanted() of 0 or less fails without calling recv.
// recv(char* into, int n) returns bytes read, 0 when closed, -1 on error.
template <typename Recv>
TransferStep receiveOnce(QBLib::CQBTcpDataTransferObject& dto, Recv&& recv, int& moved) {
  moved = 0;
  int ask = dto.wanted();
  const int room = dto.freeSpace();
  if (ask > room) ask = room;
  if (ask <= 0) return TransferStep::Failed;
  const int n = recv(dto.tail(), ask);
  if (n <= 0 || n > ask || !dto.appended(n)) return TransferStep::Failed;
  moved = n;
  return dto.isReadDone() ? TransferStep::Done : TransferStep::Partial;
}

// Sends once from dto.head(), then asks the DTO's own isWriteDone. An empty
// DTO is done without a send.
template <typename Send>
TransferStep sendOnce(QBLib::CQBTcpDataTransferObject& dto, Send&& send, int& moved) {
  moved = 0;
  if (dto.size() <= 0) return TransferStep::Done;
  const int n = send(dto.head(), dto.size());
  if (n <= 0 || !dto.consumed(n)) return TransferStep::Failed;
  moved = n;
  return dto.isWriteDone() ? TransferStep::Done : TransferStep::Partial;
}

}  // namespace velgate
