# Read by cpack before it installs the program into the package: a package's links go into
# /usr, where Debian keeps the commands, desktop entries and icons of its packages.
set(ENV{TALVEX_SYSTEM_PREFIX} /usr)
