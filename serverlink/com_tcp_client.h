#pragma once
#include <atomic>
#include <cstdint>

#include "serverlink/com_user_callback.h"
#include "serverlink/tcp_client.h"

namespace velgate {

// The message-server protocol on top of CQBTcpClient: keeps one receiving
// message queued, hands complete messages to the sink, and keeps the link
// alive (a heartbeat after 15 s without received bytes, a drop and
// reconnect after more than 30 s without a message).
class CQBComTcpClient : public QBLib::IQBTcpUserCallback {
 public:
  explicit CQBComTcpClient(IQBComUserCallback* sink);
  // Stops and joins the worker before anything it calls is gone.
  ~CQBComTcpClient() override;
  CQBComTcpClient(const CQBComTcpClient&) = delete;
  CQBComTcpClient& operator=(const CQBComTcpClient&) = delete;

  void onConnect(int channel, int error, const char* ip, int port) override;
  void onRead(int channel, int error, QBLib::CQBTcpDataTransferObject* dto) override;
  void onWrite(int channel, int error, QBLib::CQBTcpDataTransferObject* dto) override;
  void onDisconnect(int channel, int error) override;
  void onTimeOut(int channel) override;
  virtual void heartbeat();

  QBLib::CQBTcpClient& tcp() { return client; }

 private:
  std::atomic<int64_t> lastMessageTime;
  QBLib::CQBTcpClient client;
  IQBComUserCallback* sink;
};

// Written to standard output when an idle link is dropped: GBK for
// "链接超时 断开链接" and a line feed.
extern const char kIdleDropNotice[];

}  // namespace velgate
