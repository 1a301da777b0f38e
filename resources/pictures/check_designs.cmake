# Checks the pixel maps against what the program relies on: every picture it
# loads exists with its size, the see-through colour sits in the bottom-left
# pixel, and the eye keeps its colours inside the regions that the recolouring
# effects and the blinking iris assume.
#
#   cmake -DMAP_DIR=<maps> -P check_designs.cmake

cmake_minimum_required(VERSION 3.25)

set(problems "")

# Sets <prefix>_WIDTH, <prefix>_HEIGHT and <prefix>_ROWS from a map.
function(read_map name prefix)
  set(path "${MAP_DIR}/${name}.txt")
  if(NOT EXISTS "${path}")
    set(problems "${problems}\n  ${name}.txt is missing" PARENT_SCOPE)
    set(${prefix}_ROWS "" PARENT_SCOPE)
    return()
  endif()
  file(STRINGS "${path}" lines)
  list(FILTER lines EXCLUDE REGEX "^#")
  list(POP_FRONT lines size)
  string(REGEX MATCH "^([0-9]+)x([0-9]+)$" ignored "${size}")
  set(${prefix}_WIDTH "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${prefix}_HEIGHT "${CMAKE_MATCH_2}" PARENT_SCOPE)
  set(${prefix}_ROWS "${lines}" PARENT_SCOPE)
endfunction()

function(expect_size name width height)
  read_map(${name} map)
  if(map_ROWS AND NOT "${map_WIDTH}x${map_HEIGHT}" STREQUAL "${width}x${height}")
    set(problems "${problems}\n  ${name} is ${map_WIDTH}x${map_HEIGHT}, not ${width}x${height}")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

function(expect_see_through name symbol)
  read_map(${name} map)
  if(map_ROWS)
    list(GET map_ROWS -1 bottom)
    string(SUBSTRING "${bottom}" 0 1 corner)
    if(NOT corner STREQUAL symbol)
      set(problems "${problems}\n  ${name}: bottom-left pixel is '${corner}', not '${symbol}'")
    endif()
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# Every pixel of the given colours must lie in columns x0..x1, rows y0..y1.
function(expect_within name rows colours x0 x1 y0 y1)
  set(y 0)
  foreach(row IN LISTS rows)
    foreach(symbol IN LISTS colours)
      string(FIND "${row}" "${symbol}" first)
      string(FIND "${row}" "${symbol}" last REVERSE)
      if(NOT first EQUAL -1 AND (y LESS y0 OR y GREATER y1 OR first LESS x0 OR last GREATER x1))
        set(problems "${problems}\n  ${name}: '${symbol}' in row ${y} (columns ${first}-${last}) lies outside columns ${x0}-${x1}, rows ${y0}-${y1}")
      endif()
    endforeach()
    math(EXPR y "${y} + 1")
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# The flags, named as the program loads them.
set(flags
  ASACT ASNSW ASNT ASQLD ASSA ASTAS ASVIC ASWA USA
  USALASKA USARIZONA USARKANSAS USCALIFORNIA USCOLORADO USCONNECTICUT USDELAWARE
  USDISTRICTOFCOLUMBIA USFLORIDA USGEORGIA USHAWAII USIDAHO USILLINOIS USINDIANNA USIOWA
  USKANSAS USKENTUCKY USLOISIANA USMAINE USMARYLAND USMASSACHUSETTS USMICHIGAN USMINNESOTA
  USMISSISSIPPI USMISSOURI USMONTANA USNEBRASKA USNEVADA USNEWHAMPSHIRE USNEWJERSEY
  USNEWMEXICO USNEWYORK USNORTHCAROLINA USNORTHDAKOTA USOHIO USOKLAHOMA USOREGON
  USPENNSYLVANIA USRHODEISLAND USSOUTHCAROLINA USSOUTHDAKOTA USTENNESSEE USTEXAS USUTAH
  USVERMONT USVIRGINIA USWASHINGTON USWESTVIRGINIA USWISCONSIN USWYOMING)
foreach(name IN LISTS flags)
  expect_size(${name} 20 12)
endforeach()
expect_size(USALABAMA 12 12)
expect_size(BULBOFF 16 16)
expect_size(BULBON 16 16)
expect_size(EYE 100 60)
expect_size(EYESILVER 100 60)

expect_see_through(EYE ".")
expect_see_through(EYESILVER "s")
expect_see_through(BULBOFF "o")
expect_see_through(BULBON "o")

read_map(EYE eye)
if(eye_ROWS)
  # gray background; blue arch with aqua and black; red arrows with white and
  # maroon; navy iris edged white and black. Nothing else.
  string(REGEX REPLACE "[.;BAkRWmn]" "" foreign "${eye_ROWS}")
  if(NOT foreign STREQUAL "")
    set(problems "${problems}\n  EYE uses colours outside its design: ${foreign}")
  endif()
  expect_within(EYE "${eye_ROWS}" "B;A" 0 99 2 27)
  expect_within(EYE "${eye_ROWS}" "R;m;W" 2 95 21 54)
  expect_within(EYE "${eye_ROWS}" "n" 37 66 24 52)
  expect_within(EYE "${eye_ROWS}" "k" 0 99 2 52)

  # The Information page shows the very same eye on silver.
  read_map(EYESILVER silver)
  string(REPLACE "." "s" expected "${eye_ROWS}")
  if(silver_ROWS AND NOT silver_ROWS STREQUAL expected)
    set(problems "${problems}\n  EYESILVER is not EYE with its gray background turned silver")
  endif()
endif()

if(problems)
  message(FATAL_ERROR "Pictures do not match their design:${problems}")
endif()
