#!/usr/bin/env bash
# Runs a command in a wine session of its own (scripts/wine-session: its own screen and
# wineserver) on a fresh copy of the project's prefix, so that what the command writes into the
# registry never reaches the prefix the other tests share; the copy is removed afterwards.
#   own_prefix_session.sh <name> <command> [args...]
set -uo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
name="$1"
shift
shared="${WINEPREFIX:-$root/build/wine/prefix}"
"$root/scripts/wine-prefix" "$shared"
copy="$shared-$name"
rm -rf "$copy" "$copy.lock"
cp -a "$shared" "$copy"
CORVANE_WINE_SESSION="" CORVANE_USE_DISPLAY="" WINEPREFIX="$copy" "$root/scripts/wine-session" "$@"
status=$?
rm -rf "$copy" "$copy.lock"
exit $status
