include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

# The moc step does not notice files that a re-glob added: when a target's file list changed
# since the last configure, drop the moc stamp so it runs again.
function(rerun_moc_on_new_files target sources)
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(previous "")
  if(EXISTS ${listing})
    file(READ ${listing} previous)
  endif()
  if(NOT previous STREQUAL "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    file(WRITE ${listing} "${sources}")
  endif()
endfunction()

# The library target of a program folder: "link/dialogs" is link_dialogs.
function(module_target folder out)
  string(REPLACE "/" "_" target "${folder}")
  set(${out} ${target} PARENT_SCOPE)
endfunction()

# One static library per program folder, named after it, linking exactly the program folders
# it uses (USES) and the outside libraries it needs (LIBS). Sources are picked up from the
# folder itself, so adding a file needs no edit here; CONFIGURE_DEPENDS makes the build notice
# new files. The include check compares USES with the folder's include lines.
function(program_module folder)
  cmake_parse_arguments(M "" "" "USES;LIBS" ${ARGN})
  module_target(${folder} name)
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  rerun_moc_on_new_files(${name} "${sources}")
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set(deps)
  foreach(used IN LISTS M_USES)
    module_target(${used} target)
    list(APPEND deps ${target})
  endforeach()
  target_link_libraries(${name} PUBLIC ${deps} ${M_LIBS})
  record_folder_uses(${folder} ${M_USES})
endfunction()

# Notes the program folders that a folder's target uses, for the include check.
function(record_folder_uses folder)
  list(JOIN ARGN " " usesText)
  if(usesText STREQUAL "")
    set(usesText "\"\"")
  endif()
  set_property(GLOBAL APPEND PROPERTY PROGRAM_FOLDER_USES "set(USES_${folder} ${usesText})")
endfunction()

# Writes what each program folder's target uses, for the include check.
function(write_folder_uses file)
  get_property(lines GLOBAL PROPERTY PROGRAM_FOLDER_USES)
  list(JOIN lines "\n" text)
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}\n" @ONLY)
endfunction()
