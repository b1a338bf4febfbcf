# Sourced by run.sh and test.sh: installs what the build needs and configures
# the build folder once. The caller then builds what it needs (kvx_build).
# The argument says for what: "program" (run.sh) or "tests" (test.sh,
# tools/fuzz.sh), which also installs what the tests and the fuzz targets
# need and configures for them.
set -euo pipefail

KVX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
KVX_BUILD="$KVX_ROOT/build"
KVX_WITH_TESTS=""
[ "${1:-}" = tests ] && KVX_WITH_TESTS=1

# What the program and its data folder need.
KVX_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  zlib1g-dev
  libsquish-dev
  python3 python3-fonttools
  # the interface face, Tahoma, shipped beside the program (data/LICENSES.md)
  fonts-wine
  # free fonts that data/fonts renames into the shipped faces (data/LICENSES.md)
  fonts-dejavu-core fonts-dejavu-extra fonts-roboto-unhinted fonts-open-sans
  fonts-comfortaa fonts-play fonts-okolaks fonts-ocr-a fonts-f500 fonts-dseg
  fonts-staypuft fonts-engadget fonts-blankenburg fonts-sixtyfour fonts-3270
  fonts-averia-sans-gwf fonts-quicksand fonts-routed-gothic fonts-opendin
  fonts-roadgeek fonts-tuffy
)

# What only the tests need: GoogleTest, the game-file checks' KeyValues reader,
# and the fuzz targets' clang with libFuzzer and the sanitizer runtimes (tests/fuzz).
KVX_TEST_PACKAGES=(
  libgtest-dev python3-vdf
  clang-14 libclang-rt-14-dev
)
[ -n "$KVX_WITH_TESTS" ] && KVX_PACKAGES+=("${KVX_TEST_PACKAGES[@]}")

# One query for every package: the names of those not installed.
kvx_missing_packages() {
  local -A installed=()
  local pkg state
  while read -r pkg state; do
    [ "$state" = installed ] && installed[$pkg]=1
  done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${KVX_PACKAGES[@]}" 2>/dev/null || true)
  local missing=()
  for pkg in "${KVX_PACKAGES[@]}"; do
    [ -n "${installed[$pkg]:-}" ] || missing+=("$pkg")
  done
  echo "${missing[@]:-}"
}

# Every package was there at the last check, and dpkg has installed or
# removed nothing since: a later run asks dpkg nothing.
KVX_DPKG_STATUS=/var/lib/dpkg/status
KVX_PACKAGES_STAMP="$KVX_BUILD/.kvx-packages-${1:-program}"

kvx_packages_checked() {
  local checked=""
  [ -f "$KVX_PACKAGES_STAMP" ] && [ "$KVX_PACKAGES_STAMP" -nt "$KVX_DPKG_STATUS" ] || return 1
  read -r checked < "$KVX_PACKAGES_STAMP" || true
  [ "$checked" = "${KVX_PACKAGES[*]}" ]
}

kvx_install_packages() {
  kvx_packages_checked && return 0
  local missing
  missing="$(kvx_missing_packages)"
  if [ -n "$missing" ]; then
    echo "Installing: $missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
  fi
  mkdir -p "$KVX_BUILD"
  echo "${KVX_PACKAGES[*]}" > "$KVX_PACKAGES_STAMP"
}

# Configures only a build folder that is not configured yet: Ninja itself
# reruns CMake when a CMakeLists.txt changed. A folder configured without an
# option asked for now is configured again with it: for the tests, one that
# run.sh configured is made to require them; for CI (.ci/run sets
# KVX_WARNINGS_AS_ERRORS=1), one is made to fail on any warning, which it then
# keeps.
kvx_configure() {
  local options=()
  [ -n "$KVX_WITH_TESTS" ] && options+=(-DKVX_REQUIRE_TESTS=ON)
  [ -n "${KVX_WARNINGS_AS_ERRORS:-}" ] && options+=(-DKVX_WARNINGS_AS_ERRORS=ON)
  if [ -f "$KVX_BUILD/build.ninja" ]; then
    local option name
    for option in "${options[@]}"; do
      name="${option#-D}"
      if ! grep -qx "${name%%=*}:BOOL=ON" "$KVX_BUILD/CMakeCache.txt"; then
        cmake -S "$KVX_ROOT" -B "$KVX_BUILD" "${options[@]}"
        return
      fi
    done
    return 0
  fi
  cmake -S "$KVX_ROOT" -B "$KVX_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
}

# kvx_build [target...]: builds the given targets, or everything.
kvx_build() {
  local targets=()
  [ "$#" -gt 0 ] && targets=(--target "$@")
  cmake --build "$KVX_BUILD" --parallel "$(nproc)" "${targets[@]}"
}

# Whether a file or folder of the project (the build folders aside) changed
# after the stamp, or a package did.
kvx_changed_since() {
  local stamp="$1"
  [ -f "$stamp" ] && [ "$stamp" -nt "$KVX_DPKG_STATUS" ] || return 0
  [ -n "$(find "$KVX_ROOT" \( -path "$KVX_ROOT/build*" -o -name .git -o -name __pycache__ \) -prune \
            -o -newer "$stamp" -print -quit)" ]
}

# kvx_build_once target: builds target unless nothing changed since its last
# build here; CMake's own look at every source and glob takes a second.
kvx_build_once() {
  local stamp="$KVX_BUILD/.kvx-built-$1"
  kvx_changed_since "$stamp" || return 0
  # Made before the build: a file saved while it runs counts as changed.
  touch "$stamp.new"
  kvx_build "$1"
  mv "$stamp.new" "$stamp"
}

# Before a first build: what it makes and roughly how long it takes on this
# machine's cores. The build needs about 14 processor-minutes, nearly all of
# it in parallel: 7 minutes on two quiet cores, 4 on four, 2 on eight. Later
# builds say nothing.
kvx_first_build_notice() {
  [ -x "$KVX_BUILD/data/kvx" ] && return 0
  local cores minutes
  cores="$(nproc)"
  minutes=$(( (14 + cores - 1) / cores ))
  echo "First build: the program and its data folder build/data (fonts, textures, pictures)."
  echo "On this machine's $cores cores it takes roughly $minutes minutes while nothing else runs, longer on a busy"
  echo "machine; later runs rebuild only what changed."
}

kvx_install_packages
kvx_configure
