# orvanta_core: one static library of every core folder, with a public surface in include/orvanta/
# (plus the generated version header). Headers inside the core folders are the library's own.
#
# orvanta_internal: the core with the project root on the include path, for what is built in this
# tree beside the core and may reach inside it (the simulated register, tests, benchmarks, fuzz
# targets). The programs (cli/, app/ and the window descriptions in ui/) link orvanta_core alone and
# see only include/orvanta/, as a program outside the tree does through find_package(Orvanta): a
# private header of the core included from them does not compile.

set(ORVANTA_CORE_FOLDERS text catalog link tables transfer files settings logo reports sdcard status profiles fleet)

configure_file(${PROJECT_SOURCE_DIR}/cmake/version.h.in ${PROJECT_BINARY_DIR}/include/orvanta/version.h @ONLY)

set(core_sources)
foreach(folder ${ORVANTA_CORE_FOLDERS})
  file(GLOB folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND core_sources ${folder_sources})
endforeach()
# One platform layer per system: files named posix_* hold the POSIX calls, files named win_* the
# Win32 ones, and each build takes only its own.
if(WIN32)
  list(FILTER core_sources EXCLUDE REGEX "/posix_[^/]*\\.cpp$")
else()
  list(FILTER core_sources EXCLUDE REGEX "/win_[^/]*\\.cpp$")
endif()

# The catalog's translations, compiled in from translations/catalog_*.po.
set(catalog_po ${PROJECT_SOURCE_DIR}/translations/catalog_uk.po ${PROJECT_SOURCE_DIR}/translations/catalog_en.po)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/catalog/translations.cpp
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${PROJECT_BINARY_DIR}/catalog/translations.cpp
          -DUKRAINIAN=${PROJECT_SOURCE_DIR}/translations/catalog_uk.po
          -DENGLISH=${PROJECT_SOURCE_DIR}/translations/catalog_en.po -P ${PROJECT_SOURCE_DIR}/cmake/EmbedPo.cmake
  DEPENDS ${catalog_po} ${PROJECT_SOURCE_DIR}/cmake/EmbedPo.cmake
  COMMENT "Compiling in the catalog's translations")
list(APPEND core_sources ${PROJECT_BINARY_DIR}/catalog/translations.cpp)

add_library(orvanta_core STATIC ${core_sources})
add_library(Orvanta::core ALIAS orvanta_core)
set_target_properties(orvanta_core PROPERTIES EXPORT_NAME core POSITION_INDEPENDENT_CODE ON)
target_compile_features(orvanta_core PUBLIC cxx_std_20)
if(WIN32)
  # The port listing asks the device installer for friendly names; the rest is kernel32 and advapi32.
  # Network ports (tcp://HOST:PORT) go through Winsock.
  target_link_libraries(orvanta_core PUBLIC setupapi advapi32 ws2_32)
  # Unicode Win32 calls only, and no min/max macros from <windows.h>.
  target_compile_definitions(orvanta_core PRIVATE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
endif()
target_include_directories(orvanta_core
  PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
  PRIVATE ${PROJECT_SOURCE_DIR})

# orvanta_folder_headers(TARGET FOLDER): the headers of FOLDER (a folder of the tree such as "ui" or
# "logo/qt") for TARGET and its users, included by their path in the tree ("ui/controls.h") as
# everywhere else. The project root cannot serve for that, since it would open every private header
# of the core as well; instead an include root of the target's own in the build folder holds a link
# to FOLDER and nothing else.
function(orvanta_folder_headers target folder)
  set(root ${PROJECT_BINARY_DIR}/folder_headers/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

add_library(orvanta_internal INTERFACE)
target_include_directories(orvanta_internal INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(orvanta_internal INTERFACE orvanta_core)

# BMP files through QtGui, for the window and the command line alike; a build without Qt has none.
if(ORVANTA_WINDOW)
  add_library(orvanta_logo_image STATIC ${PROJECT_SOURCE_DIR}/logo/qt/picture_image.cpp)
  target_link_libraries(orvanta_logo_image PUBLIC orvanta_core Qt6::Gui)
  orvanta_folder_headers(orvanta_logo_image logo/qt)
endif()

# Installation: the library, the public headers and a package config, so that another project
# finds it with find_package(Orvanta) and links Orvanta::core.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
install(TARGETS orvanta_core EXPORT OrvantaTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/orvanta DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
install(FILES ${PROJECT_BINARY_DIR}/include/orvanta/version.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvanta)
install(EXPORT OrvantaTargets NAMESPACE Orvanta:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Orvanta)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OrvantaConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OrvantaConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Orvanta)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvantaConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvantaConfig.cmake ${PROJECT_BINARY_DIR}/OrvantaConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Orvanta)
