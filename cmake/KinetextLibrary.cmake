# kinetext_add_library(): the one way this project makes a library.
#
#   kinetext_add_library(<target>
#     NAME <Name>           the package's Kinetext::<Name>; its file is
#                           libKinetext<Name>.so.1 (Name Kinetext: libKinetext.so.1)
#     FOLDER <folder>       where its headers go below include/: Kinetext or
#                           Kinetext/Platform; a host includes <folder/name.h>
#     [DIRECTORY <dir>]     the folder of the files below (default: this one)
#     SOURCES <files...>    sources and private headers (*_p.h)
#     HEADERS <files...>    public headers: installed, and (with tests)
#                           compiled one by one against the library's own
#                           usage requirements: target all_header_checks
#     [PUBLIC <libs...>] [PRIVATE <libs...>]
#     [INTERNAL])           a static library of the project's own programs,
#                           neither exported nor installed
#
# A public library is shared (static with -DBUILD_SHARED_LIBS=OFF), exports
# only what its headers mark with the generated KINETEXT_<NAME>_EXPORT, and
# joins the installed package (cmake/Install.cmake reads the list).
#
# In the build tree each library gets an include folder of its own that
# holds its headers under <folder>/ (links to the sources), so that
# <Kinetext/...> includes work as they do against the installed package while
# a library still sees only its own headers and those of what it links.
include_guard(GLOBAL)
include(GNUInstallDirs)

function(kinetext_add_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INTERNAL" "NAME;FOLDER;DIRECTORY"
    "SOURCES;HEADERS;PUBLIC;PRIVATE")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kinetext_add_library(${target}): unknown ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_NAME OR NOT arg_FOLDER)
    message(FATAL_ERROR "kinetext_add_library(${target}) needs NAME and FOLDER")
  endif()
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(arg_DIRECTORY)
    cmake_path(ABSOLUTE_PATH arg_DIRECTORY BASE_DIRECTORY ${dir} OUTPUT_VARIABLE dir)
  endif()
  list(TRANSFORM arg_SOURCES PREPEND ${dir}/)
  list(TRANSFORM arg_HEADERS PREPEND ${dir}/)

  if(arg_INTERNAL)
    set(type STATIC)
  elseif(BUILD_SHARED_LIBS)
    set(type SHARED)
  else()
    set(type STATIC)
  endif()
  add_library(${target} ${type} ${arg_SOURCES})
  add_library(Kinetext::${arg_NAME} ALIAS ${target})
  target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  # Its headers use C++20 (concepts, using enum); a host program gets that too.
  target_compile_features(${target} PUBLIC cxx_std_20)

  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root}/${arg_FOLDER})
  # Links of headers no longer listed go; the rest, and the export header,
  # stay as they are, so that configuring again rebuilds nothing.
  file(GLOB links LIST_DIRECTORIES false ${root}/${arg_FOLDER}/*.h)
  set(names "")
  foreach(header IN LISTS arg_HEADERS)
    cmake_path(GET header FILENAME name)
    list(APPEND names ${name})
    file(CREATE_LINK ${header} ${root}/${arg_FOLDER}/${name} SYMBOLIC)
  endforeach()
  foreach(link IN LISTS links)
    cmake_path(GET link FILENAME name)
    if(IS_SYMLINK ${link} AND NOT name IN_LIST names)
      file(REMOVE ${link})
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${root}>
    $<BUILD_INTERFACE:${dir}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_sources(${target} PRIVATE ${arg_HEADERS})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${arg_NAME}
    KINETEXT_INCLUDE_FOLDER ${arg_FOLDER}
    KINETEXT_PUBLIC_HEADERS "${arg_HEADERS}")
  if(BUILD_TESTING AND arg_HEADERS)
    kinetext_check_headers(${target} ${arg_FOLDER} ${arg_HEADERS})
  endif()
  if(arg_INTERNAL)
    return()
  endif()

  # libKinetext<Name>.so.1 -> .so.<version>, everything hidden but what the
  # export macro marks.
  if(arg_NAME STREQUAL "Kinetext")
    set(file_name Kinetext)
    set(base_name KINETEXT)
  else()
    set(file_name Kinetext${arg_NAME})
    string(TOUPPER "KINETEXT_${arg_NAME}" base_name)
  endif()
  string(TOLOWER "${file_name}" export_file)
  set(export_header ${root}/${arg_FOLDER}/${export_file}_export.h)
  # Included here: the module finds its template through a variable that
  # it sets in the scope that includes it.
  include(GenerateExportHeader)
  generate_export_header(${target} BASE_NAME ${base_name} EXPORT_FILE_NAME ${export_header})
  set_property(TARGET ${target} APPEND PROPERTY KINETEXT_PUBLIC_HEADERS ${export_header})
  if(NOT BUILD_SHARED_LIBS)
    target_compile_definitions(${target} PUBLIC ${base_name}_STATIC_DEFINE)
  endif()
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${file_name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${KINETEXT_SOVERSION}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  set_property(GLOBAL APPEND PROPERTY KINETEXT_PACKAGE_LIBRARIES ${target})
endfunction()

# Each header compiles on its own, included as a host includes it, with only
# what the library passes on to its users: a header that reaches into a
# higher layer, or leans on an include it does not make, fails here.
function(kinetext_check_headers target folder)
  set(check ${target}_header_check)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${check})
  set(units "")
  foreach(header IN LISTS ARGN)
    cmake_path(GET header FILENAME name)
    string(MAKE_C_IDENTIFIER ${name} unit)
    file(CONFIGURE OUTPUT ${dir}/${unit}.cpp CONTENT "#include <${folder}/${name}>\n")
    list(APPEND units ${dir}/${unit}.cpp)
  endforeach()
  add_library(${check} OBJECT EXCLUDE_FROM_ALL ${units})
  target_link_libraries(${check} PRIVATE ${target})
  set_target_properties(${check} PROPERTIES AUTOMOC OFF)
  if(NOT TARGET all_header_checks)
    add_custom_target(all_header_checks)
  endif()
  add_dependencies(all_header_checks ${check})
endfunction()
