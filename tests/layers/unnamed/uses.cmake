set(USES_platform "")
set(USES_core "")
