# Included by tests/CMakeLists.txt: builds the fuzz targets with clang into
# build/fuzz, writes their seed corpus with the program's own writers, and
# registers one replay test per target (label "fuzz") that runs every seed and
# every reproducer of tests/fuzz/reproducers once under the sanitizers.
include(ExternalProject)

# clang with libFuzzer and the sanitizer runtimes (Debian: clang-14 and
# libclang-rt-14-dev), which ./test.sh installs: a compiler that cannot link
# a fuzz target leaves them out. A compiler that could is not tried again.
find_program(KVX_FUZZ_CXX NAMES clang++-14 clang++)
if(KVX_FUZZ_CXX AND NOT KVX_FUZZ_CXX_LINKS STREQUAL KVX_FUZZ_CXX)
  set(probe ${CMAKE_BINARY_DIR}/fuzz-probe)
  file(WRITE ${probe}/probe.cpp
    "extern \"C\" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n")
  execute_process(
    COMMAND ${KVX_FUZZ_CXX} -fsanitize=fuzzer,address,undefined ${probe}/probe.cpp -o ${probe}/probe
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(KVX_FUZZ_CXX_LINKS ${KVX_FUZZ_CXX} CACHE INTERNAL "The clang that links fuzz targets")
  endif()
endif()
if(NOT KVX_FUZZ_CXX OR NOT KVX_FUZZ_CXX_LINKS STREQUAL KVX_FUZZ_CXX)
  set(why "no clang that links libFuzzer and the sanitizers (Debian packages clang-14 and libclang-rt-14-dev)")
  if(KVX_REQUIRE_TESTS)
    message(FATAL_ERROR "The fuzz targets cannot be built: ${why}")
  endif()
  message(STATUS "The fuzz targets are left out: ${why}; ./test.sh installs them")
  return()
endif()

set(KVX_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
set(KVX_FUZZ_CORPUS ${CMAKE_BINARY_DIR}/fuzz-corpus)
set(KVX_FUZZ_REPRODUCERS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/reproducers)
set(KVX_FUZZ_TARGETS ini settingsload menucommands pack parts imports vpk gamefiles generators marker)

ExternalProject_Add(kvx_fuzz
  SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz
  BINARY_DIR ${KVX_FUZZ_DIR}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${KVX_FUZZ_CXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVX_DATA_DIR=${KVX_DATA_DIR} -DKVX_VERSION=${PROJECT_VERSION}
             -DCMAKE_COMPILE_WARNING_AS_ERROR=${KVX_WARNINGS_AS_ERRORS}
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
