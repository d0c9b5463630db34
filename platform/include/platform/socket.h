#pragma once
#include <cstdint>

// IPv4 TCP sockets (Windows Sockets on Windows, POSIX elsewhere). Calls are
// thin and report failures through their results; nothing here throws.
namespace platform {

using SocketHandle = std::intptr_t;
constexpr SocketHandle kInvalidSocket = -1;

// Starts the socket layer once per process (lazily; never from a DLL entry).
bool socketStartup();

// Parses a dotted IPv4 address; host names are not resolved. False for
// anything else (including the broadcast address, as inet_addr does).
bool parseDottedAddress(const char* text, uint32_t& networkOrder);

// Blocking connect to a dotted IPv4 address. kInvalidSocket on failure.
SocketHandle tcpConnect(const char* dottedAddress, uint16_t port);

// Listening socket on a dotted address; port 0 picks a free port, returned
// in *boundPort.
SocketHandle tcpListen(const char* dottedAddress, uint16_t port, uint16_t* boundPort, int backlog = 8);

// Accepts one connection, waiting up to timeoutMs (negative: forever).
SocketHandle tcpAccept(SocketHandle listener, int timeoutMs);

// One send/recv call. Bytes moved, 0 when the peer closed (recv), -1 on error.
// Sending never raises SIGPIPE.
int socketSend(SocketHandle s, const void* data, int size);
int socketRecv(SocketHandle s, void* data, int size);

// Waits up to timeoutMs for readability: 1 readable, 0 time-out, -1 error.
int socketWaitReadable(SocketHandle s, int timeoutMs);
int socketWaitWritable(SocketHandle s, int timeoutMs);

void socketShutdown(SocketHandle s);  // both directions; the handle stays valid
void socketClose(SocketHandle s);     // releases the handle

// Disables Nagle's algorithm (benchmarks and latency tests).
bool socketSetNoDelay(SocketHandle s);

}  // namespace platform
