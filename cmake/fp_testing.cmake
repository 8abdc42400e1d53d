# How a folder registers its tests. Each program (and each of the two
# platform layers) has one test binary and one benchmark binary; a folder
# adds its own sources to them.

# fp_add_tests(SUITE [TESTS file...] [BENCHMARKS file...] [LINKS lib...]
#              [DEFINITIONS def...]): files are relative to the folder;
# LINKS and DEFINITIONS apply to both binaries.
function(fp_add_tests suite)
  if(NOT FP_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TESTS;BENCHMARKS;LINKS;DEFINITIONS")
  foreach(kind tests bench)
    if(kind STREQUAL tests)
      set(files ${arg_TESTS})
    else()
      set(files ${arg_BENCHMARKS})
    endif()
    if(NOT files)
      continue()
    endif()
    list(TRANSFORM files PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    target_sources(${suite}_${kind} PRIVATE ${files})
    target_link_libraries(${suite}_${kind} PRIVATE ${arg_LINKS})
    target_compile_definitions(${suite}_${kind} PRIVATE ${arg_DEFINITIONS})
  endforeach()
endfunction()

# fp_add_e2e(NAME SCRIPT [ARGS arg...] [TIMEOUT seconds]): an end-to-end
# script of the folder, run by bash with the arguments (the executable
# first, by convention) and labelled e2e.
function(fp_add_e2e name script)
  if(NOT FP_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT" "ARGS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  add_test(NAME ${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${arg_ARGS})
  set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT ${arg_TIMEOUT})
endfunction()

# fp_add_fuzz_target(NAME SOURCE LIBRARY...): a libFuzzer target run for a
# bounded time as a test. The layering test checks it in every build.
function(fp_add_fuzz_target name source)
  set_property(GLOBAL APPEND PROPERTY FP_FUZZ_TARGETS ${name})
  set_property(GLOBAL PROPERTY FP_FUZZ_${name}_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL PROPERTY FP_FUZZ_${name}_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  set_property(GLOBAL PROPERTY FP_FUZZ_${name}_LINKS ${ARGN})
  if(NOT FP_FUZZ)
    return()
  endif()
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_test(NAME ${name} COMMAND ${name} -max_total_time=30 -timeout=5 -rss_limit_mb=2048)
endfunction()
