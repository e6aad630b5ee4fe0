set(USES_core "")
