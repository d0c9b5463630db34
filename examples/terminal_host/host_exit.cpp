#include "host_exit.h"

#include <cstdio>

int failWith(HostExit code, const std::string& line) {
  std::fflush(stdout);
  std::fprintf(stderr, "terminal_host: %s\n", line.c_str());
  std::fflush(stderr);
  return code;
}
