#pragma once
#include <string>

// What the user can change on the command line (see usageText()).
struct HostOptions {
  std::string libraryDir;  // where the libraries are; empty: beside the program
  std::string outDir = "terminal_host_out";
  std::string only;        // "", "chart", "velgate" or "dealbridge"
  // dealbridge
  std::string front = "tcp://127.0.0.1:41205";
  std::string user = "8001";
  std::string password;    // the substitute front takes any
  std::string broker = "9999";
  std::string instrument = "rb2405";
  double price = 3800.0;   // limit price of the example's order
  std::string until;       // last dealbridge stage; empty: the default
  // velgate
  int velgatePort = 0;     // 0: the program's own message server
};

// False with `error` set for an unknown option or a missing value.
bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error);
const char* usageText();
