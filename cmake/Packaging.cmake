# Debian packages made by CPack (`cpack -G DEB` in the build tree), one per
# install component, each named kinetext-<component>:
#
#   kinetext-runtime   what a program built with Kinetext needs beside it at
#                      run time. The libraries are static, so their code is
#                      inside the program; what stays outside are the faces
#                      that stand in for the forms' fonts and the shared
#                      libraries the static ones link, which this package
#                      depends on, and the licence.
#   kinetext-dev       the static libraries, headers and CMake package.
#   kinetext-doc       the API reference (HTML and .qch) and the guide.
#   kinetext-designer  the Qt Designer plugin.
#   kinetext-tools     kinetext-render.
#
# The plugin's and the tools' dependencies are read from their binaries.
set(CPACK_PACKAGE_NAME kinetext)
set(CPACK_PACKAGE_VENDOR "The Kinetext developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Animated text display control for Qt 6")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL runtime dev doc designer tools qml)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Who distributes the packages: a distributor sets their own name and address.
set(KINETEXT_PACKAGE_MAINTAINER "The Kinetext developers <kinetext@example.org>" CACHE STRING
  "Maintainer field of the Debian packages (Name <address>)")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KINETEXT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS
  "fonts-liberation2, fonts-urw-base35, fonts-ebgaramond, fonts-dejavu-core, libqt6widgets6, libportaudio2, libasound2, libjack-jackd2-0 | libjack0")
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "qt6-base-dev, qt6-declarative-dev, nlohmann-json3-dev, pkg-config, portaudio19-dev, libasound2-dev, libjack-jackd2-dev | libjack-dev")
# Kinetext::UiLoader is defined where Qt UiTools is found.
set(CPACK_DEBIAN_DEV_PACKAGE_RECOMMENDS qt6-tools-dev)
set(CPACK_DEBIAN_DOC_PACKAGE_SECTION doc)
set(CPACK_DEBIAN_DOC_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_ENHANCES designer-qt6)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_QML_PACKAGE_SECTION libs)

include(${PROJECT_SOURCE_DIR}/cmake/PythonPackage.cmake)
include(CPack)
cpack_add_component(runtime DISPLAY_NAME "Kinetext run-time files"
  DESCRIPTION "What a program built with the static Kinetext libraries needs at run time")
cpack_add_component(dev DISPLAY_NAME "Kinetext development files" DEPENDS runtime
  DESCRIPTION "Static libraries, headers and the CMake package Kinetext")
cpack_add_component(doc DISPLAY_NAME "Kinetext documentation"
  DESCRIPTION "API reference (HTML and Qt help file) and user guide")
cpack_add_component(designer DISPLAY_NAME "Kinetext Qt Designer plugin" DEPENDS runtime
  DESCRIPTION "Puts TKinetext into Qt Designer's widget box")
cpack_add_component(tools DISPLAY_NAME "Kinetext tools" DEPENDS runtime
  DESCRIPTION "kinetext-render: frames and animated GIFs of any display")
cpack_add_component(qml DISPLAY_NAME "Kinetext QML module" DEPENDS runtime
  DESCRIPTION "The QML module Kinetext, for Qt Quick programs: import Kinetext")
