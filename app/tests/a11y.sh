#!/usr/bin/env bash
# The real program read through the desktop's accessibility bus (AT-SPI), as a screen
# reader reads it, under Xvfb with a session bus of its own: a11y_read.py checks the main
# window's tables against the list files, the limit dialog's names and the practice
# window's parts and events while it drives the program from the keyboard.
#   a11y.sh KELVORA_BINARY KELVORA_TOOL RESOURCES_DIR
set -euo pipefail

program=$(realpath "$1")
tool=$(realpath "$2")
resources=$(cd "$3" && pwd)
testname=a11y
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${KELVORA_A11Y_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "$testname: no dbus-run-session" >&2; exit 1; }
  exec dbus-run-session -- env KELVORA_A11Y_BUS=1 bash "$0" "$@"
fi
source "$(dirname "$0")/e2elib.sh"

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "no $launcher (at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "no pyatspi (python3-pyatspi)"
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcherpid=$!
teardown() { kill "$launcherpid" 2>/dev/null || true; }
deadline=$((SECONDS + patience))
until busctl --user set-property org.a11y.Bus /org/a11y/bus org.a11y.Status IsEnabled b true \
  2>/dev/null; do
  [ "$SECONDS" -le "$deadline" ] || fail "the accessibility bus never came"
  sleep 0.2
done

cd "$work"
cp "$resources/kelvora.cat" "$resources/kelvora.ani" .
"$tool" ions dump kelvora.cat >cations.txt
"$tool" ions dump kelvora.ani >anions.txt
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
startprogram
/usr/bin/python3 "$here/a11y_read.py" "$pid" cations.txt anions.txt ||
  fail "the accessible tree is not as it should be"
