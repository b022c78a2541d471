# The layers of the library.
#
# Each layer is an object library (PixoriaLayer_<name>) compiled with the include folders of its own
# headers and of the layers it USES, and nothing else, so that an include of a higher layer's header
# does not compile. lib/CMakeLists.txt links every layer's objects into the one shared library
# PixoriaLib. Headers in a folder named "internal" are visible only inside their own layer; the other
# headers are visible to the layers above. With INSTALL_HEADERS a layer's visible headers are also
# installed flat into include/PixoriaLib and listed in the umbrella header PixoriaLib.h; INSTALL_FOLDERS
# installs only the visible headers of the folders it names; UMBRELLA lists the installed headers in an
# umbrella header of that name instead, which PixoriaLib.h includes.

set_property(GLOBAL PROPERTY PIXORIA_LAYERS "")
set_property(GLOBAL PROPERTY PIXORIA_LIB_SOURCES "")
set_property(GLOBAL PROPERTY PIXORIA_PUBLIC_HEADERS "")
set_property(GLOBAL PROPERTY PIXORIA_INCLUDE_DIRS "")
set_property(GLOBAL PROPERTY PIXORIA_PRIVATE_INCLUDE_DIRS "")
set_property(GLOBAL PROPERTY PIXORIA_UMBRELLAS "")

# Generated headers the layers may include (the library's version note).
set(PIXORIA_GENERATED_INCLUDE_DIR "${PROJECT_BINARY_DIR}/lib/include")

# pixoria_add_layer(<name> FOLDERS <folder>... [USES <layer>...] [LIBRARIES <target>...]
#                   [INSTALL_HEADERS | INSTALL_FOLDERS <folder>...] [UMBRELLA <header name>])
#   <folder>s are relative to the calling CMakeLists.txt; every .cpp below them belongs to the layer.
#   USES names the lower layers whose visible headers this layer includes (not transitive: list each).
#   LIBRARIES are the outside libraries its adapter files use.
function(pixoria_add_layer name)
  cmake_parse_arguments(ARG "INSTALL_HEADERS" "UMBRELLA" "FOLDERS;USES;LIBRARIES;INSTALL_FOLDERS" ${ARGN})
  set(sources "")
  set(headers "")
  foreach(folder IN LISTS ARG_FOLDERS)
    set(root "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    if(folder STREQUAL ".")
      set(root "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${root}/*.cpp")
    file(GLOB_RECURSE folder_headers CONFIGURE_DEPENDS "${root}/*.h")
    list(APPEND sources ${folder_sources})
    list(APPEND headers ${folder_headers})
  endforeach()

  set(visible_dirs "")
  set(internal_dirs "")
  set(visible_headers "")
  foreach(header IN LISTS headers)
    get_filename_component(dir "${header}" DIRECTORY)
    if(header MATCHES "/internal/")
      list(APPEND internal_dirs "${dir}")
    else()
      list(APPEND visible_dirs "${dir}")
      list(APPEND visible_headers "${header}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES visible_dirs)
  list(REMOVE_DUPLICATES internal_dirs)

  set(target PixoriaLayer_${name})
  if(NOT sources)
    # A layer without sources yet still gives its headers to the layers above.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${visible_dirs})
    foreach(lower IN LISTS ARG_USES)
      target_link_libraries(${target} INTERFACE PixoriaLayer_${lower})
    endforeach()
  else()
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target}
      PUBLIC ${visible_dirs}
      PRIVATE ${internal_dirs} "${PIXORIA_GENERATED_INCLUDE_DIR}")
    target_compile_definitions(${target} PRIVATE PIXORIALIB_BUILDING=1)
    target_link_libraries(${target} PRIVATE pixoria_compile_options ${ARG_LIBRARIES})
    # Only the lower layers' visible headers: their include folders, not their outside libraries.
    foreach(lower IN LISTS ARG_USES)
      target_include_directories(${target} PRIVATE
        $<TARGET_PROPERTY:PixoriaLayer_${lower},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
  endif()

  set_property(GLOBAL APPEND PROPERTY PIXORIA_LAYERS ${name})
  set_property(GLOBAL PROPERTY PIXORIA_LAYER_${name}_VISIBLE_DIRS ${visible_dirs})
  set_property(GLOBAL PROPERTY PIXORIA_LAYER_${name}_USES ${ARG_USES})
  set_property(GLOBAL APPEND PROPERTY PIXORIA_LIB_SOURCES ${sources})
  # The installed headers: every visible one, or those below the folders INSTALL_FOLDERS names.
  set(installed_headers "")
  if(ARG_INSTALL_HEADERS)
    set(installed_headers ${visible_headers})
  endif()
  foreach(folder IN LISTS ARG_INSTALL_FOLDERS)
    foreach(header IN LISTS visible_headers)
      if(header MATCHES "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
        list(APPEND installed_headers "${header}")
      endif()
    endforeach()
  endforeach()
  set(installed_dirs "")
  foreach(header IN LISTS installed_headers)
    get_filename_component(dir "${header}" DIRECTORY)
    list(APPEND installed_dirs "${dir}")
  endforeach()
  list(REMOVE_DUPLICATES installed_dirs)
  set(private_dirs ${visible_dirs} ${internal_dirs})
  if(installed_dirs)
    list(REMOVE_ITEM private_dirs ${installed_dirs})
  endif()
  set_property(GLOBAL APPEND PROPERTY PIXORIA_PUBLIC_HEADERS ${installed_headers})
  set_property(GLOBAL APPEND PROPERTY PIXORIA_INCLUDE_DIRS ${installed_dirs})
  set_property(GLOBAL APPEND PROPERTY PIXORIA_PRIVATE_INCLUDE_DIRS ${private_dirs})
  if(installed_headers)
    set(umbrella "PixoriaLib.h")
    if(ARG_UMBRELLA)
      set(umbrella "${ARG_UMBRELLA}")
    endif()
    get_property(umbrellas GLOBAL PROPERTY PIXORIA_UMBRELLAS)
    if(NOT umbrella IN_LIST umbrellas)
      set_property(GLOBAL APPEND PROPERTY PIXORIA_UMBRELLAS "${umbrella}")
    endif()
    set_property(GLOBAL APPEND PROPERTY "PIXORIA_UMBRELLA_HEADERS_${umbrella}" ${installed_headers})
  endif()
endfunction()

# The include folders a source of <layer> compiles with: its own visible folders and those of the
# layers it uses.
function(pixoria_layer_include_dirs layer out)
  get_property(dirs GLOBAL PROPERTY PIXORIA_LAYER_${layer}_VISIBLE_DIRS)
  get_property(uses GLOBAL PROPERTY PIXORIA_LAYER_${layer}_USES)
  foreach(lower IN LISTS uses)
    get_property(lower_dirs GLOBAL PROPERTY PIXORIA_LAYER_${lower}_VISIBLE_DIRS)
    list(APPEND dirs ${lower_dirs})
  endforeach()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# pixoria_add_generated_sources(<layer> <source>...)
#   Adds sources that the build generates (explicit template instances, one per file so that heavy
#   instances compile in parallel) to a layer made by pixoria_add_layer.
function(pixoria_add_generated_sources name)
  target_sources(PixoriaLayer_${name} PRIVATE ${ARGN})
  set_property(GLOBAL APPEND PROPERTY PIXORIA_LIB_SOURCES ${ARGN})
endfunction()

# pixoria_add_coordinate_instances(<layer> <qualified class template> <implementation header>)
#   Compiles a class template of the figure coordinate types once per type (int, long long, float,
#   double): one generated source per type includes the implementation header (an internal header of
#   the layer) and instantiates the class, so that the four build in parallel and each member is
#   defined exactly once.
function(pixoria_add_coordinate_instances layer class implementation)
  string(REGEX REPLACE ".*::" "" stem "${class}")
  set(files "")
  foreach(type IN ITEMS "int" "long long" "float" "double")
    string(REPLACE " " "" suffix "${type}")
    set(file "${CMAKE_CURRENT_BINARY_DIR}/instances/${stem}_${suffix}.cpp")
    file(CONFIGURE OUTPUT "${file}"
      CONTENT "// ${class}<${type}>, generated by pixoria_add_coordinate_instances.\n#include \"${implementation}\"\n\ntemplate class ${class}<${type}>;\n")
    list(APPEND files "${file}")
  endforeach()
  pixoria_add_generated_sources(${layer} ${files})
endfunction()
