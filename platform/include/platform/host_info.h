#pragma once
#include <string>

// Identity of the local machine sent at login. Empty text when unavailable.
namespace platform {

// First IPv4 address of the host name, dotted ("192.168.1.7").
std::string localIPv4Address();

// MAC address of the first network card, "%02X-%02X-%02X-%02X-%02X-%02X".
std::string localMacAddress();

}  // namespace platform
