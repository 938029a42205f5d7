#!/usr/bin/env bash
# Runs the application's wine tests inside a wine-session, then turns the BMP screenshots they
# wrote into $CORVANE_ARTIFACTS into PNG files.
#   run_app_tests.sh <test.exe> [gtest args...]
set -uo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
marker="$(mktemp)"
timeout -k 5 840 "$root/scripts/wine-run" "$@"
status=$?
while IFS= read -r -d '' bmp; do
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done < <(find "$CORVANE_ARTIFACTS" -maxdepth 1 -name '*.bmp' -newer "$marker" -print0)
rm -f "$marker"
exit $status
