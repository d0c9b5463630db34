#pragma once
#include <string>

// Exit codes of terminal_host. Every failure is one line on standard error.
enum HostExit {
  kExitOk = 0,
  kExitUsage = 1,
  kExitNoLibrary = 2,  // a library file or one of its exports is missing
  kExitFailed = 3,     // a refused login, no connection, an answer that never came
};

// Prints "terminal_host: <line>" to standard error and returns `code`.
int failWith(HostExit code, const std::string& line);
