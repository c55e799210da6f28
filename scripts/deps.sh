#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the tools need.
# Safe to run again: apt-get skips what is already there. Waits for the apt lock.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang clang-format libclang-rt-14-dev lld
  # libraries
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libre2-dev libspdlog-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the save-format peer
  mono-devel
  # fonts the art and the game use
  fonts-comfortaa fonts-noto-color-emoji fonts-dejavu-core fonts-mplus
  # generators in tools/ and looking at the game headless
  python3 python3-pil python3-numpy vorbis-tools xvfb
  # the JNI backend of the SDK bridge (javac, jni.h and libjvm) and its tests' JSON compare
  openjdk-17-jdk-headless jq
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi
echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
APT_OPTS=(-o DPkg::Lock::Timeout=600 -y --no-install-recommends)
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
$SUDO apt-get "${APT_OPTS[@]}" install "${missing[@]}"
