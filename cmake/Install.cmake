# Installs the display control and its platform layer so that another
# program can say find_package(Kinetext) and link Kinetext::Kinetext.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(kinetext_platform_layers core graphics media controls forms)
list(TRANSFORM kinetext_platform_layers PREPEND kinetext_platform_ OUTPUT_VARIABLE kinetext_platform_targets)
install(TARGETS kinetext_platform ${kinetext_platform_targets} kinetext EXPORT KinetextTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kinetext
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kinetext)
# Public headers go into one folder, so a host includes them by bare name.
file(GLOB kinetext_public_headers component/*.h)
list(FILTER kinetext_public_headers EXCLUDE REGEX "_p\\.h$")
install(FILES ${kinetext_public_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kinetext)
install(EXPORT KinetextTargets NAMESPACE Kinetext::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Kinetext)
configure_package_config_file(cmake/KinetextConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/KinetextConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Kinetext)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/KinetextConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/KinetextConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/KinetextConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Kinetext)
