#include <winsock2.h>
#include <windows.h>
#include <nb30.h>

#include <cstdio>
#include <cstring>

#include "platform/host_info.h"
#include "platform/socket.h"

namespace platform {

std::string localIPv4Address() {
  if (!socketStartup()) return {};
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  hostent* host = ::gethostbyname(name);
  if (host == nullptr || host->h_addrtype != AF_INET || host->h_addr_list == nullptr || host->h_addr_list[0] == nullptr)
    return {};
  in_addr a;
  std::memcpy(&a, host->h_addr_list[0], sizeof a);
  const char* text = ::inet_ntoa(a);
  return text != nullptr ? std::string(text) : std::string();
}

std::string localMacAddress() {
  // NetBIOS: every LAN adapter is reset, and the status of the first one
  // gives the address; a failed reset of the last adapter gives none.
  LANA_ENUM lanas{};
  NCB ncb{};
  ncb.ncb_command = NCBENUM;
  ncb.ncb_buffer = reinterpret_cast<UCHAR*>(&lanas);
  ncb.ncb_length = sizeof lanas;
  if (::Netbios(&ncb) != NRC_GOODRET || lanas.length == 0) return {};
  const UCHAR lana = lanas.lana[0];

  UCHAR reset = NRC_GOODRET;
  for (UCHAR i = 0; i < lanas.length && i < MAX_LANA; ++i) {
    std::memset(&ncb, 0, sizeof ncb);
    ncb.ncb_command = NCBRESET;
    ncb.ncb_lana_num = lanas.lana[i];
    reset = ::Netbios(&ncb);
  }
  if (reset != NRC_GOODRET) return {};

  struct {
    ADAPTER_STATUS status;
    NAME_BUFFER names[30];
  } adapter{};
  std::memset(&ncb, 0, sizeof ncb);
  ncb.ncb_command = NCBASTAT;
  ncb.ncb_lana_num = lana;
  std::memcpy(ncb.ncb_callname, "*               ", NCBNAMSZ);
  ncb.ncb_buffer = reinterpret_cast<UCHAR*>(&adapter);
  ncb.ncb_length = sizeof adapter;
  if (::Netbios(&ncb) != NRC_GOODRET) return {};
  const UCHAR* m = adapter.status.adapter_address;
  char text[18];
  std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
  return text;
}

}  // namespace platform
