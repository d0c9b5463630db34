#pragma once

namespace velgate {

// Receiver of protocol events from CQBComTcpClient, called on its worker.
// header points at the 31 header bytes, payload at the payload or is null.
class IQBComUserCallback {
 public:
  virtual ~IQBComUserCallback() = default;
  virtual void onConnect(int error, const char* ip, int port) = 0;
  virtual void onRead(const char* header, const char* payload) = 0;
  virtual void onWrite(const char* header, const char* payload) = 0;
  virtual void onDisconnect(int channel) = 0;
};

}  // namespace velgate
