#!/usr/bin/env bash
# Runs the practice browser's GUI test under wine inside a wine-session, then turns the BMP
# screenshots it wrote into $CORVANE_ARTIFACTS into PNG files.
#   run_gui_test.sh <test.exe> [args...]
set -uo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
marker="$(mktemp)"
timeout -k 5 150 "$root/scripts/wine-run" "$@"
status=$?
while IFS= read -r -d '' bmp; do
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done < <(find "$CORVANE_ARTIFACTS" -maxdepth 1 -name 'practice_*.bmp' -newer "$marker" -print0)
rm -f "$marker"
exit $status
