# Installation (cmake --install) and the Debian package (cpack): the plug-in, the host that
# loads it and the suitedb command line. Both take what the build made (cmake --build first):
# installing never builds the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
install(TARGETS parametros_venda LIBRARY DESTINATION ${ZAVRO_PLUGIN_DIR})
install(TARGETS zavro-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET suitedb_tool)  # not in a build of the engine alone (ZAVRO_SKIP_SUITEDB_SCHEMA)
  install(TARGETS suitedb_tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zavro-parametros-venda)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Who answers for the package: a packager gives their own (-DZAVRO_PACKAGE_MAINTAINER="Name <address>").
set(ZAVRO_PACKAGE_MAINTAINER "Zavro sales-module team <vendas@zavro.example.com>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
set(CPACK_PACKAGE_CONTACT "${ZAVRO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZAVRO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The shared libraries the programs link come from dpkg-shlibdeps; Qt's platform plug-ins are
# loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(ZAVRO_BUILD_QT)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
endif()
include(CPack)
