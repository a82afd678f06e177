#!/usr/bin/env bash
# Installs the Debian packages the guide needs to build, run and test, where missing.
# Runs as root, or through sudo where that works; otherwise says what to install.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  gstreamer1.0-pulseaudio gstreamer1.0-alsa gstreamer1.0-x gstreamer1.0-tools gstreamer1.0-plugins-base-apps
  pulseaudio-utils gdb
  fonts-liberation2 espeak-ng
  xvfb xauth imagemagick x11-utils xdotool
  libbenchmark-dev zlib1g-dev libxcb-damage0-dev
  clang libclang-rt-14-dev
  libcups2-dev cups-daemon cups-client cups-core-drivers poppler-utils
)

# The sound tests start a PulseAudio server of their own. A desktop that runs PipeWire's
# sound server keeps it (the two packages exclude each other); the sound test then says
# what it lacks.
if ! dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q "install ok installed"; then
  packages+=(pulseaudio)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "setup: these Debian packages are needed and cannot be installed without root:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
