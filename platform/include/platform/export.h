#pragma once
// Export markers for the three shared libraries.
//
// QB_EXPORT puts a symbol in the library's export table under its plain
// name. Decorated C++ names ("?Create@X@@SAPAV1@PBD@Z") cannot be spelt in
// C++; a library lists them with qb_decorated_exports() in CMake, which
// aliases them to plain extern "C" functions (a .def file on Windows; on ELF,
// where the linker reads '@' as a symbol version, each '@' is stored as '$'
// and DynamicLibrary::symbol looks the name up the same way).

#if defined(_WIN32)
#define QB_EXPORT __declspec(dllexport)
#define QB_IMPORT __declspec(dllimport)
#else
#define QB_EXPORT __attribute__((visibility("default")))
#define QB_IMPORT
#endif
