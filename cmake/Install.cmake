# Installs the display control and its platform layer so that another
# program can say find_package(Kinetext) and link Kinetext::Kinetext.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS kinetext_platform kinetext EXPORT KinetextTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kinetext)
install(DIRECTORY platform/ component/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kinetext
  FILES_MATCHING PATTERN "*.h" PATTERN "*_p.h" EXCLUDE)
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
