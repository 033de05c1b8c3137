#!/usr/bin/env bash
# xvfb.sh COMMAND [ARGUMENTS...]: runs COMMAND on an Xvfb server of its own and stops the
# server afterwards. The server picks a free display itself and reports it (-displayfd), so
# that runs started together never share a display as xvfb-run -a's guess can.
# With KELVORA_WM=openbox the command runs under openbox, with openbox's default settings
# and a home of its own, once openbox manages the screen.
set -euo pipefail
ready=$(mktemp)
xvfb= wm= wmhome= xvfblog=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -f "$ready" "${xvfblog:-}"
  [ -n "$wmhome" ] && rm -rf "$wmhome"
  true
}
trap cleanup EXIT
xvfblog=$(mktemp)
deadline=$((SECONDS + 30))
# A server that reported its display may still die while it starts (seen on a loaded
# machine): it counts only once it answers, and a dead one is replaced, up to three times.
for attempt in 1 2 3; do
  : >"$ready"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ready" 2>"$xvfblog" &
  xvfb=$!
  until grep -q '^[0-9][0-9]*$' "$ready" 2>/dev/null || ! kill -0 "$xvfb" 2>/dev/null; do
    [ "$SECONDS" -le "$deadline" ] || { echo "xvfb.sh: no display after 30 s" >&2; exit 1; }
    sleep 0.1
  done
  if kill -0 "$xvfb" 2>/dev/null; then
    export DISPLAY=":$(head -n 1 "$ready")"
    until xdotool getdisplaygeometry >/dev/null 2>&1 || ! kill -0 "$xvfb" 2>/dev/null; do
      [ "$SECONDS" -le "$deadline" ] || { echo "xvfb.sh: $DISPLAY never answered" >&2; exit 1; }
      sleep 0.1
    done
    kill -0 "$xvfb" 2>/dev/null && break
  fi
  wait "$xvfb" 2>/dev/null || true
  xvfb=
  [ "$attempt" -lt 3 ] || { echo "xvfb.sh: Xvfb did not start: $(tail -n 5 "$xvfblog")" >&2; exit 1; }
done
case ${KELVORA_WM:-} in
  "") ;;
  openbox)
    command -v openbox >/dev/null || { echo "xvfb.sh: openbox is not installed" >&2; exit 1; }
    wmhome=$(mktemp -d)
    managed=$wmhome/managed
    # openbox splits its startup command as a shell would: a temporary folder with a blank
    # in its name stays one word.
    HOME=$wmhome XDG_CONFIG_HOME=$wmhome/config XDG_CACHE_HOME=$wmhome/cache \
      XDG_DATA_HOME=$wmhome/data openbox --sm-disable --startup "touch $(printf %q "$managed")" \
      >"$wmhome/log" 2>&1 &
    wm=$!
    until [ -e "$managed" ]; do
      kill -0 "$wm" 2>/dev/null || { echo "xvfb.sh: openbox ended: $(cat "$wmhome/log")" >&2; exit 1; }
      [ "$SECONDS" -le "$deadline" ] || { echo "xvfb.sh: openbox not ready after 30 s" >&2; exit 1; }
      sleep 0.1
    done
    ;;
  *)
    echo "xvfb.sh: unknown window manager $KELVORA_WM" >&2
    exit 1
    ;;
esac
status=0
"$@" || status=$?
exit "$status"
