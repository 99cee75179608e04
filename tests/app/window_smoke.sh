#!/usr/bin/env bash
# usage: window_smoke.sh KESTRUN
# Starts the game in a virtual display, presses keys in its window, asks it to quit as the desktop does, and
# passes when it quits cleanly: exit status 0 and no fault.
set -uo pipefail
[[ -n ${KESTRUN_VIRTUAL_DISPLAY:-} ]] || KESTRUN_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$game" --data "$data" --size 960x540 >"$data/output" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name Kestrun | head -n 1)
if [[ -z $window ]]; then
    echo "no window appeared"
    kill -KILL "$pid" 2>/dev/null
    exit 1
fi
xdotool windowfocus --sync "$window" key --window "$window" F11 space F11
sleep 1
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
cat "$data/output"
[[ $status == 0 ]] || { echo "the game exited with $status"; exit 1; }
! grep -q "^fault:" "$data/output" || { echo "the game reported a fault"; exit 1; }
