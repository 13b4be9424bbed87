#!/usr/bin/env bash
# Installs the Debian packages the project builds with. Idempotent: installs only what is missing.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libprotobuf-dev protobuf-compiler
  clang libclang-rt-14-dev clang-format-14 lld
  libboost-dev libboost-system-dev libssl-dev
  libcurl4-openssl-dev
  liblua5.4-dev
  libsqlite3-dev
  nlohmann-json3-dev libfmt-dev libstb-dev
  fonts-wqy-microhei
  python3
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
