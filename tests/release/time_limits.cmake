# Every test of the build tree has a time limit of its own, so that a hang
# fails it quickly rather than at CTest's default of 25 minutes. Fails naming
# each test that has none.
# cmake -DBUILD=BUILD-TREE -P time_limits.cmake
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --show-only=json-v1 --test-dir ${BUILD}
  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(JSON count LENGTH "${listing}" tests)
math(EXPR last "${count} - 1")
set(unlimited)
foreach(test RANGE ${last})
  string(JSON name GET "${listing}" tests ${test} name)
  string(JSON properties ERROR_VARIABLE none GET "${listing}" tests ${test} properties)
  if(NOT properties MATCHES "\"name\" : \"TIMEOUT\"")
    list(APPEND unlimited ${name})
  endif()
endforeach()
if(unlimited)
  message(FATAL_ERROR "no time limit of their own: ${unlimited}")
endif()
message(STATUS "all ${count} tests have a time limit")
