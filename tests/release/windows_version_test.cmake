# The four numbers Windows writes for a version, whatever the number of its
# parts: the resource script, the manifest and the installer all take them.
# cmake -P windows_version_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/windows_version.cmake)
foreach(case "1.0|1.0.0.0|1, 0, 0, 0" "1.0.1|1.0.1.0|1, 0, 1, 0" "2|2.0.0.0|2, 0, 0, 0"
    "10.20.30.40|10.20.30.40|10, 20, 30, 40")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 version)
  list(GET case 1 expected_dots)
  list(GET case 2 expected_commas)
  zentrel_windows_version(${version} dots commas)
  if(NOT dots STREQUAL expected_dots OR NOT commas STREQUAL expected_commas)
    message(FATAL_ERROR "${version} gave ${dots} and ${commas}, not ${expected_dots} and ${expected_commas}")
  endif()
endforeach()
message(STATUS "each version gave its four numbers")
