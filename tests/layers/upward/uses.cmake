set(USES_link core)
set(USES_editor link)
