# kinetext_gzip(<target> <input> <output>): OUTPUT is INPUT compressed as
# Debian keeps manual pages and changelogs (gzip -9n: no name or time stamp
# inside), made by the build target TARGET.
include_guard(GLOBAL)

function(kinetext_gzip target input output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND gzip -9n < ${input} > ${output}
    DEPENDS ${input}
    COMMENT "Compressing ${input}")
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
