# Installs the display control and its platform layer so that another
# program can say find_package(Kinetext) and link Kinetext::Kinetext.
# Each file belongs to an install component, which cmake/Packaging.cmake
# makes into a Debian package: runtime (the shared libraries), dev (headers,
# CMake package, static libraries in a static build), qml, doc, designer,
# tools and demo.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The package's libraries are those kinetext_add_library() made public;
# each one's headers go to its folder below include/ (Kinetext/ or
# Kinetext/Platform/), so a host includes <Kinetext/tkinetext.h> and nothing
# with a generic name lands on its include path. The .ui loader needs Qt
# UiTools, which a program that does not load .ui files need not have: its
# target comes in a file of its own, which the package's config file reads
# when Qt UiTools is found (find_package(Kinetext COMPONENTS UiLoader)
# insists on it).
get_property(kinetext_package_libraries GLOBAL PROPERTY KINETEXT_PACKAGE_LIBRARIES)
foreach(target IN LISTS kinetext_package_libraries)
  set(export_set KinetextTargets)
  if(target STREQUAL kinetext_uiloader)
    set(export_set KinetextUiLoaderTargets)
  endif()
  install(TARGETS ${target} EXPORT ${export_set}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
      NAMELINK_COMPONENT dev)
  get_target_property(folder ${target} KINETEXT_INCLUDE_FOLDER)
  get_target_property(headers ${target} KINETEXT_PUBLIC_HEADERS)
  install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder} COMPONENT dev)
endforeach()
set_target_properties(kinetext_platform PROPERTIES EXPORT_NAME Platform)
install(TARGETS kinetext_platform EXPORT KinetextTargets)
if(NOT BUILD_SHARED_LIBS)
  # A static library's type registrations and resources are object libraries
  # of their own, which go with it.
  install(TARGETS ${kinetext_quick_object_targets} EXPORT KinetextTargets
    OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/kinetext-objects COMPONENT dev)
endif()

# Bare includes (<tkinetext.h>) as the release before this one had them, for
# one more release: a program links Kinetext::BareIncludes beside the
# libraries. The config file marks it deprecated.
add_library(kinetext_bare_includes INTERFACE)
set_target_properties(kinetext_bare_includes PROPERTIES EXPORT_NAME BareIncludes)
target_include_directories(kinetext_bare_includes INTERFACE
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/Kinetext>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/Kinetext/Platform>)
install(TARGETS kinetext_bare_includes EXPORT KinetextTargets)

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
install(FILES LICENSE README.md DESTINATION ${kinetext_doc_dir} COMPONENT doc)
# The guide and its pictures; docs/api/ holds the reference's sources, and
# docs/api/CMakeLists.txt installs the reference itself.
install(DIRECTORY docs/ DESTINATION ${kinetext_doc_dir}/docs COMPONENT doc OPTIONAL
  PATTERN api EXCLUDE)


