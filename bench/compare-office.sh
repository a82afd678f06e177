#!/usr/bin/env bash
# Times `zetron-content render --all` over the demo content beside the program against
# LibreOffice converting the same page files to PDF, and prints both times and their ratio.
# LibreOffice is not one of the project's dependencies: where it is missing, this says so
# and stops. Usage: bench/compare-office.sh [BUILD_DIR]   (default: build)
set -euo pipefail

build=${1:-build}
tool=$build/bin/zetron-content
content=$build/bin
if [[ ! -x $tool || ! -d $content/kt_01 ]]; then
  echo "compare-office: no $tool or no demo content in $content: build the project first (./test)" >&2
  exit 1
fi
office=$(command -v soffice || command -v libreoffice || true)
if [[ -z $office ]]; then
  echo "compare-office: LibreOffice (soffice) is not installed: comparison skipped"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
TIMEFORMAT='%R %U %S'

# Seconds of wall-clock, user and system time of a command, its output thrown away.
timed() {
  { time "$@" >/dev/null 2>&1; } 2>&1
}

# A warm run first, so that both programs find the page files in the file cache.
"$tool" render --all "$content" "$work/warm" >/dev/null
read -r ours_wall ours_user ours_sys < <(timed "$tool" render --all "$content" "$work/png")
status=0
"$tool" render --all "$content" "$work/check" >/dev/null 2>"$work/errors" || status=$?
if [[ $status -ne 0 ]]; then
  echo "compare-office: render --all reported faults in the content:" >&2
  cat "$work/errors" >&2
fi

# The very files that were drawn: each picture is its page file's path with .png added. Every
# file gets a name of its own in one folder, since the chapters all have a txt_1.rtf.
mkdir -p "$work/pages" "$work/pdf"
count=0
while IFS= read -r picture; do
  page=${picture%.png}
  ln -s "$(realpath "$content/$page")" "$work/pages/${page//\//_}"
  count=$((count + 1))
done < <(cd "$work/png" && find . -name '*.png' -printf '%P\n' | sort)

# A profile of its own, made by one untimed conversion, so the first start's set-up is not
# counted. LibreOffice here converts no more than about 250 files a call and ends quietly
# after that, so the files go in calls of 200.
profile="file://$work/profile"
first=$(find "$work/pages" -type l -print -quit)
"$office" -env:UserInstallation="$profile" --headless --convert-to pdf --outdir "$work/warm-pdf" "$first" \
  >/dev/null 2>&1 || true
convert_all() {
  find "$work/pages" -type l -print0 | sort -z |
    xargs -0 -n 200 "$office" -env:UserInstallation="$profile" --headless --convert-to pdf --outdir "$work/pdf"
}
read -r office_wall office_user office_sys < <(timed convert_all)
calls=$(( (count + 199) / 200 ))
converted=$(find "$work/pdf" -name '*.pdf' | wc -l)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf (b > 0 ? "%.1f" : "-"), a / b }'; }
ours_cpu=$(awk -v u="$ours_user" -v s="$ours_sys" 'BEGIN { print u + s }')
office_cpu=$(awk -v u="$office_user" -v s="$office_sys" 'BEGIN { print u + s }')
echo "pages: $count (chapter pages and dictionary definitions of $content)"
printf 'zetron-content render --all, to PNG:  %7.2f s (processor %.2f s)\n' "$ours_wall" "$ours_cpu"
printf 'LibreOffice %s, to PDF:  %7.2f s (processor %.2f s), %d of %d files in %d calls\n' \
  "$("$office" --version 2>/dev/null | awk '{ print $2; exit }')" "$office_wall" "$office_cpu" \
  "$converted" "$count" "$calls"
echo "ratio: $(ratio "$office_wall" "$ours_wall") times faster by the clock," \
  "$(ratio "$office_cpu" "$ours_cpu") by processor time (target: at least 50)"
echo "load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
