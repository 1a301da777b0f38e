# Regenerates every bitmap from its pixel map into a scratch folder and
# compares it byte for byte with the committed one; also reports bitmaps that
# have no pixel map.
#
#   cmake -DTOOL=<kinetext_picturetool> -DMAP_DIR=<maps> -DBITMAP_DIR=<bitmaps>
#         -DWORK_DIR=<scratch folder> -P up_to_date.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(GLOB maps RELATIVE "${MAP_DIR}" "${MAP_DIR}/*.txt")
list(REMOVE_ITEM maps CMakeLists.txt)  # the build file shares the extension
file(GLOB bitmaps RELATIVE "${BITMAP_DIR}" "${BITMAP_DIR}/*.bmp")
if(NOT maps)
  message(FATAL_ERROR "No pixel maps found in ${MAP_DIR}")
endif()

set(problems "")
foreach(map IN LISTS maps)
  string(REGEX REPLACE "\\.txt$" "" name "${map}")
  set(fresh "${WORK_DIR}/${name}.bmp")
  execute_process(COMMAND "${TOOL}" "${MAP_DIR}/${map}" "${fresh}"
    RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    string(STRIP "${err}" err)
    list(APPEND problems "${err}")
  elseif(NOT EXISTS "${BITMAP_DIR}/${name}.bmp")
    list(APPEND problems "${name}.bmp is missing")
  else()
    file(SHA256 "${fresh}" fresh_hash)
    file(SHA256 "${BITMAP_DIR}/${name}.bmp" committed_hash)
    if(NOT fresh_hash STREQUAL committed_hash)
      list(APPEND problems "${name}.bmp differs from ${map}")
    endif()
  endif()
endforeach()

foreach(bitmap IN LISTS bitmaps)
  string(REGEX REPLACE "\\.bmp$" ".txt" map "${bitmap}")
  if(NOT map IN_LIST maps)
    list(APPEND problems "${bitmap} has no pixel map ${map}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Bitmaps out of step with their pixel maps "
    "(run scripts/make-pictures.sh):\n  ${text}")
endif()
list(LENGTH maps count)
message(STATUS "${count} bitmaps match their pixel maps")
