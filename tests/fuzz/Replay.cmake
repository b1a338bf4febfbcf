# Included by tests/CMakeLists.txt: builds the fuzz targets with clang into
# build/fuzz, writes their seed corpus with the program's own writers, and
# registers one replay test per target (label "fuzz") that runs every seed and
# every reproducer of tests/fuzz/reproducers once under the sanitizers.
include(ExternalProject)

find_program(KVX_FUZZ_CXX NAMES clang++-14 clang++ REQUIRED)

set(KVX_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
set(KVX_FUZZ_CORPUS ${CMAKE_BINARY_DIR}/fuzz-corpus)
set(KVX_FUZZ_REPRODUCERS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/reproducers)
set(KVX_FUZZ_TARGETS ini settingsload menucommands pack parts imports vpk gamefiles generators)

ExternalProject_Add(kvx_fuzz
  SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz
  BINARY_DIR ${KVX_FUZZ_DIR}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${KVX_FUZZ_CXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVX_DATA_DIR=${KVX_DATA_DIR} -DKVX_VERSION=${PROJECT_VERSION}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)

add_executable(kvx_fuzz_seeds fuzz/seeds/MakeSeeds.cpp)
target_link_libraries(kvx_fuzz_seeds PRIVATE kvx_core)
set_target_properties(kvx_fuzz_seeds PROPERTIES AUTOMOC OFF)
add_custom_target(kvx_fuzz_corpus ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KVX_FUZZ_CORPUS}
  COMMAND kvx_fuzz_seeds ${KVX_FUZZ_CORPUS} ${KVX_DATA_DIR}
  COMMENT "Writing the fuzz seed corpus"
  VERBATIM)
add_dependencies(kvx_fuzz_corpus kvx_fuzz_seeds kvx_data)

foreach(target ${KVX_FUZZ_TARGETS})
  add_test(NAME fuzz_replay_${target}
    COMMAND ${KVX_FUZZ_DIR}/kvx_fuzz_${target} -runs=0 -seed=1 ${KVX_FUZZ_CORPUS}/${target} ${KVX_FUZZ_REPRODUCERS}/${target})
  set_tests_properties(fuzz_replay_${target} PROPERTIES LABELS fuzz)
endforeach()
