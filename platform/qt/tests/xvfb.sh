#!/usr/bin/env bash
# xvfb.sh COMMAND [ARGUMENTS...]: runs COMMAND on an Xvfb server of its own and stops the
# server afterwards. The server picks a free display itself and reports it (-displayfd), so
# that runs started together never share a display as xvfb-run -a's guess can.
set -euo pipefail
ready=$(mktemp)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -f "$ready"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ready" 2>/dev/null &
xvfb=$!
deadline=$((SECONDS + 30))
until grep -q '^[0-9][0-9]*$' "$ready" 2>/dev/null; do
  kill -0 "$xvfb" 2>/dev/null || { echo "xvfb.sh: Xvfb did not start" >&2; exit 1; }
  [ "$SECONDS" -le "$deadline" ] || { echo "xvfb.sh: no display after 30 s" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$ready")"
status=0
"$@" || status=$?
exit "$status"
