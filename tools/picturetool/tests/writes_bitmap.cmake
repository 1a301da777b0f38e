# Checks the bytes the picture tool writes against bitmaps laid out by hand
# from the file format: headers, palette order, bottom-up rows, nibble order
# and row padding.
#
#   cmake -DTOOL=<kinetext_picturetool> -DWORK_DIR=<scratch folder> -P writes_bitmap.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures "")

# Black, maroon, ... white as blue, green, red, 0.
set(palette
  "00000000 00008000 00800000 00808000 80000000 80008000 80800000 c0c0c000"
  "80808000 0000ff00 00ff0000 00ffff00 ff000000 ff00ff00 ffff0000 ffffff00")

# The expected file is given as hex in any number of pieces after the map text.
function(writes name map_text)
  string(REGEX REPLACE "[^a-z0-9]+" "_" slug "${name}")
  set(map "${WORK_DIR}/${slug}.txt")
  set(bmp "${WORK_DIR}/${slug}.bmp")
  file(WRITE "${map}" "${map_text}")
  execute_process(COMMAND "${TOOL}" "${map}" "${bmp}" RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    set(failures "${failures}\n  ${name}: exit code ${result}: ${err}" PARENT_SCOPE)
    return()
  endif()
  file(READ "${bmp}" actual HEX)
  string(REGEX REPLACE "[ ;]" "" expected "${ARGN}")
  if(NOT actual STREQUAL expected)
    set(failures "${failures}\n  ${name}:\n    expected ${expected}\n    written  ${actual}"
        PARENT_SCOPE)
  endif()
endfunction()

# 3 x 2: each row is 2 bytes of pixels padded to 4; the bottom row comes first.
writes("three by two, rows padded" "# comment\n3x2\nkRW\nBLY\n"
  "424d 7e000000 0000 0000 76000000"
  "28000000 03000000 02000000 0100 0400 00000000 08000000 c40e0000 c40e0000 10000000 00000000"
  "${palette}"
  "cab00000"
  "09f00000")

# 8 x 1: exactly 4 bytes, no padding; every nibble in order.
writes("eight wide, no padding" "8x1\nkmgonpts\n"
  "424d 7a000000 0000 0000 76000000"
  "28000000 08000000 01000000 0100 0400 00000000 04000000 c40e0000 c40e0000 10000000 00000000"
  "${palette}"
  "01234567")

# 9 x 1: an odd pixel count leaves the low nibble of the last byte zero.
writes("nine wide, odd last pixel" "9x1\n.RLYBFAWR\n"
  "424d 7e000000 0000 0000 76000000"
  "28000000 09000000 01000000 0100 0400 00000000 08000000 c40e0000 c40e0000 10000000 00000000"
  "${palette}"
  "89abcdef 90000000")

# Windows line ends read the same as plain ones.
writes("windows line ends" "2x2\r\nWk\r\nkW\r\n"
  "424d 7e000000 0000 0000 76000000"
  "28000000 02000000 02000000 0100 0400 00000000 08000000 c40e0000 c40e0000 10000000 00000000"
  "${palette}"
  "0f000000"
  "f0000000")

if(failures)
  message(FATAL_ERROR "The picture tool wrote unexpected bytes:${failures}")
endif()
