#pragma once

namespace QBLib {

class CQBTcpDataTransferObject;

// Events of a CQBTcpClient, all called on its worker thread. channel is
// always 0; error is 0 for success and -1 for failure. A DTO handed to
// onRead or onWrite belongs to the callback from then on.
class IQBTcpUserCallback {
 public:
  virtual ~IQBTcpUserCallback() = default;
  virtual void onConnect(int channel, int error, const char* ip, int port) = 0;
  virtual void onRead(int channel, int error, CQBTcpDataTransferObject* dto) = 0;
  virtual void onWrite(int channel, int error, CQBTcpDataTransferObject* dto) = 0;
  virtual void onDisconnect(int channel, int error) = 0;
  virtual void onTimeOut(int channel) {}
};

}  // namespace QBLib
