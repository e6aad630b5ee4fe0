# Installing the program and packaging it.
#
# `cmake --install build` puts the program and everything it reads into one folder of its own,
# the install prefix (/opt/talvex unless set otherwise), laid out as the build's program folder:
#
#   talvex, dravenk.def, dhcpqec.def, DefRadioSet.def, Norvy_*.jpg, help/, firmware/
#   share/applications/talvex.desktop, share/icons/hicolor/<n>x<n>/apps/talvex.png
#
# The folder is only read: an installed program keeps each user's settings and data files in
# the user's own folders. Links in TALVEX_SYSTEM_PREFIX (bin/, share/) put the command on the
# PATH and the desktop entry and icons where the desktop looks for them (an environment variable
# of that name at install time overrides the setting). `cpack` (or scripts/package) builds the
# Debian package of the same files, with the links in /usr.

# CMake's own default (/usr/local) becomes /opt/talvex, also in a build folder configured before
# the install existed; a prefix chosen afterwards stays.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT OR
   (NOT DEFINED CACHE{TALVEX_PREFIX_DEFAULTED} AND CMAKE_INSTALL_PREFIX STREQUAL "/usr/local"))
  set(CMAKE_INSTALL_PREFIX /opt/talvex CACHE PATH "The folder the program is installed into" FORCE)
endif()
set(TALVEX_PREFIX_DEFAULTED ON CACHE INTERNAL "")
set(TALVEX_SYSTEM_PREFIX /usr/local CACHE PATH
    "Where the install links the talvex command, the desktop entry and the icons (empty: nowhere)")

# The sizes of the desktop's icon, drawn at build time by tools/program_icons.
set(TALVEX_ICON_SIZES 16 22 24 32 48 64 128 256)
set(TALVEX_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files)
foreach(size IN LISTS TALVEX_ICON_SIZES)
  list(APPEND icon_files ${TALVEX_ICON_DIR}/${size}x${size}/apps/talvex.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND make_program_icons ${TALVEX_ICON_DIR} ${TALVEX_ICON_SIZES}
                   DEPENDS make_program_icons
                   COMMENT "Drawing the program's icons"
                   VERBATIM)
add_custom_target(program_icons ALL DEPENDS ${icon_files})

set(read_only_file OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(read_only_dir OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)

install(TARGETS talvex RUNTIME DESTINATION .)
# the shipped files as they are in the sources (the build's copies are the ones the program
# from the build tree writes to); firmware/ holds only the firmware images found there
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION .
        FILE_PERMISSIONS ${read_only_file} DIRECTORY_PERMISSIONS ${read_only_dir}
        PATTERN CMakeLists.txt EXCLUDE
        PATTERN README.md EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/talvex.desktop DESTINATION share/applications
        PERMISSIONS ${read_only_file})
install(DIRECTORY ${TALVEX_ICON_DIR} DESTINATION share/icons
        FILE_PERMISSIONS ${read_only_file} DIRECTORY_PERMISSIONS ${read_only_dir})
install(CODE "set(TALVEX_SYSTEM_PREFIX \"${TALVEX_SYSTEM_PREFIX}\")
set(TALVEX_ICON_SIZES \"${TALVEX_ICON_SIZES}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/packaging/system_links.cmake)

# The Debian package: the same install with the links in /usr. Its dependencies are the
# runtime libraries the program links (found by dpkg-shlibdeps: Qt 6 Core, Gui, Widgets and
# PrintSupport, the C and C++ libraries); Gui brings Qt's platform and picture plug-ins. No maintainer script
# runs: the desktop's own triggers pick up the entry and the icons, and nothing is done in the
# users' folders.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvex)
set(CPACK_PACKAGE_VERSION 1.0)
set(CPACK_PACKAGE_VENDOR Talvex)
set(CPACK_PACKAGE_CONTACT "Talvex <support@talvex.invalid>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming software of the Talvex hand-held radio")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads the memory of a Talvex hand-held two-way radio through its programming cable, edits
channels, tones, names, options, lists and passwords, keeps them in data files and writes them
back to the radio.")
# the package's folder is /opt/talvex whatever prefix this build was given; the install goes
# into the package's staging folder through DESTDIR, so the links outside the folder land there
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/talvex)
set(CPACK_INSTALL_PREFIX /opt/talvex)
set(CPACK_SET_DESTDIR ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/cpack_options.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# the Chinese texts need a font with Chinese characters, and Qt's own texts (the standard
# buttons, the file and print dialogs) Qt's translations; the help pages open in the browser
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n, xdg-utils")
# the package owns its own folder, not /opt above it
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/deb_own_folder.cmake)
include(CPack)
