// terminal_host: a console host that uses the three libraries as the
// terminal does and shows a session of each end to end.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "chart_section.h"
#include "dealbridge_section.h"
#include "host_exit.h"
#include "host_options.h"
#include "velgate_section.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  HostOptions options;
  std::string error;
  if (!parseHostOptions(argc, argv, options, error)) {
    std::fputs(usageText(), stderr);
    return failWith(kExitUsage, error);
  }
  // dealbridge writes its daily log under the working directory's Log/
  // folder, which must exist: the program works in its output folder.
  std::error_code ec;
  if (!options.libraryDir.empty()) options.libraryDir = fs::absolute(options.libraryDir, ec).string();
  const fs::path out = fs::absolute(options.outDir, ec).lexically_normal();
  fs::create_directories(out / "Log", ec);
  fs::current_path(out, ec);
  if (ec) return failWith(kExitFailed, "cannot work in " + out.string() + ": " + ec.message());
  options.outDir = out.string();

  struct Section {
    const char* name;
    int (*run)(const HostOptions&);
  };
  const Section sections[] = {
      {"chart", runChartSection}, {"velgate", runVelgateSection}, {"dealbridge", runDealbridgeSection}};
  for (const Section& s : sections) {
    if (!options.only.empty() && options.only != s.name) continue;
    const int code = s.run(options);
    if (code != kExitOk) return code;
  }
  std::printf("terminal_host: done\n");
  return kExitOk;
}
