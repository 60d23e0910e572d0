# Installation and the Debian package.
#
# The layout is relocatable: the program with its Beeld, Geluid and Data in one folder
# (<prefix>/lib/tuvrik), and a small launcher <prefix>/bin/tuvrik that finds that folder
# relative to itself and starts the program from there.

include(GNUInstallDirs)

set(TUVRIK_INSTALL_PROGRAM_DIR "lib/tuvrik" CACHE STRING
  "Folder (relative to the prefix) for the program with its Beeld, Geluid and Data")
set(TUVRIK_SCREENSHOT_URL "${TUVRIK_OPENED_URL}tuvrik-hoofdscherm.png" CACHE STRING
  "Where the published copy of packaging/tuvrik-hoofdscherm.png lies, for the AppStream metainfo")

set(pkg ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(pkg_out ${CMAKE_CURRENT_BINARY_DIR}/packaging)

# The program and its data, side by side.
install(TARGETS tuvrik RUNTIME DESTINATION ${TUVRIK_INSTALL_PROGRAM_DIR})
install(DIRECTORY data/Beeld data/Geluid data/Data DESTINATION ${TUVRIK_INSTALL_PROGRAM_DIR})

# The launcher on PATH.
file(RELATIVE_PATH TUVRIK_LAUNCHER_TO_PROGRAM
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TUVRIK_INSTALL_PROGRAM_DIR})
configure_file(${pkg}/tuvrik.in ${pkg_out}/tuvrik @ONLY)
install(PROGRAMS ${pkg_out}/tuvrik DESTINATION ${CMAKE_INSTALL_BINDIR})

# Menu entry, metainfo and icons.
install(FILES ${pkg}/${TUVRIK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${pkg}/${TUVRIK_APP_ID}.metainfo.xml.in ${pkg_out}/${TUVRIK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${pkg_out}/${TUVRIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/art/src/tuvrik_icon.svg)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${TUVRIK_APP_ID}.svg)

# The PNG sizes are rendered from the SVG at build time by a tiny Qt SVG tool.
add_executable(tuvrik_svg2png ${pkg}/svg2png.cpp)
target_link_libraries(tuvrik_svg2png PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(tuvrik_svg2png PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${pkg_out})
tuvrik_warnings(tuvrik_svg2png)
set(icon_pngs)
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${pkg_out}/icons/${size}x${size}/${TUVRIK_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_out}/icons/${size}x${size}
    COMMAND tuvrik_svg2png ${icon_svg} ${size} ${png}
    DEPENDS tuvrik_svg2png ${icon_svg}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tuvrik_icons ALL DEPENDS ${icon_pngs})

# Debian package: `cpack` in a build folder writes tuvrik_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tuvrik)
set(CPACK_PACKAGE_VENDOR MIRAVO)
set(CPACK_PACKAGE_CONTACT "MIRAVO <${TUVRIK_CONTACT_MAIL}>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Dutch-language arithmetic practice game for young children
The child makes a number a given number of times bigger or smaller, sets the
answer with two arrows and checks it with a button. With music, a photo
slideshow and a help window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TUVRIK_OPENED_URL})
# The linked libraries come from dpkg-shlibdeps (Qt 6 Core, Gui with its xcb platform plugin and
# JPEG reader, Widgets). Added by hand: what is loaded at run time by name rather than linked:
# SDL2 and SDL2_mixer (with FluidSynth) when sound is first wanted, the soundfont, the fonts and
# Qt's Dutch translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-2.0-0 (>= 2.0.12), libsdl2-mixer-2.0-0 (>= 2.6.0), timgm6mb-soundfont | sf2-soundfont-gm, fonts-liberation, qt6-translations-l10n")
include(CPack)
