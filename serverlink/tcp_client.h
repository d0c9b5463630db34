#pragma once
#include <memory>

#include "serverlink/tcp_data_transfer_object.h"
#include "serverlink/tcp_user_callback.h"
#include "serverlink/velgate_export.h"

namespace QBLib {

class CQBTcpClientImpl;

// A protocol-free TCP client: one connection to the first reachable address
// of a list, one worker thread that does all socket work and reports every
// event through the callback, automatic reconnection and an inactivity clock.
class VELGATE_API CQBTcpClient {
 public:
  // Which traffic refreshes the inactivity clock.
  enum TimeOutType { ReadTimeOut = 0, WriteTimeOut = 1, ReadWriteTimeOut = 2 };

  // Starts the worker at once; it idles until connect().
  explicit CQBTcpClient(IQBTcpUserCallback& callback);
  // Stops and joins the worker; DTOs still queued are freed.
  virtual ~CQBTcpClient();
  CQBTcpClient(const CQBTcpClient&) = delete;
  CQBTcpClient& operator=(const CQBTcpClient&) = delete;

  void host(const char* ip, int port);  // dotted IPv4 text; names never resolve
  void clear();
  // ms > 0: reconnect every ms while the link is down; else one cycle.
  void connect(int ms);
  void write(CQBTcpDataTransferObject* dto);
  void read(CQBTcpDataTransferObject* dto);
  void timeOut(int seconds, TimeOutType type);
  bool connected();
  // Stops reconnecting and drops the link; the worker reports onDisconnect.
  void close();
  void stop();
  void join();

 private:
  std::unique_ptr<CQBTcpClientImpl> impl_;
};

}  // namespace QBLib
