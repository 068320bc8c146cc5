#!/usr/bin/env bash
# Installs the Debian packages the game builds with (run as root; skips what is present).
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format clang libclang-rt-14-dev
  nlohmann-json3-dev libsqlite3-dev libspdlog-dev libfmt-dev libglm-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libbox2d-dev librecast-dev libcgal-dev
  libsdl2-dev libosmesa6-dev libgl1-mesa-dri libimgui-dev libstb-dev fonts-dejavu-core
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
