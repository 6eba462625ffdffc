# Settings shared by every target of every tree.

# Sources are UTF-8; narrow literals reach the programs as Shift-JIS bytes,
# because that is the code page of the Windows the programs serve.
# Clang (the fuzz tree only) knows no execution charset but UTF-8, so its
# literals stay UTF-8 there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-finput-charset=UTF-8 -fexec-charset=CP932)
endif()
add_compile_options(-Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 warns about overlapping copies inside std::string assignments that
  # cannot overlap (seen with the i686 compiler at -O3): a false alarm.
  add_compile_options(-Wno-restrict)
endif()
if(WIN32)
  # GetProcAddress hands back a generic FARPROC that is cast to the real type.
  add_compile_options(-Wno-cast-function-type)
endif()

# One include root: every include names its folder ("core/session_state.h").
include_directories(${PROJECT_SOURCE_DIR})

if(WIN32)
  # Everything linked statically: no MinGW runtime DLL has to travel along.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
endif()

# A DLL whose stdcall entry points are exported under their plain names.
function(tovaro_stdcall_dll target)
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".DLL")
  target_link_options(${target} PRIVATE -Wl,--kill-at)
endfunction()

# A Windows GUI program (no console window).
function(tovaro_gui_program target)
  target_link_options(${target} PRIVATE -mwindows)
endfunction()
