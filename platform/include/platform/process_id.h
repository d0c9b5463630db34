#pragma once
// The calling process's id: for names that must differ between processes
// running at the same time.
namespace platform {

unsigned long processId();

}  // namespace platform
