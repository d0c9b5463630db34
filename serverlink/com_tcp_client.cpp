/*
 * Runs the message protocol as callbacks on the TCP client's worker. A successful connect queues
 * one receive message; onRead hands it to the sink when complete and queues the same object again,
 * while an error frees it and the next connect makes a new one. Inactivity timeouts send
 * heartbeats until the silence lasts too long, then force a reconnect.
 */
#include "serverlink/com_tcp_client.h"

#include <cstdio>

#include "platform/time.h"
#include "serverlink/com_api_dto.h"

namespace velgate {
namespace {
constexpr int kKeepAliveSeconds = 30;
constexpr int kReconnectMs = 1000;
}  // namespace

const char kIdleDropNotice[] = "\xC1\xB4\xBD\xD3\xB3\xAC\xCA\xB1 \xB6\xCF\xBF\xAA\xC1\xB4\xBD\xD3\n";

// The client's worker starts before sink is set, but it makes no callback until connect() is
// called, so sink is ready by then.
CQBComTcpClient::CQBComTcpClient(IQBComUserCallback* s) : lastMessageTime(0), client(*this), sink(s) {}

CQBComTcpClient::~CQBComTcpClient() {
  client.stop();
  client.close();
  client.join();
}

void CQBComTcpClient::onConnect(int channel, int error, const char* ip, int port) {
  lastMessageTime = platform::wallSeconds();
  if (sink != nullptr) sink->onConnect(error, ip, port);
  if (error == 0) client.read(new CQBComApiDto());
}

void CQBComTcpClient::onRead(int channel, int error, QBLib::CQBTcpDataTransferObject* dto) {
  lastMessageTime = platform::wallSeconds();
  // Only our own messages are ever queued on this client.
  auto* message = static_cast<CQBComApiDto*>(dto);
  if (error != 0 || message == nullptr || !message->isComplete()) {
    delete message;
    return;
  }
  writeLe32(message->head() + kComChannelOffset, channel);
  // The sink gets pointers into the message, good only during the call because the buffer is
  // reused right after.
  if (sink != nullptr) sink->onRead(message->head(), message->payload());
  message->reset();
  client.read(message);
}

void CQBComTcpClient::onWrite(int channel, int error, QBLib::CQBTcpDataTransferObject* dto) {
  auto* message = static_cast<CQBComApiDto*>(dto);
  if (error != 0 && message != nullptr && message->size() >= kComHeaderSize) {
    writeLe32(message->head() + kComChannelOffset, channel);
    if (sink != nullptr) sink->onWrite(message->head(), message->payload());
  }
  delete message;
}

void CQBComTcpClient::onDisconnect(int channel, int error) {
  if (sink != nullptr) sink->onDisconnect(channel);
}

void CQBComTcpClient::onTimeOut(int channel) {
  // Sending heartbeats doesn't touch lastMessageTime, so 30 s of silence still brings a heartbeat
  // and 31 s drops the link.
  const int64_t silent = platform::wallSeconds() - lastMessageTime.load();
  if (silent <= kKeepAliveSeconds) {
    heartbeat();
    return;
  }
  // close() clears the reconnect flags, so connect() has to come after it.
  client.close();
  client.connect(kReconnectMs);
  std::fputs(kIdleDropNotice, stdout);
  std::fflush(stdout);
}

void CQBComTcpClient::heartbeat() {
  client.write(new CQBComApiDto(makeComHeader(kComTypeHeartbeat, 0, platform::wallSeconds())));
}

}  // namespace velgate
