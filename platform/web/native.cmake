# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's text patches, made on the desktop: a tool on the Qt backend
# draws every text the views draw and writes them as a table
# (generated/text_patch_table.cpp) that the page's build compiles in; the
# library interferenz_text_patches holds it with its drawing code for the
# test that compares it with Qt's own text (tests/web).
add_executable(interferenz_text_patch_tool ${CMAKE_CURRENT_LIST_DIR}/text_patch_tool.cpp)
target_link_libraries(interferenz_text_patch_tool PRIVATE interferenz_platform_qt)

# The views' canvas text: the captions of the background pictures in every
# language, and what the chart writes itself (drawing/backgrounds.cpp,
# drawing/intensity_chart.cpp), all at the canvas font's 11 px. The views'
# pictures are in the program's pixels on every screen (a scale factor makes
# each a block of screen pixels), so there is no other height.
set(INTERFERENZ_CANVAS_TEXTS "0" "λ" "λ/2")
set(text_patch_table ${CMAKE_BINARY_DIR}/generated/text_patch_table.cpp)
set(text_patch_ts ${PROJECT_SOURCE_DIR}/translations/interferenz_en.ts ${PROJECT_SOURCE_DIR}/translations/interferenz_de.ts)
add_custom_command(OUTPUT ${text_patch_table}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  # A build step, not a test: in a sanitizer build what Qt keeps until exit
  # is no finding.
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:interferenz_text_patch_tool> ${text_patch_table} 11 ${text_patch_ts} -- ${INTERFERENZ_CANVAS_TEXTS}
  DEPENDS interferenz_text_patch_tool ${text_patch_ts}
  COMMENT "Drawing the views' texts for the browser"
  VERBATIM)
add_custom_target(interferenz_text_patch_table DEPENDS ${text_patch_table})

# The build fails where the views draw a text that this table will not hold
# (the page would show an empty cell): each text the views pass to the
# canvas must be one of INTERFERENZ_CANVAS_TEXTS or of context Backgrounds.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB view_sources ${PROJECT_SOURCE_DIR}/drawing/*.cpp ${PROJECT_SOURCE_DIR}/window/*.cpp)
set(canvas_text_check ${CMAKE_BINARY_DIR}/generated/canvas_texts_checked)
add_custom_command(OUTPUT ${canvas_text_check}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_canvas_texts.py ${text_patch_ts} -- ${INTERFERENZ_CANVAS_TEXTS}
          -- ${view_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${canvas_text_check}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/check_canvas_texts.py ${text_patch_ts} ${view_sources}
  COMMENT "Checking that the page has every text the views draw"
  VERBATIM)
add_custom_target(interferenz_canvas_text_check ALL DEPENDS ${canvas_text_check})
add_dependencies(interferenz_text_patch_table interferenz_canvas_text_check)

add_library(interferenz_text_patches STATIC ${CMAKE_CURRENT_LIST_DIR}/text_patches.cpp ${text_patch_table})
target_include_directories(interferenz_text_patches PUBLIC ${PROJECT_SOURCE_DIR})
