#!/usr/bin/env bash
# Installs the system packages the build needs (Debian; run as root).
set -euo pipefail
packages=(build-essential cmake pkg-config git
          libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
          libfontconfig-dev libasound2-dev libx11-dev fonts-ipafont-gothic zlib1g-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev ninja-build)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
