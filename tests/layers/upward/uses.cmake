set(USES_link "")
set(USES_editor link)
