#!/usr/bin/env bash
# Installs the Debian packages the project needs, when one is missing.
# Does nothing when all are present; says what is missing when it cannot install.
set -euo pipefail

packages=(cmake g++ make pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlcipher-dev libssl-dev libcurl4-openssl-dev zlib1g-dev libzip-dev
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libpng-dev
  nlohmann-json3-dev libicu-dev libfreetype-dev libharfbuzz-dev libcairo2-dev fonts-dejavu-core fonts-dejavu-extra fonts-nanum
  libepoxy-dev xvfb xauth libgl1-mesa-dri)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "deps: missing packages: ${missing[*]}" >&2
  echo "deps: run as root, or install them with: apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
