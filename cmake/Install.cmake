# What `cmake --install` puts in place, in two components (the Debian packages follow them):
#   runtime: both programs, the shared library when BUILD_SHARED_LIBS is on, the manual pages
#            and the desktop entry with its icon;
#   dev:     the headers under include/quilchart/ in their layer folders, the static archive
#            libquilchart.a, the CMake package QuilChart (imported target QuilChart::quilchart,
#            which brings Cairo and Pango along, and the component Gtk) and the pkg-config files
#            quilchart.pc and quilchart-gtk.pc.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QUIL_PACKAGE_VERSION ${PROJECT_VERSION})
set(QUIL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/QuilChart)

# Installed programs find an installed shared library outside the system's own folders too.
list(FIND CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES ${CMAKE_INSTALL_FULL_LIBDIR} quil_system_libdir)
if(quil_system_libdir EQUAL -1 AND NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(CMAKE_INSTALL_RPATH ${CMAKE_INSTALL_FULL_LIBDIR})
endif()
foreach(program quilchart chart_snapshot)
  set_target_properties(${program} PROPERTIES INSTALL_RPATH "${CMAKE_INSTALL_RPATH}")
endforeach()
install(TARGETS quilchart chart_snapshot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)

set_target_properties(chart_core PROPERTIES OUTPUT_NAME quilchart EXPORT_NAME quilchart)
install(TARGETS chart_core EXPORT QuilChartTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quilchart ${CMAKE_INSTALL_INCLUDEDIR})
if(BUILD_SHARED_LIBS)
  # The static archive beside the shared library, from the same objects.
  add_library(chart_core_static STATIC $<TARGET_OBJECTS:chart_core>)
  target_link_libraries(chart_core_static PUBLIC PkgConfig::CAIRO PkgConfig::PANGO PkgConfig::ZLIB PkgConfig::QHULL)
  target_include_directories(chart_core_static INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/quilchart>)
  set_target_properties(chart_core_static PROPERTIES OUTPUT_NAME quilchart EXPORT_NAME quilchart_static)
  install(TARGETS chart_core_static EXPORT QuilChartTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
endif()
# The headers include each other by their folder ("chart/rovede.h"); a program may write either
# that or <quilchart/chart/rovede.h>. The snapshot tool's sources are not part of the library.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quilchart COMPONENT dev
        FILES_MATCHING PATTERN "*.h"
        PATTERN "snapshot" EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/generated/core/version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quilchart/core COMPONENT dev)

install(EXPORT QuilChartTargets NAMESPACE QuilChart:: DESTINATION ${QUIL_PACKAGE_DIR} COMPONENT dev)

# The GTK 3 part (the chart widget and the form window), as the package's component Gtk:
# QuilChart::quilchart_gtk brings GTK along to the program that uses it.
set_target_properties(chart_shell PROPERTIES OUTPUT_NAME quilchart-gtk EXPORT_NAME quilchart_gtk)
target_link_libraries(chart_shell INTERFACE $<INSTALL_INTERFACE:PkgConfig::GTK3>)
install(TARGETS chart_shell EXPORT QuilChartGtkTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(EXPORT QuilChartGtkTargets NAMESPACE QuilChart:: DESTINATION ${QUIL_PACKAGE_DIR} COMPONENT dev)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/package/QuilChartConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/QuilChartConfig.cmake
                              INSTALL_DESTINATION ${QUIL_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QuilChartConfigVersion.cmake
                                 VERSION ${QUIL_PACKAGE_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QuilChartConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/QuilChartConfigVersion.cmake
        DESTINATION ${QUIL_PACKAGE_DIR} COMPONENT dev)

file(RELATIVE_PATH QUIL_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" QUIL_PC_TO_PREFIX "${QUIL_PC_TO_PREFIX}")
foreach(pc quilchart quilchart-gtk)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/package/${pc}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
endforeach()

# The desktop entry and its icon, so that file managers offer the program for data files.
install(FILES ${PROJECT_SOURCE_DIR}/resources/quilchart.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT runtime)
install(FILES ${PROJECT_SOURCE_DIR}/resources/quilchart.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT runtime)
