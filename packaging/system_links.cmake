# Runs at install time, after the program's folder is in place: links the talvex command,
# the desktop entry and the icons from the folder (CMAKE_INSTALL_PREFIX) into the system
# prefix, bin/ and share/, where the PATH and the desktop find them. The system prefix is the
# build's setting TALVEX_SYSTEM_PREFIX unless the environment variable of that name gives one
# for this install (the Debian package build gives /usr).
if(DEFINED ENV{TALVEX_SYSTEM_PREFIX})
  set(TALVEX_SYSTEM_PREFIX "$ENV{TALVEX_SYSTEM_PREFIX}")
endif()
if(NOT TALVEX_SYSTEM_PREFIX)
  return()
endif()

set(linked bin/talvex=talvex share/applications/talvex.desktop)
foreach(size IN LISTS TALVEX_ICON_SIZES)
  list(APPEND linked share/icons/hicolor/${size}x${size}/apps/talvex.png)
endforeach()

foreach(entry IN LISTS linked)
  # <path under the system prefix>[=<path in the program's folder>, when it differs]
  string(REPLACE "=" ";" paths "${entry}")
  list(GET paths 0 link)
  list(GET paths -1 target)
  set(link "${TALVEX_SYSTEM_PREFIX}/${link}")
  set(target "${CMAKE_INSTALL_PREFIX}/${target}")
  if(link STREQUAL target)
    continue()  # installed into the system prefix itself: the file is there already
  endif()
  set(link "$ENV{DESTDIR}${link}")
  get_filename_component(folder "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(REMOVE "${link}")
  file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
  message(STATUS "Linking: ${link} -> ${target}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
endforeach()
