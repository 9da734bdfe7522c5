# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of a folder includes what its layer may not see.
#   cmake -DROOT=<source dir> -DFOLDER=model|drawing|window -P check_includes.cmake
# model/: the standard library and model/ itself, nothing else.
# drawing/, window/: no Qt, X11 or browser header, and nothing of a backend
# (platform/qt/, platform/web/); the kit's headers in platform/ they include
# must keep to the same rule, and so must what those include in turn.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT OR NOT FOLDER)
  message(FATAL_ERROR "usage: cmake -DROOT=<source dir> -DFOLDER=<folder> -P check_includes.cmake")
endif()
file(GLOB sources "${ROOT}/${FOLDER}/*.cpp" "${ROOT}/${FOLDER}/*.hpp")
if(NOT sources)
  message(FATAL_ERROR "no sources found in ${ROOT}/${FOLDER}")
endif()

# The target of an #include line: <name> or "name".
function(include_targets file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  set(targets "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*" "\\1" target "${line}")
    list(APPEND targets "${target}")
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

set(bad "")
if(FOLDER STREQUAL "model")
  foreach(source IN LISTS sources)
    include_targets("${source}" targets)
    foreach(target IN LISTS targets)
      # The core's own headers, and standard headers (lower case, no Qt prefix).
      if(target MATCHES "^\"model/[a-z0-9_]+\\.hpp\"$" OR target MATCHES "^<[a-z0-9_]+>$")
        continue()
      endif()
      get_filename_component(name "${source}" NAME)
      list(APPEND bad "${name}: #include ${target}")
    endforeach()
  endforeach()
  set(rule "model/ must include only the standard library and model/ itself")
else()
  # Each file, and each kit header reached from it, once.
  set(todo ${sources})
  set(seen "")
  while(todo)
    list(POP_FRONT todo file)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${file}")
    file(RELATIVE_PATH name "${ROOT}" "${file}")
    include_targets("${file}" targets)
    foreach(target IN LISTS targets)
      if(target MATCHES "^<[a-z0-9_]+>$")  # the standard library
        continue()
      elseif(target MATCHES "^\"(model|drawing|window)/[a-z0-9_]+\\.hpp\"$")
        continue()  # the program's own layers, each checked by its own run
      elseif(target MATCHES "^\"platform/[a-z0-9_]+\\.hpp\"$")
        string(REGEX REPLACE "^\"(.*)\"$" "\\1" header "${target}")
        list(APPEND todo "${ROOT}/${header}")
        continue()
      endif()
      list(APPEND bad "${name}: #include ${target}")
    endforeach()
  endwhile()
  set(rule "${FOLDER}/ must see only the standard library, the program's layers and the kit's own headers in platform/ (no Qt, X11 or backend header, directly or through the kit)")
endif()

if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "${rule}:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${FOLDER}/: the ${count} files keep to their includes")
