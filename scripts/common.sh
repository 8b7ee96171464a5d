# What ./run, ./test and fuzz/run share.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build)
example_packages=(libstb-dev)
test_packages=(googletest libbenchmark-dev)
clang_packages=(clang-14 libclang-rt-14-dev llvm-14 clang-format-14)
arm32_packages=(g++-arm-linux-gnueabihf qemu-user)

# Installs those of the named Debian packages that are missing, or names them if it may not.
need_packages() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system; assuming that it has the likes of: $*" >&2
    return
  fi
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! sudo -n true 2>/dev/null; then
      echo "Some packages are missing. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo -n)
  fi
  echo "Installing ${missing[*]}" >&2
  quietly "${as_root[@]}" apt-get update
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Shows a command's output only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || { echo "$output" >&2 && return 1; }
}

# build PRESET [TARGET]. The arm32 preset takes its ridl from the release build.
build() {
  [[ $1 != arm32 ]] || build release ridl
  echo "Building $*" >&2
  quietly cmake -S "$root" --preset "$1" -DRUVUZIDOZ_WERROR="${CI:-false}"
  quietly cmake --build "$root/build/$1" ${2:+--target "$2"}
}
