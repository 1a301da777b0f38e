# Debian packages made by CPack (`cpack -G DEB` in the build tree), one per
# install component, named and split as Debian names and splits a library's
# packages:
#
#   libkinetext1              the shared libraries libKinetext*.so.1
#   libkinetext-dev           headers, the libraries' links, the CMake package
#   qml6-module-kinetext      the QML module Kinetext
#   kinetext-designer-plugin  the Qt Designer plugin
#   kinetext-tools            kinetext-render and its manual page
#   kinetext-doc              the API reference (HTML and .qch), guide, README
#   kinetext-demo             the demonstration program, a desktop program
#
# Dependencies on libraries are read from the binaries (dpkg-shlibdeps); the
# packages that sit on the libraries depend on libkinetext1 at this
# version. Sound output (PortAudio) and the faces that stand in for the
# forms' fonts go with the demonstration alone. Every package carries the
# copyright file and the changelog; the binaries are stripped.
set(CPACK_PACKAGE_NAME kinetext)
set(CPACK_PACKAGE_VENDOR "The Kinetext developers")
# No package-wide summary: CPack would put it before each package's own
# synopsis.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# component:package-name:section
set(kinetext_packages
  runtime:libkinetext1:libs
  dev:libkinetext-dev:libdevel
  qml:qml6-module-kinetext:libs
  designer:kinetext-designer-plugin:devel
  tools:kinetext-tools:graphics
  doc:kinetext-doc:doc
  demo:kinetext-demo:graphics)
set(CPACK_COMPONENTS_ALL "")

include(KinetextGzip)
set(kinetext_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
kinetext_gzip(kinetext_changelog ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
  ${kinetext_changelog})

foreach(entry IN LISTS kinetext_packages)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 component)
  list(GET entry 1 package)
  list(GET entry 2 section)
  list(APPEND CPACK_COMPONENTS_ALL ${component})
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${package})
  set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION ${section})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${kinetext_changelog}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Who distributes the packages: a distributor sets their own name and address.
set(KINETEXT_PACKAGE_MAINTAINER "The Kinetext developers <kinetext@example.org>" CACHE STRING
  "Maintainer field of the Debian packages (Name <address>)")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KINETEXT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KINETEXT_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Where dpkg-shlibdeps finds the project's own libraries, on which the other
# packages depend through libkinetext1 at this version.
get_property(kinetext_package_libraries GLOBAL PROPERTY KINETEXT_PACKAGE_LIBRARIES)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "")
foreach(target IN LISTS kinetext_package_libraries)
  get_target_property(folder ${target} BINARY_DIR)
  list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${folder})
endforeach()
list(REMOVE_DUPLICATES CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# The library package's shlibs file: a program built against this version
# needs at least this version.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# Its symbols file: each exported symbol with the version that brought it
# (tests/abi checks the libraries against it). The library cache is renewed
# by dpkg's ldconfig trigger; the maintainer scripts that CPack writes to
# call ldconfig are taken out once the packages are made. The control files
# must be named as dpkg names them; CPack takes them by their file names.
set(kinetext_control ${PROJECT_BINARY_DIR}/packaging/libkinetext1)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianLdconfigScripts.cmake)
foreach(control symbols triggers)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/libkinetext1.${control}
    ${kinetext_control}/${control} COPYONLY)
  list(APPEND CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${kinetext_control}/${control})
endforeach()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Beyond what the binaries name.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "qt6-base-dev, qt6-declarative-dev")
# Kinetext::UiLoader is defined where Qt UiTools is found.
set(CPACK_DEBIAN_DEV_PACKAGE_RECOMMENDS qt6-tools-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SUGGESTS kinetext-doc)
set(CPACK_DEBIAN_QML_PACKAGE_DEPENDS qml6-module-qtquick)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_ENHANCES designer-qt6)
set(CPACK_DEBIAN_DOC_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS
  "fonts-liberation2, fonts-urw-base35, fonts-ebgaramond, fonts-dejavu-core")

include(${PROJECT_SOURCE_DIR}/cmake/PythonPackage.cmake)
include(CPack)
# Every package's description: its own synopsis and paragraph after the
# paragraph that says what Kinetext is.
set(kinetext_about "Kinetext is an animated text display control for Qt 6 programs: a block of
text lines and an optional picture carried across its area, pass after pass.")
macro(kinetext_package component synopsis text)
  cpack_add_component(${component} ${ARGN}
    DESCRIPTION "Animated text display control for Qt 6 - ${synopsis}\n${kinetext_about}\n\n${text}")
endmacro()
kinetext_package(runtime "shared libraries" "This package holds the shared libraries: the display's engine, its
widget, its Qt Quick item, its .ui loader and the platform layer they
build on.")
kinetext_package(dev "development files" "This package holds the headers (include/Kinetext/) and the CMake
package Kinetext, which find_package(Kinetext) takes." DEPENDS runtime)
kinetext_package(qml "QML module" "This package holds the QML module Kinetext, for Qt Quick programs
that say import Kinetext." DEPENDS runtime)
kinetext_package(designer "Qt Designer plugin"
  "This package puts TKinetext into Qt Designer's widget box." DEPENDS runtime)
kinetext_package(tools "tools" "This package holds kinetext-render, which writes the frames of a
display's pass as PNG files or an animated GIF." DEPENDS runtime)
kinetext_package(doc "documentation" "This package holds the API reference (HTML and a Qt help file) and
the user guide.")
kinetext_package(demo "demonstration" "This package holds the demonstration program, which shows the
display at work on five pages." DEPENDS runtime)
if(TARGET kinetext_python)
  # Its dependency on the libraries is named in PythonPackage.cmake.
  kinetext_package(python "Python module" "This package holds the PyQt6 module kinetext, which makes the display
a widget of Python programs, with its drawing hooks written in Python.")
endif()

# What the development and QML packages hold, without the programs: the
# static build's test builds this alone.
add_custom_target(kinetext_package_libraries)
add_dependencies(kinetext_package_libraries ${kinetext_package_libraries} kinetext_quickplugin
  kinetext_changelog)
