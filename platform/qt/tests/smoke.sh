#!/usr/bin/env bash
# Starts the smoke host under Xvfb, types "k" and then Alt+x with xdotool, and checks that
# the host saw the character, closed through wm_destroy and exited with 0.
set -euo pipefail
host=$1
out=$(mktemp)
config=$(mktemp -d)
trap 'rm -rf "$out" "$config"' EXIT
export XDG_CONFIG_HOME=$config  # the host's window geometry lands here, not in the user's
export XDG_RUNTIME_DIR=$config/runtime  # and Qt's runtime folder, not in /tmp
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Every wait has KELVORA_PATIENCE seconds (as xvfb.sh's): a loaded machine can be slow.
patience=${KELVORA_PATIENCE:-120}
# focus: gives the window the keyboard; xdotool's own wait for it has no end.
focus() {
  timeout "$patience" xdotool windowfocus --sync "$wid" ||
    { echo "smoke: the window did not get the keyboard within $patience s"; kill "$pid"; exit 1; }
}

QT_QPA_PLATFORM=xcb "$host" >"$out" 2>/dev/null &
pid=$!
wid=$(timeout "$patience" xdotool search --sync --name '^kelvora smoke$' | head -n 1 || true)
[ -n "$wid" ] || { echo "smoke: no window \"kelvora smoke\" within $patience s"; kill "$pid"; exit 1; }
focus
sleep 0.3
xdotool key k
deadline=$((SECONDS + patience))
until grep -q '^char 107$' "$out" || [ "$SECONDS" -gt "$deadline" ]; do sleep 0.1; done
grep -q '^char 107$' "$out" || { echo "smoke: the key did not arrive within $patience s"; cat "$out"; kill "$pid"; exit 1; }
focus
xdotool key alt+x
code=0
timeout "$patience" tail --pid="$pid" -f /dev/null || { echo "smoke: did not exit within $patience s"; kill "$pid"; exit 1; }
wait "$pid" || code=$?
grep -q '^destroyed$' "$out" || { echo "smoke: no wm_destroy"; cat "$out"; exit 1; }
[ "$code" -eq 0 ] || { echo "smoke: exit code $code"; exit 1; }
echo "smoke: key handled, closed with Alt+x, exit 0"
