#include <winsock2.h>
#include <ws2tcpip.h>

#include <mutex>

#include "platform/socket.h"

namespace platform {
namespace {

SOCKET raw(SocketHandle s) { return static_cast<SOCKET>(s); }

int waitFor(SocketHandle s, bool read, int timeoutMs) {
  if (s == kInvalidSocket) return -1;
  fd_set set;
  FD_ZERO(&set);
  FD_SET(raw(s), &set);
  timeval tv{};
  timeval* ptv = nullptr;
  if (timeoutMs >= 0) {
    tv.tv_sec = timeoutMs / 1000;
    tv.tv_usec = (timeoutMs % 1000) * 1000;
    ptv = &tv;
  }
  // Out-of-band data shows in the exception set; counting it as readable
  // would make the next recv block, so only writability waits watch it.
  fd_set err;
  FD_ZERO(&err);
  FD_SET(raw(s), &err);
  int r = ::select(0, read ? &set : nullptr, read ? nullptr : &set, read ? nullptr : &err, ptv);
  if (r == SOCKET_ERROR) return -1;
  return r > 0 ? 1 : 0;
}

}  // namespace

bool socketStartup() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    WSADATA data;
    ok = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
  });
  return ok;
}

bool parseDottedAddress(const char* text, uint32_t& networkOrder) {
  if (text == nullptr) return false;
  unsigned long a = ::inet_addr(text);
  if (a == INADDR_NONE) return false;
  networkOrder = static_cast<uint32_t>(a);
  return true;
}

SocketHandle tcpConnect(const char* dottedAddress, uint16_t port) {
  uint32_t addr;
  if (!socketStartup() || !parseDottedAddress(dottedAddress, addr)) return kInvalidSocket;
  SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return kInvalidSocket;
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(port);
  sa.sin_addr.s_addr = addr;
  if (::connect(s, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == SOCKET_ERROR) {
    ::closesocket(s);
    return kInvalidSocket;
  }
  return static_cast<SocketHandle>(s);
}

SocketHandle tcpListen(const char* dottedAddress, uint16_t port, uint16_t* boundPort, int backlog) {
  uint32_t addr;
  if (!socketStartup() || !parseDottedAddress(dottedAddress, addr)) return kInvalidSocket;
  SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return kInvalidSocket;
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(port);
  sa.sin_addr.s_addr = addr;
  if (::bind(s, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == SOCKET_ERROR || ::listen(s, backlog) == SOCKET_ERROR) {
    ::closesocket(s);
    return kInvalidSocket;
  }
  if (boundPort != nullptr) {
    int len = sizeof sa;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&sa), &len);
    *boundPort = ntohs(sa.sin_port);
  }
  return static_cast<SocketHandle>(s);
}

SocketHandle tcpAccept(SocketHandle listener, int timeoutMs) {
  if (waitFor(listener, true, timeoutMs) != 1) return kInvalidSocket;
  SOCKET s = ::accept(raw(listener), nullptr, nullptr);
  return s == INVALID_SOCKET ? kInvalidSocket : static_cast<SocketHandle>(s);
}

int socketSend(SocketHandle s, const void* data, int size) {
  if (s == kInvalidSocket || size < 0) return -1;
  int r = ::send(raw(s), static_cast<const char*>(data), size, 0);
  return r == SOCKET_ERROR ? -1 : r;
}

int socketRecv(SocketHandle s, void* data, int size) {
  if (s == kInvalidSocket || size <= 0) return -1;
  int r = ::recv(raw(s), static_cast<char*>(data), size, 0);
  return r == SOCKET_ERROR ? -1 : r;
}

int socketWaitReadable(SocketHandle s, int timeoutMs) { return waitFor(s, true, timeoutMs); }
int socketWaitWritable(SocketHandle s, int timeoutMs) { return waitFor(s, false, timeoutMs); }

void socketShutdown(SocketHandle s) {
  if (s != kInvalidSocket) ::shutdown(raw(s), SD_BOTH);
}

void socketClose(SocketHandle s) {
  if (s != kInvalidSocket) ::closesocket(raw(s));
}

bool socketSetNoDelay(SocketHandle s) {
  BOOL one = TRUE;
  return s != kInvalidSocket &&
         ::setsockopt(raw(s), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one) == 0;
}

}  // namespace platform
