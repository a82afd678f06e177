#!/usr/bin/env bash
# Installs the Debian packages the guide needs, where missing. Runs as root, or through sudo
# where that works without a password; otherwise prints the one command that installs them.
#   scripts/setup.sh                    building and running the guide
#   scripts/setup.sh --virtual-display  and a virtual X display with the tools that watch it
#                                       (./run without a display)
#   scripts/setup.sh --tests            and everything the tests, fuzzers, sanitizers,
#                                       benchmarks and the package check use (./test)
set -euo pipefail

# Building: the compiler and libraries, and espeak-ng, which speaks the demo films.
build=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  libcups2-dev zlib1g-dev libiso9660-dev
  espeak-ng
  # The X display asked for before Qt opens it; Debian's hardening flags (dpkg-buildflags).
  libxcb1-dev dpkg-dev
)
# Running: what the guide loads as it runs, beyond the libraries it is linked with.
run=(
  libqt6svg6 libiso9660-11
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  gstreamer1.0-pulseaudio gstreamer1.0-alsa
  fonts-liberation2 xdg-utils qt6-translations-l10n
)
# A virtual X display, and the X clients that find, photograph and click its windows.
virtual_display=(xvfb xauth imagemagick x11-utils xdotool)
# The tests, fuzzers, sanitizers, benchmarks and the package check.
tests=(
  gstreamer1.0-x gstreamer1.0-tools gstreamer1.0-plugins-base-apps pulseaudio-utils gdb
  libbenchmark-dev libxcb-damage0-dev
  clang libclang-rt-14-dev
  cups-daemon cups-client cups-core-drivers poppler-utils
  dpkg-dev file lintian appstream desktop-file-utils xorriso
  dbus at-spi2-core python3-pyatspi
  chromium firefox-esr
  orca speech-dispatcher speech-dispatcher-espeak-ng openbox locales
)

# Node.js with npm for the browser tests. A machine that has them already (NodeSource's
# nodejs package carries its own npm and conflicts with Debian's) keeps what it has.
if command -v node >/dev/null && command -v npm >/dev/null; then
  node_tools=()
else
  node_tools=(nodejs npm)
fi
tests+=("${node_tools[@]}")

wanted=("${build[@]}" "${run[@]}")
purpose="building and running the guide"
case "${1:-}" in
  "") ;;
  --virtual-display)
    wanted+=("${virtual_display[@]}")
    purpose="building and running the guide on a virtual display"
    ;;
  --tests)
    wanted+=("${virtual_display[@]}" "${tests[@]}")
    purpose="building the guide and running its tests"
    # The sound tests start a PulseAudio server of their own. A desktop that runs PipeWire's
    # sound server keeps it (the two packages exclude each other); the sound test then says
    # what it lacks.
    if ! dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q "install ok installed"; then
      wanted+=(pulseaudio)
    fi
    ;;
  *)
    echo "usage: scripts/setup.sh [--virtual-display | --tests]" >&2
    exit 2
    ;;
esac

# The screen reader test runs Orca in Polish: the pl_PL.UTF-8 locale, generated once.
polish_locale() {
  [[ "${1:-}" == --tests ]] || return 0
  locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$' && return 0
  [[ -f /etc/locale.gen ]] && command -v locale-gen >/dev/null || return 0
  local root=()
  if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
      root=(sudo -n)
    else
      echo "setup: the pl_PL.UTF-8 locale is missing; enable it in /etc/locale.gen and run locale-gen as root" >&2
      return 0
    fi
  fi
  echo "setup: generating the pl_PL.UTF-8 locale"
  "${root[@]}" sed -i 's/^# *\(pl_PL\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${root[@]}" locale-gen >/dev/null
}

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && { polish_locale "${1:-}"; exit 0; }

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "setup: Debian packages for $purpose are missing; install them as root, then run again:" >&2
  echo "sudo apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

# apt's own progress stands in for its and dpkg's line per package, which go to a log that
# is shown only when something fails.
log=$(mktemp "${TMPDIR:-/tmp}/zetron-setup.XXXXXX")
trap 'rm -f "$log"' EXIT
# apt-get as root, its output appended to the log and its status lines for front ends on
# standard output. The descriptors are set inside, as sudo closes any beyond the first three.
apt() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    sh -c 'log=$1; shift; exec apt-get "$@" 3>&1 >>"$log" 2>&1' sh "$log" "$@"
}
failed() {
  echo >&2
  echo "setup: apt-get $1 failed; its last lines:" >&2
  tail -n 25 "$log" >&2
  exit 1
}

# The status lines ("dlstatus:N:PERCENT:what", "pmstatus:package:PERCENT:what") as one line
# that counts up: in place on a terminal, at every tenth in a log.
progress() {
  local kind percent what step last="" shown=-10
  while IFS=: read -r kind _ percent what; do
    case "$kind" in
      dlstatus) step="downloading" ;;
      pmstatus) step="installing" ;;
      *) continue ;;
    esac
    percent=${percent%%.*}
    if [[ -t 1 ]]; then
      printf '\r\033[Ksetup: %s %3d%%  %s' "$step" "$percent" "${what:0:50}"
    elif [[ $step != "$last" ]] || ((percent >= shown + 10)); then
      printf 'setup: %s %d%%\n' "$step" "$percent"
      shown=$percent
    fi
    last=$step
  done
  if [[ -t 1 ]]; then printf '\r\033[K'; fi
}

noun=packages
[[ ${#missing[@]} -eq 1 ]] && noun=package
echo "setup: installing ${#missing[@]} Debian $noun for $purpose (and what they depend on):"
echo "${missing[*]}" | fold -s -w 96 | sed 's/^/  /'
echo "setup: reading the package lists (apt-get update)"
apt update -q || failed update
total=$("${as_root[@]}" apt-get install -s --no-install-recommends "${missing[@]}" 2>/dev/null | grep -c '^Inst ' || true)
echo "setup: $total packages in all to download and install"
apt install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 -o APT::Status-Fd=3 "${missing[@]}" | progress ||
  failed install
polish_locale "${1:-}"
echo "setup: done"
