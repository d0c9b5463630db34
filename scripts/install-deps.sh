#!/usr/bin/env bash
# Installs the Debian packages the build and the suites need, only those that
# are missing; prints nothing when all are there. Safe to run again.
#   install-deps.sh build   what scripts/build.sh needs
#   install-deps.sh test    that and the fuzzing toolchain (default)
set -euo pipefail

build_packages=(cmake ninja-build g++ file googletest libgtest-dev libgmock-dev libbenchmark-dev
                g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386)
fuzz_packages=(clang libclang-rt-14-dev)

case "${1:-test}" in
  build) wanted=("${build_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${fuzz_packages[@]}") ;;
  *) echo "usage: $0 [build|test]" >&2; exit 2 ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root() { "$@"; }
elif command -v sudo >/dev/null; then
  as_root() { sudo "$@"; }
else
  echo "missing packages (${missing[*]}): run $0 as root or install sudo" >&2
  exit 1
fi

echo "installing: ${missing[*]}"
# wine32 comes from the i386 architecture.
for pkg in "${missing[@]}"; do
  if [ "${pkg##*:}" = i386 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
    break
  fi
done
as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
