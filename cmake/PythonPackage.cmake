# The Debian package python3-kinetext: the Python module and its stubs, for
# Debian's Python and PyQt6. Included by Packaging.cmake before CPack, where
# the module is built.
if(NOT TARGET kinetext_python)
  return()
endif()
list(APPEND CPACK_COMPONENTS_ALL python)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${kinetext_changelog}
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/python3-kinetext COMPONENT python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-kinetext)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
# The module is built for this one Python version (its file name says so).
execute_process(
  COMMAND ${KINETEXT_PYTHON} -c "import sys; print('%d.%d' % sys.version_info[:2]); print('%d.%d' % (sys.version_info[0], sys.version_info[1] + 1))"
  OUTPUT_VARIABLE python_versions OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE "\n" ";" python_versions "${python_versions}")
list(GET python_versions 0 python_version)
list(GET python_versions 1 python_next)
# Named here rather than as a component dependency, which CPack would name
# after this package.
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
  "libkinetext1 (= ${PROJECT_VERSION}), python3 (>= ${python_version}), python3 (<< ${python_next}), python3-pyqt6")
set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS "python3-pyqt6.qtquick, pyqt6-dev-tools, qml6-module-kinetext")
