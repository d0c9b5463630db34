/*
 * Checks the form of the host's IPv4 and MAC texts and lets empty ones pass, so it also runs where
 * an address is not found.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/host_info.h"

TEST(HostInfo, TextsHaveTheirShapeOrAreEmpty) {
  const std::string ip = platform::localIPv4Address();
  if (!ip.empty()) {
    EXPECT_TRUE(std::regex_match(ip, std::regex(R"(\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3})"))) << ip;
  }
  const std::string mac = platform::localMacAddress();
  if (!mac.empty()) {
    EXPECT_TRUE(std::regex_match(mac, std::regex(R"(([0-9A-F]{2}-){5}[0-9A-F]{2})"))) << mac;
  }
}
