# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# tamoro_add_gtests(NAME SOURCES file... LIBRARIES target... [ENVIRONMENT var=value])
# A GoogleTest program NAME built from SOURCES and linked with LIBRARIES; each
# of its cases is a CTest test with the tree's timeout, run with ENVIRONMENT
# when one is given.
function(tamoro_add_gtests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ENVIRONMENT" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  set(properties TIMEOUT ${TAMORO_TEST_TIMEOUT})
  if(arg_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES ${properties})
endfunction()
