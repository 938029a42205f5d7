#!/usr/bin/env bash
# Runs a GUI test executable under wine inside a wine-session for at most <seconds>, then turns
# the BMP screenshots it wrote into $CORVANE_ARTIFACTS into PNG files.
#   run_gui_test.sh <seconds> <test.exe> [args...]
set -uo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
seconds="$1"
shift
marker="$(mktemp)"
timeout -k 5 "$seconds" "$root/scripts/wine-run" "$@"
status=$?
while IFS= read -r -d '' bmp; do
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done < <(find "$CORVANE_ARTIFACTS" -maxdepth 1 -name '*.bmp' -newer "$marker" -print0)
rm -f "$marker"
exit $status
