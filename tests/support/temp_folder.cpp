/*
 * Only builds the path; the atomic counter keeps names distinct between threads of one process,
 * starting at 1.
 */
#include "temp_folder.h"

#include <atomic>

#include "platform/process_id.h"

namespace qbtest {

std::filesystem::path uniqueTempFolder(const std::string& tag) {
  static std::atomic<unsigned> counter{0};
  return std::filesystem::temp_directory_path() /
         (tag + "_" + std::to_string(platform::processId()) + "_" + std::to_string(++counter));
}

}  // namespace qbtest
