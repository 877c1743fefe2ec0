# Installs BUILD into PREFIX and checks the desktop's view of it: the menu
# entry starts the installed program and names the installed icon, which is
# an RGBA PNG at each size the entry relies on. VALIDATE, when set, is
# desktop-file-validate.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()

set(entry ${PREFIX}/share/applications/kokuhyo.desktop)
if(NOT EXISTS ${entry})
  message(FATAL_ERROR "no menu entry at ${entry}")
endif()
file(READ ${entry} text)
set(text "\n${text}")
# One line at a time (a list would split the categories at their ";").
set(lines "[Desktop Entry]" "Type=Application" "Name=国標麻雀" "Exec=\"${PREFIX}/bin/kokuhyo\"" "Icon=kokuhyo"
    "Categories=Game@BoardGame@")
foreach(want IN LISTS lines)
  string(REPLACE "@" ";" want "${want}")
  string(FIND "${text}" "\n${want}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the menu entry lacks the line ${want}:${text}")
  endif()
endforeach()
if(NOT EXISTS ${PREFIX}/bin/kokuhyo)
  message(FATAL_ERROR "the entry's program ${PREFIX}/bin/kokuhyo is not installed")
endif()

foreach(size 48 256)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/kokuhyo.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "no icon at ${icon}")
  endif()
  # The PNG signature, then the IHDR chunk: width, height, bit depth and
  # colour type (6, RGBA).
  file(READ ${icon} head LIMIT 26 HEX)
  math(EXPR px "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${px}" 2 -1 px)
  string(LENGTH "${px}" n)
  while(n LESS 8)
    string(PREPEND px "0")
    string(LENGTH "${px}" n)
  endwhile()
  string(TOLOWER "${px}" px)
  set(want "89504e470d0a1a0a0000000d49484452${px}${px}0806")
  if(NOT head STREQUAL want)
    message(FATAL_ERROR "${icon} is not a ${size} x ${size} RGBA PNG: ${head}")
  endif()
endforeach()

if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${entry} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
