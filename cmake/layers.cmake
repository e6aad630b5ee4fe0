# The layers of the program: its folders, and for each the folders below it that it may use.
# Dependencies point one way:
#   app -> shell -> editor, factory, firmware -> link/dialogs -> link -> charset -> core -> platform
# with the widget stand-ins platform/widgets beside them, for the windows only (core, charset
# and link link no Widgets). editor, factory and firmware never use one another.
# This is the one table of allowed uses: the include check (cmake/check_layers.cmake, run by
# CTest as "layers") holds every include line of the program against it.
set(PROGRAM_FOLDERS
    platform platform/widgets core charset link link/dialogs editor factory firmware shell app)

set(LAYER_platform "")
set(LAYER_platform/widgets platform)
set(LAYER_core platform)
set(LAYER_charset core platform)
set(LAYER_link charset core platform)
set(LAYER_link/dialogs link charset core platform platform/widgets)
set(LAYER_editor link/dialogs link charset core platform platform/widgets)
set(LAYER_factory ${LAYER_editor})
set(LAYER_firmware ${LAYER_editor})
set(LAYER_shell editor factory firmware ${LAYER_editor})
set(LAYER_app shell ${LAYER_shell})
