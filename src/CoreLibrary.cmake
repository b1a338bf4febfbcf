# The core folders of src, bottom to top.
set(KVX_CORE_FOLDERS model files settings packdata gamefiles steam generators install)

# kvx_core_library(<folder> [LINKS <folder>...] SOURCES <file>...)
#
# The static library kvx_<folder> of one core folder of src, linking the core
# folders below it that docs/source-map.md lets it include. Its users find its
# headers as "<folder>/<Name>.h" through a folder of the build tree that holds
# a link to this folder and nothing else: src itself is no include folder of
# the core, so a core file that includes a header of a folder it does not
# link (in either include form) fails to compile. The umbrella kvx_core links
# every core library.
function(kvx_core_library folder)
  cmake_parse_arguments(ARG "" "" "LINKS;SOURCES" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_SOURCES)
    message(FATAL_ERROR "kvx_core_library(${folder}): give LINKS and SOURCES only, and some SOURCES")
  endif()
  set(target kvx_${folder})
  add_library(${target} STATIC ${ARG_SOURCES})
  set(headers ${CMAKE_BINARY_DIR}/core-headers/${folder})
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${headers}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${headers})
  list(TRANSFORM ARG_LINKS PREPEND kvx_)
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  target_link_libraries(kvx_core INTERFACE ${target})
endfunction()
