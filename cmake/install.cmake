# `cmake --install`: the two programs, the desktop entry, the icon and the AppStream
# metadata. `cpack -G DEB` packs the same files as a Debian package.
include(GNUInstallDirs)

set(EMU8088_APP_ID io.github.emu8088.Emu8088)

install(TARGETS emu8088-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${EMU8088_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/emu8088.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${EMU8088_APP_ID}.svg)
install(FILES data/${EMU8088_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME emu8088)
set(CPACK_PACKAGE_VENDOR "emu8088")
set(CPACK_PACKAGE_CONTACT "emu8088 maintainers <emu8088@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching emulator of the Intel 8088")
# One string: separate quoted pieces would make a list, joined with semicolons.
set(CPACK_PACKAGE_DESCRIPTION "Students type a short 8088 assembly program beside a picture of a \
simplified datapath and run it one micro-step at a time; emu8088-cli replays session scripts \
without a display, for tests and grading.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY emu8088)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/emu8088/emu8088")
# The libraries the programs link come from dpkg-shlibdeps; Qt finds its window-system
# plugin and a font only at run time, so those are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
