# Source collection for the layers of the library.
#
# Each layer folder (platform, base, foundation, gui, capi) contributes its .cpp files to the one
# shared library PixoriaLib. Headers that live in a folder named "internal" are private; every other
# header of base, foundation, gui and capi is public, installed flat into include/PixoriaLib and
# listed in the umbrella header PixoriaLib.h.

set_property(GLOBAL PROPERTY PIXORIA_LIB_SOURCES "")
set_property(GLOBAL PROPERTY PIXORIA_PUBLIC_HEADERS "")
set_property(GLOBAL PROPERTY PIXORIA_INCLUDE_DIRS "")
set_property(GLOBAL PROPERTY PIXORIA_PRIVATE_INCLUDE_DIRS "")

# pixoria_add_layer(<folder> [PUBLIC_HEADERS])
#   Collects every .cpp below <folder> for the library, and the folders of its headers as include
#   folders. With PUBLIC_HEADERS the headers outside "internal" folders are installed and listed in
#   the umbrella header.
function(pixoria_add_layer folder)
  cmake_parse_arguments(ARG "PUBLIC_HEADERS" "" "" ${ARGN})
  set(root "${CMAKE_CURRENT_SOURCE_DIR}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${root}/*.h")
  set_property(GLOBAL APPEND PROPERTY PIXORIA_LIB_SOURCES ${sources})
  foreach(header IN LISTS headers)
    get_filename_component(dir "${header}" DIRECTORY)
    if(ARG_PUBLIC_HEADERS AND NOT header MATCHES "/internal/")
      set_property(GLOBAL APPEND PROPERTY PIXORIA_PUBLIC_HEADERS "${header}")
      set_property(GLOBAL APPEND PROPERTY PIXORIA_INCLUDE_DIRS "${dir}")
    else()
      set_property(GLOBAL APPEND PROPERTY PIXORIA_PRIVATE_INCLUDE_DIRS "${dir}")
    endif()
  endforeach()
endfunction()
