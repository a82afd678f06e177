# Sourced by the bench scripts that need a display: starts a virtual X display of 1024 x 768
# at 96 dots per inch, private to the script, sets DISPLAY to it, and stops it when the
# script ends. Nothing else draws on it, so what is measured there is the program alone.
start_virtual_display() {
  if ! command -v Xvfb >/dev/null; then
    echo "$(basename "$0"): Xvfb is not installed (scripts/setup.sh installs it)" >&2
    exit 1
  fi
  local number
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  virtual_display=$!
  trap stop_virtual_display EXIT
  for _ in $(seq 100); do
    [[ -s $number ]] && break
    sleep 0.1
  done
  if [[ ! -s $number ]]; then
    echo "$(basename "$0"): the virtual display did not start" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n 1 "$number")" QT_QPA_PLATFORM=xcb
  rm -f "$number"
  # A session's runtime folder of its own, as a desktop session has one.
  runtime_folder=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime_folder
}

stop_virtual_display() {
  kill "$virtual_display" 2>/dev/null || true
  wait "$virtual_display" 2>/dev/null || true
  rm -rf "$runtime_folder"
}
