# Windows resources: version information for every product, and for the
# programs that show windows their manifest (and an icon, when they have one).
#
#   tovaro_resources(TARGET DESCRIPTION text [MANIFEST] [ICON file.ico])
#
# The version comes from its one home, kVersion in core/names.h ("2.13" gives
# 2.13.0.0), read again whenever that file changes.
if(NOT WIN32)
  return()
endif()
enable_language(RC)

set(TOVARO_NAMES_HEADER ${PROJECT_SOURCE_DIR}/core/names.h)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TOVARO_NAMES_HEADER})
file(STRINGS ${TOVARO_NAMES_HEADER} version_line REGEX "kVersion = \"[0-9]+\\.[0-9]+\"")
if(NOT version_line MATCHES "kVersion = \"(([0-9]+)\\.([0-9]+))\"")
  message(FATAL_ERROR "no kVersion = \"N.N\" in ${TOVARO_NAMES_HEADER}")
endif()
set(TOVARO_VERSION ${CMAKE_MATCH_1})
set(TOVARO_VERSION_MAJOR ${CMAKE_MATCH_2})
set(TOVARO_VERSION_MINOR ${CMAKE_MATCH_3})

function(tovaro_resources target)
  cmake_parse_arguments(R "MANIFEST" "DESCRIPTION;ICON" "" ${ARGN})
  get_target_property(type ${target} TYPE)
  set(TOVARO_RESOURCE_NAME ${target})
  set(TOVARO_RESOURCE_DESCRIPTION "${R_DESCRIPTION}")
  set(TOVARO_RESOURCE_EXTRA "")
  if(type STREQUAL "EXECUTABLE")
    set(TOVARO_RESOURCE_FILE ${target}.exe)
    set(TOVARO_RESOURCE_FILETYPE VFT_APP)
  else()
    set(TOVARO_RESOURCE_FILE ${target}.DLL)
    set(TOVARO_RESOURCE_FILETYPE VFT_DLL)
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  if(R_MANIFEST)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/app.manifest.in ${out}.manifest @ONLY)
    # 1 is the manifest a program is started with, 24 the manifest type.
    string(APPEND TOVARO_RESOURCE_EXTRA "1 24 \"${out}.manifest\"\n")
  endif()
  if(R_ICON)
    # The first icon is the one Explorer shows.
    string(APPEND TOVARO_RESOURCE_EXTRA "1 ICON \"${R_ICON}\"\n")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${out}.rc @ONLY)
  target_sources(${target} PRIVATE ${out}.rc)
  set(depends ${R_ICON})
  if(R_MANIFEST)
    list(APPEND depends ${out}.manifest)
  endif()
  set_source_files_properties(${out}.rc PROPERTIES OBJECT_DEPENDS "${depends}")
endfunction()
