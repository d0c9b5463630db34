#pragma once
// Names for a test's own folder under the temp folder. Suites of several
// builds and worktrees run at once on one machine, so a fixed name would be
// shared: the name holds the process id and a counter of the process.
#include <filesystem>
#include <string>

namespace qbtest {

// "<temp>/<tag>_<pid>_<n>", not yet created; the caller removes it.
std::filesystem::path uniqueTempFolder(const std::string& tag);

}  // namespace qbtest
