# Installs the display control and its platform layer so that another
# program can say find_package(Kinetext) and link Kinetext::Kinetext.
# Each file belongs to an install component, which cmake/Packaging.cmake
# makes into a Debian package: dev (libraries, headers, CMake package),
# runtime (the licence and README), doc, designer and tools.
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
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    FILE_SET HEADERS DESTINATION ${kinetext_include_dir} COMPONENT dev)
endforeach()

# The QML module's static library carries its type registrations and
# resources in object libraries of their own, which go with it.
install(TARGETS ${kinetext_quick_object_targets} EXPORT KinetextTargets
  OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/kinetext-objects COMPONENT dev)

# The .ui loader needs Qt UiTools, which a program that does not load .ui
# files need not have: its target comes in a file of its own, which the
# package's config file reads when Qt UiTools is found
# (find_package(Kinetext COMPONENTS UiLoader) insists on it).
set_target_properties(kinetext_uiloader PROPERTIES EXPORT_NAME UiLoader)
install(TARGETS kinetext_uiloader EXPORT KinetextUiLoaderTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  FILE_SET HEADERS DESTINATION ${kinetext_include_dir} COMPONENT dev)

set(kinetext_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Kinetext)
install(EXPORT KinetextTargets NAMESPACE Kinetext:: DESTINATION ${kinetext_cmake_dir}
  COMPONENT dev)
install(EXPORT KinetextUiLoaderTargets NAMESPACE Kinetext:: DESTINATION ${kinetext_cmake_dir}
  COMPONENT dev)
configure_package_config_file(cmake/KinetextConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/KinetextConfig.cmake
  INSTALL_DESTINATION ${kinetext_cmake_dir}
  PATH_VARS KINETEXT_QML_DIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/KinetextConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/KinetextConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/KinetextConfigVersion.cmake
  DESTINATION ${kinetext_cmake_dir} COMPONENT dev)

set(kinetext_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/kinetext)
install(FILES LICENSE README.md DESTINATION ${kinetext_doc_dir} COMPONENT runtime)
# The guide and its pictures; docs/api/ holds the reference's sources, and
# docs/api/CMakeLists.txt installs the reference itself.
install(DIRECTORY docs/ DESTINATION ${kinetext_doc_dir}/docs COMPONENT doc OPTIONAL
  PATTERN api EXCLUDE)

# The tools.
if(TARGET kinetext_render)
  install(TARGETS kinetext_render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
endif()
