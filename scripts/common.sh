# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
# The second build of scripts/test, with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZED_BUILD="${SANITIZED_BUILD_DIR:-$ROOT/build-asan}"

# Debian packages the build, the program and the tests need (qt6-translations-l10n: Qt's own
# texts in Chinese; fonts-wqy-microhei: a font with Chinese characters, to see the Chinese
# texts and to measure them; dpkg-dev, file and desktop-file-utils make and check the install
# and the Debian package; poppler-utils reads back the text of the print test's PDF file).
PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
          fonts-wqy-microhei libgl-dev libgtest-dev dpkg-dev file desktop-file-utils
          poppler-utils)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build [folder [cmake options...]]: configures and builds into folder (default $BUILD).
build() {
  local dir="${1:-$BUILD}"
  [ $# -gt 0 ] && shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}

build_sanitized() {
  build "$SANITIZED_BUILD" -DTALVEX_SANITIZE=ON
}

# How the sanitized programs run: every report (memory error, undefined behaviour, leak) is an
# error that ends the program with a stack trace, so a test that meets one fails.
sanitizer_environment() {
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
}
