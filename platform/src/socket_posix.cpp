#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/socket.h"

namespace platform {
namespace {

int waitFor(SocketHandle s, short events, int timeoutMs) {
  if (s == kInvalidSocket) return -1;
  pollfd p{static_cast<int>(s), events, 0};
  int r;
  do {
    r = ::poll(&p, 1, timeoutMs);
  } while (r < 0 && errno == EINTR);
  if (r < 0) return -1;
  if (r == 0) return 0;
  if (p.revents & POLLNVAL) return -1;
  return 1;  // readable, writable, or an error/hang-up the next call reports
}

}  // namespace

bool socketStartup() { return true; }

bool parseDottedAddress(const char* text, uint32_t& networkOrder) {
  if (text == nullptr) return false;
  in_addr_t a = ::inet_addr(text);
  if (a == INADDR_NONE) return false;
  networkOrder = a;
  return true;
}

SocketHandle tcpConnect(const char* dottedAddress, uint16_t port) {
  uint32_t addr;
  if (!parseDottedAddress(dottedAddress, addr)) return kInvalidSocket;
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return kInvalidSocket;
  ::fcntl(s, F_SETFD, FD_CLOEXEC);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(port);
  sa.sin_addr.s_addr = addr;
  int r;
  do {
    r = ::connect(s, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
  } while (r < 0 && errno == EINTR);
  if (r < 0) {
    ::close(s);
    return kInvalidSocket;
  }
  return s;
}

SocketHandle tcpListen(const char* dottedAddress, uint16_t port, uint16_t* boundPort, int backlog) {
  uint32_t addr;
  if (!parseDottedAddress(dottedAddress, addr)) return kInvalidSocket;
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return kInvalidSocket;
  ::fcntl(s, F_SETFD, FD_CLOEXEC);
  int one = 1;
  ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(port);
  sa.sin_addr.s_addr = addr;
  if (::bind(s, reinterpret_cast<sockaddr*>(&sa), sizeof sa) < 0 || ::listen(s, backlog) < 0) {
    ::close(s);
    return kInvalidSocket;
  }
  if (boundPort != nullptr) {
    socklen_t len = sizeof sa;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&sa), &len);
    *boundPort = ntohs(sa.sin_port);
  }
  return s;
}

SocketHandle tcpAccept(SocketHandle listener, int timeoutMs) {
  if (waitFor(listener, POLLIN, timeoutMs) != 1) return kInvalidSocket;
  int s = ::accept(static_cast<int>(listener), nullptr, nullptr);
  if (s < 0) return kInvalidSocket;
  ::fcntl(s, F_SETFD, FD_CLOEXEC);
  return s;
}

int socketSend(SocketHandle s, const void* data, int size) {
  if (s == kInvalidSocket || size < 0) return -1;
  ssize_t r;
  do {
    r = ::send(static_cast<int>(s), data, static_cast<size_t>(size), MSG_NOSIGNAL);
  } while (r < 0 && errno == EINTR);
  return r < 0 ? -1 : static_cast<int>(r);
}

int socketRecv(SocketHandle s, void* data, int size) {
  if (s == kInvalidSocket || size <= 0) return -1;
  ssize_t r;
  do {
    r = ::recv(static_cast<int>(s), data, static_cast<size_t>(size), 0);
  } while (r < 0 && errno == EINTR);
  return r < 0 ? -1 : static_cast<int>(r);
}

int socketWaitReadable(SocketHandle s, int timeoutMs) { return waitFor(s, POLLIN, timeoutMs); }
int socketWaitWritable(SocketHandle s, int timeoutMs) { return waitFor(s, POLLOUT, timeoutMs); }

void socketShutdown(SocketHandle s) {
  if (s != kInvalidSocket) ::shutdown(static_cast<int>(s), SHUT_RDWR);
}

void socketClose(SocketHandle s) {
  if (s != kInvalidSocket) ::close(static_cast<int>(s));
}

bool socketSetNoDelay(SocketHandle s) {
  int one = 1;
  return s != kInvalidSocket && ::setsockopt(static_cast<int>(s), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) == 0;
}

}  // namespace platform
