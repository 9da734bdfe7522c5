# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text marked for translation (TR_NOOP, TR_N_NOOP) in the
# program's sources has no English translation in translations/: lupdate, as
# the build's update step runs it, reads the sources into a copy of the file,
# and every text it finds without a translation is named.
#   cmake -DROOT=<source dir> -DLUPDATE=<lupdate> -DWORK=<scratch dir> -P translations_complete.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${ROOT}/translations/interferenz_en.ts" DESTINATION "${WORK}")
file(GLOB sources "${ROOT}/*.cpp" "${ROOT}/window/*.cpp" "${ROOT}/drawing/*.cpp" "${ROOT}/platform/*.cpp"
     "${ROOT}/platform/qt/*.cpp" "${ROOT}/platform/web/*.cpp")
execute_process(
  COMMAND "${LUPDATE}" -no-obsolete -locations none
          -tr-function-alias QT_TRANSLATE_NOOP+=TR_NOOP,QT_TRANSLATE_N_NOOP+=TR_N_NOOP
          ${sources} -ts "${WORK}/interferenz_en.ts"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}${err}")
endif()
file(READ "${WORK}/interferenz_en.ts" ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\"" missing "${ts}")
if(missing)
  list(LENGTH missing n)
  string(REPLACE ";" "\n" missing "${missing}")
  message(FATAL_ERROR "${n} text(s) without an English translation in translations/interferenz_en.ts:\n${missing}")
endif()
message(STATUS "every marked text has its English translation")
