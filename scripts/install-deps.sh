#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Checks each one with dpkg-query first, so a second run does not touch apt at all.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config make ccache
  libgtk2.0-dev libx11-dev libxrender-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libmuparser-dev libfftw3-dev
  libboost-dev  # Boost.odeint: the ODE benchmark's baseline
  libeigen3-dev  # the soliton benchmark's check of the monad inverse
  xvfb xauth x11-utils
  xfonts-base xfonts-75dpi xfonts-100dpi
  locales  # locale sources: a test builds a decimal-comma locale from them
  python3  # scripts/run-tests.py runs the tests in shards
  clang libclang-rt-14-dev  # libFuzzer: make test's fuzz pass of the file readers
)
missing=()
for p in "${packages[@]}"; do
  # Only a package in state "install ok installed" counts: one that was
  # removed but left its configuration files behind is still missing.
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
