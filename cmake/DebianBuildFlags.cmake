# Debian's hardening flags, as dpkg-buildflags gives them with every
# hardening feature on: stack protector, fortified functions, format checks,
# relocations read-only and bound at start-up. They go into the optimised
# builds of every binary, those that the packages hold among them; the
# sanitizer and fuzzing builds keep their own. Optimisation, debug
# information and file-name mapping stay the build type's.
option(KINETEXT_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT KINETEXT_HARDENING OR NOT DPKG_BUILDFLAGS OR KINETEXT_SANITIZE OR KINETEXT_FUZZ)
  return()
endif()

function(kinetext_dpkg_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^(-g|-O[0-9sg]?|-f(file|debug|macro)-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

kinetext_dpkg_buildflags(CPPFLAGS cppflags)
kinetext_dpkg_buildflags(CXXFLAGS cxxflags)
kinetext_dpkg_buildflags(LDFLAGS ldflags)
# Fortified functions need optimisation, which a Debug build lacks.
foreach(flag IN LISTS cppflags cxxflags)
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
endforeach()
add_link_options(${ldflags})
