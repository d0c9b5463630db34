#include <arpa/inet.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/fixed_text.h"
#include "platform/host_info.h"

namespace platform {

std::string localIPv4Address() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* list = nullptr;
  if (::getaddrinfo(name, nullptr, &hints, &list) != 0 || list == nullptr) return {};
  char text[INET_ADDRSTRLEN] = {};
  const auto* sa = reinterpret_cast<const sockaddr_in*>(list->ai_addr);
  const char* ok = ::inet_ntop(AF_INET, &sa->sin_addr, text, sizeof text);
  ::freeaddrinfo(list);
  return ok != nullptr ? std::string(text) : std::string();
}

std::string localMacAddress() {
  std::string result;
  struct if_nameindex* names = ::if_nameindex();
  if (names == nullptr) return result;
  int s = ::socket(AF_INET, SOCK_DGRAM, 0);
  for (struct if_nameindex* it = names; s >= 0 && it->if_index != 0 && it->if_name != nullptr; ++it) {
    ifreq req{};
    platform::copyText(req.ifr_name, it->if_name);
    if (::ioctl(s, SIOCGIFFLAGS, &req) != 0 || (req.ifr_flags & IFF_LOOPBACK)) continue;
    if (::ioctl(s, SIOCGIFHWADDR, &req) != 0) continue;
    const auto* m = reinterpret_cast<const unsigned char*>(req.ifr_hwaddr.sa_data);
    if ((m[0] | m[1] | m[2] | m[3] | m[4] | m[5]) == 0) continue;
    char text[18];
    std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
    result = text;
    break;
  }
  if (s >= 0) ::close(s);
  ::if_freenameindex(names);
  return result;
}

}  // namespace platform
