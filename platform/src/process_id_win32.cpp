#include "platform/process_id.h"

#include <windows.h>

namespace platform {

unsigned long processId() { return static_cast<unsigned long>(::GetCurrentProcessId()); }

}  // namespace platform
