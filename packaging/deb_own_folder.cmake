# Run by cpack once it has made the Debian package (CPACK_POST_BUILD_SCRIPTS): takes the folder
# /opt itself out of the package's files. cpack lists every folder above a file, and dpkg
# counts each folder a package lists as the package's own: on `apt remove` it would try to
# remove /opt, which the system made and other programs share, and warn that it is not empty.
# The package keeps its own folder /opt/talvex and what lies in it, and the links in /usr with
# the folders they stand in (those the system's packages share).
function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${work}" RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  get_filename_component(work "${deb}" DIRECTORY)
  set(work "${work}/own_folder")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  run(ar x "${deb}")
  file(GLOB control RELATIVE "${work}" "${work}/control.tar.*")
  file(GLOB data RELATIVE "${work}" "${work}/data.tar.*")
  if(data STREQUAL "data.tar.gz")
    set(unpack gzip -d)
    set(pack gzip -9n)
  elseif(data STREQUAL "data.tar.xz")
    set(unpack xz -d)
    set(pack xz)
  else()
    message(FATAL_ERROR "${deb}: unexpected data member '${data}'")
  endif()
  run(${unpack} ${data})
  # The data are made again from their files, in their order, without ./opt/ (GNU tar's
  # --delete is not to be trusted on such an archive: it drops other members too).
  run(tar -tf data.tar)
  string(REGEX REPLACE "\n$" "" members "${output}")
  string(REPLACE "\n" ";" members "${members}")
  list(REMOVE_ITEM members "./opt/")
  list(JOIN members "\n" kept)
  file(WRITE "${work}/members" "${kept}\n")
  file(MAKE_DIRECTORY "${work}/files")
  run(tar -xpf data.tar -C files)
  file(REMOVE "${work}/data.tar")
  run(tar -cf data.tar --format=gnu --no-recursion --owner=root:0 --group=root:0
      -C files -T members)
  run(${pack} data.tar)
  file(REMOVE "${deb}")
  # debian-binary first, then the control and the data, as dpkg reads them
  run(ar rcD "${deb}" debian-binary ${control} ${data})
  file(REMOVE_RECURSE "${work}")
endforeach()
