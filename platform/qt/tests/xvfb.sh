#!/usr/bin/env bash
# xvfb.sh COMMAND [ARGUMENTS...]: runs COMMAND on an Xvfb server of its own and stops the
# server afterwards. The server picks a free display itself and reports it (-displayfd), so
# that runs started together never share a display as xvfb-run -a's guess can.
# With KELVORA_WM=openbox the command runs under openbox, with openbox's default settings
# and a home of its own, once openbox manages the screen.
# Each wait (the server's display, its first answer, openbox) has KELVORA_PATIENCE seconds
# (default 120) of its own: on a machine loaded with two test runs and more busy processes
# than cores, a server can take tens of seconds to start. A failure says which it was.
set -euo pipefail
patience=${KELVORA_PATIENCE:-120}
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
fail() {
  echo "xvfb.sh: $*" >&2
  exit 1
}
xvfblog=$(mktemp)
# A server that reported its display may still die while it starts (seen on a loaded
# machine): it counts only once it answers, and a dead one is replaced, up to three times.
# -noreset: by default the server resets each time its last client leaves, and a client
# that connects during the reset is refused ("could not connect to display"); the tests'
# clients (xdotool, the program started again) come and go all the time.
for attempt in 1 2 3; do
  : >"$ready"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$ready" 2>"$xvfblog" &
  xvfb=$!
  deadline=$((SECONDS + patience))
  until grep -q '^[0-9][0-9]*$' "$ready" 2>/dev/null || ! kill -0 "$xvfb" 2>/dev/null; do
    [ "$SECONDS" -le "$deadline" ] || fail "Xvfb (attempt $attempt) reported no display within $patience s"
    sleep 0.1
  done
  if kill -0 "$xvfb" 2>/dev/null; then
    export DISPLAY=":$(head -n 1 "$ready")"
    deadline=$((SECONDS + patience))
    until xdotool getdisplaygeometry >/dev/null 2>&1 || ! kill -0 "$xvfb" 2>/dev/null; do
      [ "$SECONDS" -le "$deadline" ] || fail "display $DISPLAY (attempt $attempt) did not answer within $patience s"
      sleep 0.1
    done
    kill -0 "$xvfb" 2>/dev/null && break
  fi
  wait "$xvfb" 2>/dev/null || true
  xvfb=
  [ "$attempt" -lt 3 ] || fail "Xvfb ended as it started, three times: $(tail -n 5 "$xvfblog")"
done
case ${KELVORA_WM:-} in
  "") ;;
  openbox)
    command -v openbox >/dev/null || fail "openbox is not installed"
    wmhome=$(mktemp -d)
    managed=$wmhome/managed
    # openbox splits its startup command as a shell would: a temporary folder with a blank
    # in its name stays one word.
    HOME=$wmhome XDG_CONFIG_HOME=$wmhome/config XDG_CACHE_HOME=$wmhome/cache \
      XDG_DATA_HOME=$wmhome/data openbox --sm-disable --startup "touch $(printf %q "$managed")" \
      >"$wmhome/log" 2>&1 &
    wm=$!
    deadline=$((SECONDS + patience))
    until [ -e "$managed" ]; do
      kill -0 "$wm" 2>/dev/null || fail "openbox ended on $DISPLAY before it managed the screen: $(cat "$wmhome/log")"
      [ "$SECONDS" -le "$deadline" ] || fail "openbox did not manage the screen of $DISPLAY within $patience s"
      sleep 0.1
    done
    ;;
  *)
    fail "unknown window manager $KELVORA_WM"
    ;;
esac
status=0
"$@" || status=$?
exit "$status"
