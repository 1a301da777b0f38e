# Installs the display control and its platform layer so that another
# program can say find_package(Kinetext) and link Kinetext::Kinetext.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The libraries of the package, each as target:name-in-the-package. A new
# library joins the package with one more entry here; its header set goes
# with it.
set(kinetext_package_libraries
  kinetext_platform_core:PlatformCore
  kinetext_platform_graphics:PlatformGraphics
  kinetext_platform_media:PlatformMedia
  kinetext_platform_controls:PlatformControls
  kinetext_platform_forms:PlatformForms
  kinetext_platform:Platform
  kinetext_engine:Engine
  kinetext:Kinetext
  kinetext_quick:Quick)

# Every header lands in one folder, so a host includes them by bare name.
set(kinetext_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/kinetext)
foreach(entry IN LISTS kinetext_package_libraries)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 target)
  list(GET entry 1 export_name)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
  install(TARGETS ${target} EXPORT KinetextTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    FILE_SET HEADERS DESTINATION ${kinetext_include_dir})
endforeach()

# The QML module's static library carries its type registrations and
# resources in object libraries of their own, which go with it.
install(TARGETS ${kinetext_quick_object_targets} EXPORT KinetextTargets
  OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/kinetext-objects)

set(kinetext_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Kinetext)
install(EXPORT KinetextTargets NAMESPACE Kinetext:: DESTINATION ${kinetext_cmake_dir})
configure_package_config_file(cmake/KinetextConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/KinetextConfig.cmake
  INSTALL_DESTINATION ${kinetext_cmake_dir}
  PATH_VARS KINETEXT_QML_DIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/KinetextConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/KinetextConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/KinetextConfigVersion.cmake
  DESTINATION ${kinetext_cmake_dir})

set(kinetext_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/kinetext)
install(FILES LICENSE README.md DESTINATION ${kinetext_doc_dir})
install(DIRECTORY docs/ DESTINATION ${kinetext_doc_dir}/docs OPTIONAL)
