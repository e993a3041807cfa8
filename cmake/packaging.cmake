# Installing Zelmora like a desktop application, and packing it as a Debian package.
# Everything the desktop sees carries one application id (ZELMORA_APP_ID): the desktop entry, the
# icon, the AppStream metadata and the id the program announces to the desktop
# (QGuiApplication::desktopFileName in src/ui/application.cpp).
include(GNUInstallDirs)

install(TARGETS zelmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program's modules, where the program looks for them (src/ui/CMakeLists.txt).
install(TARGETS zelmora_preview LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/zelmora)
if(TARGET zelmora_speech)
  install(TARGETS zelmora_speech LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/zelmora)
endif()

# The rest is for Linux desktops and Debian: the menu entry, icon and metadata, the manual page,
# the Debian documents and the package. Elsewhere the program alone is installed.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

set(zelmora_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${zelmora_packaging_dir}/${ZELMORA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${zelmora_packaging_dir}/${ZELMORA_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${zelmora_packaging_dir}/${ZELMORA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Debian wants the licence as /usr/share/doc/<package>/copyright, the changelog and the
# manual page compressed, without a time stamp in the gzip header (gzip -n). They are compressed
# when built (target zelmora_docs, part of the default build), so that configuring runs no gzip.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelmora RENAME copyright)
find_program(ZELMORA_GZIP gzip)
if(ZELMORA_GZIP)
  configure_file(${zelmora_packaging_dir}/zelmora.1.in ${PROJECT_BINARY_DIR}/packaging/zelmora.1 @ONLY)
  set(zelmora_docs)
  foreach(pair IN ITEMS "${PROJECT_BINARY_DIR}/packaging/zelmora.1;zelmora.1.gz"
                        "${zelmora_packaging_dir}/changelog;changelog.Debian.gz")
    list(GET pair 0 source)
    list(GET pair 1 packed)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${packed}
      COMMAND ${ZELMORA_GZIP} -9 -n -c ${source} > ${PROJECT_BINARY_DIR}/packaging/${packed}
      DEPENDS ${source}
      COMMENT "Compressing packaging/${packed}"
      VERBATIM)
    list(APPEND zelmora_docs ${PROJECT_BINARY_DIR}/packaging/${packed})
  endforeach()
  add_custom_target(zelmora_docs ALL DEPENDS ${zelmora_docs})
  install(FILES ${PROJECT_BINARY_DIR}/packaging/zelmora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelmora)
else()
  message(STATUS "gzip not found: the manual page and the Debian changelog are left out of the "
    "install and the package")
endif()

# The Debian package: `make package`, or `cmake --build <dir> --target package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmora)
set(CPACK_PACKAGE_VENDOR "Zelmora developers")
set(CPACK_PACKAGE_CONTACT "Zelmora developers <maintainers@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "wizard that helps a student choose a university specialisation")
set(CPACK_PACKAGE_DESCRIPTION
  "Zelmora is a step-by-step desktop wizard, in Arabic and right to left,
that helps a secondary-school student choose a university specialisation.
The student rates forty statements, picks ten school subjects and ten jobs,
and writes down the jobs they wish for; Zelmora adds up a score for each of
four thinking styles and shows the specialisations recommended for the
strongest next to the wishes. Nothing is stored: every answer lives in
memory for one run.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zelmora developers <maintainers@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps (from dpkg-dev) finds the linked libraries: libqt6widgets6, libqt6gui6
# (which holds the xcb platform plugin), libqt6core6 and the C++ runtime. What is loaded at
# run time must be named: Noto Naskh Arabic UI (with Noto Sans Arabic behind it) for the
# Arabic texts, DejaVu Sans for the rest, and Qt's own Arabic texts for its standard words.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-ui-core, fonts-noto-core, fonts-dejavu-core, qt6-translations-l10n")
# Read aloud speaks through speech-dispatcher and its espeak-ng voice, reached through Qt's plugin
# for it; without them the program works all the same and says read-aloud is not available.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng, qt6-speech-speechd-plugin")

include(CPack)
