# SPDX-License-Identifier: GPL-3.0-or-later
# Fails naming every source file of ROOT without the licence identifier in
# its first lines (the licence is LICENSE's: GPL 3 or later).
set(tag "SPDX-License-Identifier: GPL-3.0-or-later")
file(GLOB_RECURSE candidates RELATIVE ${ROOT}
     ${ROOT}/*.cpp ${ROOT}/*.hpp ${ROOT}/*.js ${ROOT}/*.mjs ${ROOT}/*.py ${ROOT}/*.sh ${ROOT}/*.cmake
     ${ROOT}/*.html ${ROOT}/CMakeLists.txt)
foreach(extra run test .ci/run scripts/build-web scripts/fuzz scripts/sanitize)
  if(EXISTS ${ROOT}/${extra})
    list(APPEND candidates ${extra})
  endif()
endforeach()
set(missing "")
foreach(f IN LISTS candidates)
  # Not ours: what the build and npm put into the tree.
  if(f MATCHES "(^|/)(node_modules|build[^/]*|\\.git)/")
    continue()
  endif()
  file(STRINGS ${ROOT}/${f} head LIMIT_COUNT 5)
  string(FIND "${head}" "${tag}" at)
  if(at EQUAL -1)
    string(APPEND missing "  ${f}\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "source files without \"${tag}\" in their first five lines:\n${missing}")
endif()
