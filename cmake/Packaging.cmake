# Debian packages by CPack (scripts/package.sh makes them from a build with
# BUILD_SHARED_LIBS=ON and the prefix /usr), one a component of the install:
#   quilchart          the programs with the shared library, manual pages, desktop entry, icon;
#   libquilchart-dev   headers, static archive, CMake package and pkg-config files;
#   python3-quilchart  the Python module, where it is built.
# The programs' and the module's dependencies are found by dpkg-shlibdeps; the -dev package
# needs the headers of what the library's own headers include, which no tool can find.
option(QUIL_DEBIAN_DOCS "Install the Debian copyright and changelog files each package carries" OFF)

set(QUIL_PACKAGE_COMPONENTS runtime dev)
if(TARGET quilchart_module)
  list(APPEND QUIL_PACKAGE_COMPONENTS python)
endif()

set(quil_doc_files ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/THIRD-PARTY.md
                   ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/resources/DSEG-LICENSE.txt)
if(QUIL_DEBIAN_DOCS)
  execute_process(COMMAND date -R -u -d "${QUIL_RELEASE_DATE} 12:00" OUTPUT_VARIABLE QUIL_RELEASE_DATE_RFC2822
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/package/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
  execute_process(COMMAND gzip -9 -n -f -k ${PROJECT_BINARY_DIR}/debian/changelog)
  list(APPEND quil_doc_files ${CMAKE_CURRENT_LIST_DIR}/package/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz)
endif()
foreach(component IN LISTS QUIL_PACKAGE_COMPONENTS)
  set(package_name_runtime quilchart)
  set(package_name_dev libquilchart-dev)
  set(package_name_python python3-quilchart)
  install(FILES ${quil_doc_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package_name_${component}}
          COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quilchart)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the quilchart authors")
set(CPACK_PACKAGE_CONTACT "the quilchart authors <quilchart@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D surface charts on screen and in PNG, SVG and PDF files")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_COMPONENTS_ALL ${QUIL_PACKAGE_COMPONENTS})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Release builds carry debugging information; the packages carry none, as Debian's do.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quilchart.invalid/")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME quilchart)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION graphics)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "3D surface charts of data files, in a window or into picture files
 quilchart shows a surface of heights from a data file (points, a matrix, NumPy
 arrays) in a window that turns, zooms and reads values off the surface;
 chart_snapshot draws the same chart into PNG, SVG or PDF files without a
 display. The package also holds the shared library both programs use.")
# The shared library is registered with ldconfig; other packages may depend on it by version.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/package/triggers)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libquilchart-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEV_DESCRIPTION "3D surface charts drawn with Cairo and Pango (development files)
 The C++20 headers, the static archive, the CMake package QuilChart and the
 pkg-config files quilchart and quilchart-gtk of the quilchart library.")
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
    "quilchart (= ${PROJECT_VERSION}), libcairo2-dev, libpango1.0-dev, libfontconfig-dev, zlib1g-dev, libqhull-dev, libgtk-3-dev, libx11-dev")

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-quilchart)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
# The module's own library is in the quilchart package: dpkg-shlibdeps finds it in the build
# tree, and the dependency on it is the one written here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "quilchart (= ${PROJECT_VERSION}), python3, python3-numpy")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION "3D surface charts of NumPy arrays for Python
 The module quilchart draws surfaces of 2-D NumPy arrays into PNG, SVG or PDF
 files, NumPy pictures and Jupyter notebooks, with the quilchart library.")
include(CPack)
