#include "host_options.h"

#include <cstdlib>
#include <cstring>

const char* usageText() {
  return "usage: terminal_host [--lib-dir DIR] [--out DIR] [--only chart|velgate|dealbridge]\n"
         "                     [--front ADDR] [--user ID] [--password TEXT] [--broker ID]\n"
         "                     [--instrument ID] [--price P] [--until login|chain|subscribe|order|fill]\n"
         "                     [--velgate-port PORT]\n";
}

bool parseHostOptions(int argc, char** argv, HostOptions& o, std::string& error) {
  struct TextOption {
    const char* name;
    std::string* value;
  };
  const TextOption texts[] = {{"--lib-dir", &o.libraryDir}, {"--out", &o.outDir},       {"--only", &o.only},
                              {"--front", &o.front},        {"--user", &o.user},        {"--password", &o.password},
                              {"--broker", &o.broker},      {"--instrument", &o.instrument}, {"--until", &o.until}};
  for (int i = 1; i < argc; ++i) {
    const char* name = argv[i];
    if (i + 1 >= argc) {
      error = std::string("missing value after ") + name;
      return false;
    }
    const char* value = argv[++i];
    bool known = false;
    for (const TextOption& t : texts)
      if (std::strcmp(name, t.name) == 0) {
        *t.value = value;
        known = true;
      }
    char* end = nullptr;
    if (std::strcmp(name, "--price") == 0) {
      o.price = std::strtod(value, &end);
      known = end != value && *end == '\0';
    } else if (std::strcmp(name, "--velgate-port") == 0) {
      long port = std::strtol(value, &end, 10);
      known = end != value && *end == '\0' && port > 0 && port < 65536;
      o.velgatePort = static_cast<int>(port);
    }
    if (!known) {
      error = std::string("bad option ") + name + " " + value;
      return false;
    }
  }
  if (!o.only.empty() && o.only != "chart" && o.only != "velgate" && o.only != "dealbridge") {
    error = "--only takes chart, velgate or dealbridge";
    return false;
  }
  return true;
}
