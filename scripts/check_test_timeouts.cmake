# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a test of a build directory has no TIMEOUT property, so that a
# hanging test always ends the run.
# Usage: cmake -DBUILD_DIR=build -P scripts/check_test_timeouts.cmake
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${BUILD_DIR}" --show-only=json-v1
                OUTPUT_VARIABLE json RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR}")
endif()

string(JSON count LENGTH "${json}" tests)
set(untimed "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON test GET "${json}" tests ${i})
    string(JSON name GET "${test}" name)
    string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
    if(NOT properties MATCHES "\"name\" *: *\"TIMEOUT\"")
      list(APPEND untimed "${name}")
    endif()
  endforeach()
endif()
if(untimed)
  list(JOIN untimed "\n  " untimed)
  message(FATAL_ERROR "Tests without a TIMEOUT property:\n  ${untimed}")
endif()
message(STATUS "All ${count} tests have a TIMEOUT")
