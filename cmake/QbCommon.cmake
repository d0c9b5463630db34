# Shared compile settings and the helpers every folder uses.

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wno-unused-parameter)
endif()

if(WIN32)
  # i686: SSE2 doubles so results match the native build; standalone DLLs.
  add_compile_options(-msse2 -mfpmath=sse)
  add_compile_definitions(_WIN32_WINNT=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX)
  set(QB_STATIC_RUNTIME -static -static-libgcc -static-libstdc++)
  add_link_options(${QB_STATIC_RUNTIME})
endif()

if(QB_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QB_FUZZ)
  # Coverage and sanitizers on everything, the library cores the fuzz
  # targets link included: a fuzzer only steers by what is instrumented.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QB_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

find_package(Threads REQUIRED)

# qb_shared_library(NAME): a static core NAME_core (linked by the tests, so
# they share the library's time seam) and the shared library NAME built from
# the whole core. Sources are added to NAME_core with target_sources.
function(qb_shared_library name)
  add_library(${name}_core STATIC)
  target_link_libraries(${name}_core PUBLIC qb_platform)
  add_library(${name} SHARED ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_core>")
  set_target_properties(${name} PROPERTIES PREFIX "")
  if(WIN32)
    target_link_libraries(${name} PRIVATE -Wl,--kill-at)
  endif()
endfunction()

# qb_decorated_exports(TARGET LIST): exports functions under decorated names.
# LIST is a file of lines "DecoratedName plainFunction"; each plainFunction
# is an extern "C" function of TARGET.
function(qb_decorated_exports target list)
  file(STRINGS ${list} lines REGEX "^[^#].* ")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  if(WIN32)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_decorated.def")
    set(text "EXPORTS\n")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "^([^ ]+) +([^ ]+)" _ "${line}")
      string(APPEND text "\"${CMAKE_MATCH_1}\"=${CMAKE_MATCH_2}\n")
    endforeach()
  else()
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_decorated.cpp")
    # A tail jump to the plain function keeps any signature intact (an
    # assembler alias cannot name a symbol of another object).
    set(text "// Generated: ELF entry points of decorated export names ('@' stored as '$').\n#if !defined(__x86_64__) && !defined(__i386__)\n#error decorated exports need an x86 jump thunk\n#endif\n")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "^([^ ]+) +([^ ]+)" _ "${line}")
      string(REPLACE "@" "$" elf "${CMAKE_MATCH_1}")
      string(APPEND text "__asm__(\".text\\n.globl \\\"${elf}\\\"\\n.type \\\"${elf}\\\", @function\\n\\\"${elf}\\\":\\n  jmp ${CMAKE_MATCH_2}\\n\");\n")
    endforeach()
  endif()
  file(GENERATE OUTPUT ${out} CONTENT "${text}")
  target_sources(${target} PRIVATE ${out})
endfunction()

# qb_add_area_folders([EXCEPT name...]): adds every subfolder of the current
# folder that has a CMakeLists.txt, so each area plugs in without edits here.
function(qb_add_area_folders)
  cmake_parse_arguments(A "" "" "EXCEPT" ${ARGN})
  file(GLOB dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir IN LISTS dirs)
    get_filename_component(name ${dir} NAME)
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt AND NOT name IN_LIST A_EXCEPT)
      add_subdirectory(${name})
    endif()
  endforeach()
endfunction()
