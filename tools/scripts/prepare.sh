# Sourced by run.sh and test.sh: installs what the build needs and configures
# the build folder once. The caller then builds what it needs (kvx_build).
set -euo pipefail

KVX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
KVX_BUILD="$KVX_ROOT/build"

KVX_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  zlib1g-dev libgtest-dev
  libsquish-dev
  python3 python3-fonttools python3-vdf
  # the fuzz targets: clang with libFuzzer and the sanitizer runtimes (tests/fuzz)
  clang-14 libclang-rt-14-dev
  # the interface font, Tahoma (data/LICENSES.md)
  fonts-wine
  # free fonts that data/fonts renames into the shipped faces (data/LICENSES.md)
  fonts-dejavu-core fonts-dejavu-extra fonts-roboto-unhinted fonts-open-sans
  fonts-comfortaa fonts-play fonts-okolaks fonts-ocr-a fonts-f500 fonts-dseg
  fonts-staypuft fonts-engadget fonts-blankenburg fonts-sixtyfour fonts-3270
  fonts-averia-sans-gwf fonts-quicksand fonts-routed-gothic fonts-opendin
  fonts-roadgeek fonts-tuffy
  # the interface face, Tahoma, shipped beside the program (data/LICENSES.md)
  fonts-wine
)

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

kvx_install_packages() {
  local missing
  missing="$(kvx_missing_packages)"
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# Configures only a build folder that is not configured yet: Ninja itself
# reruns CMake when a CMakeLists.txt changed.
kvx_configure() {
  [ -f "$KVX_BUILD/build.ninja" ] && return 0
  cmake -S "$KVX_ROOT" -B "$KVX_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

# kvx_build [target...]: builds the given targets, or everything.
kvx_build() {
  local targets=()
  [ "$#" -gt 0 ] && targets=(--target "$@")
  cmake --build "$KVX_BUILD" --parallel "$(nproc)" "${targets[@]}"
}

kvx_install_packages
kvx_configure
