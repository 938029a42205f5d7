#!/usr/bin/env bash
# Runs a GUI test executable under wine inside a wine-session (for at most GUI_TEST_TIMEOUT
# seconds, 100 unless set), then turns the BMP screenshots it wrote into $CORVANE_ARTIFACTS into
# PNG files.
#   run_gui_test.sh <test.exe> [args...]
set -uo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
marker="$(mktemp)"
timeout -k 5 "${GUI_TEST_TIMEOUT:-100}" "$root/scripts/wine-run" "$@"
status=$?
while IFS= read -r -d '' bmp; do
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done < <(find "$CORVANE_ARTIFACTS" -maxdepth 1 -name '*.bmp' -newer "$marker" -print0)
rm -f "$marker"
exit $status
