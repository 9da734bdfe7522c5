# SPDX-License-Identifier: GPL-3.0-or-later
# Fails naming every test source under ROOT that uses Qt Test's checks
# (QVERIFY, QCOMPARE, the QTRY_ waits, ...): the tests are GoogleTest's, and a
# failed Qt Test check only returns from the function, so the test passes.
# tests/support/wait_for.hpp waits through GoogleTest instead.
#   cmake -DROOT=<folder> -P qt_test_checks.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<folder> -P qt_test_checks.cmake")
endif()
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.hpp)
set(found "")
foreach(f IN LISTS sources)
  if(f MATCHES "(^|/)(node_modules|qt_test_check_fixture)/")
    continue()
  endif()
  file(STRINGS ${ROOT}/${f} lines REGEX "Q(TRY_[A-Z_]+|VERIFY[A-Z0-9_]*|COMPARE[A-Z_]*|FAIL|SKIP|EXPECT_FAIL)[ \t]*\\(")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND found "  ${f}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Qt Test checks in GoogleTest tests (use ASSERT_TRUE(WaitFor(...)) from support/wait_for.hpp):\n${found}")
endif()
