/*
 * Forwards calls to CQBTcpClientImpl, which keeps threads and sockets out of the public header.
 * Null DTOs stop here, because the worker takes a null for an empty queue.
 */
#include "serverlink/tcp_client.h"

#include "serverlink/tcp_client_impl.h"

namespace QBLib {

CQBTcpClient::CQBTcpClient(IQBTcpUserCallback& callback) : impl_(new CQBTcpClientImpl(callback)) {}
// Defined where CQBTcpClientImpl is a complete type, which unique_ptr needs to delete it.
CQBTcpClient::~CQBTcpClient() = default;

void CQBTcpClient::host(const char* ip, int port) { impl_->host(ip, port); }
void CQBTcpClient::clear() { impl_->clear(); }
void CQBTcpClient::connect(int ms) { impl_->connect(ms); }
void CQBTcpClient::write(CQBTcpDataTransferObject* dto) {
  if (dto != nullptr) impl_->write(dto);
}
void CQBTcpClient::read(CQBTcpDataTransferObject* dto) {
  if (dto != nullptr) impl_->read(dto);
}
void CQBTcpClient::timeOut(int seconds, TimeOutType type) { impl_->timeOut(seconds, type); }
bool CQBTcpClient::connected() { return impl_->connected(); }
void CQBTcpClient::close() { impl_->close(); }
void CQBTcpClient::stop() { impl_->stop(); }
void CQBTcpClient::join() { impl_->join(); }

}  // namespace QBLib
