#!/usr/bin/env bash
# The command lines of kelvora and kelvora-tool: what each prints where, and its exit code;
# Qt's own options are the toolkit's and start the program.
#   options.sh KELVORA_BINARY KELVORA_TOOL
set -euo pipefail
program=$1
tool=$2
testname=options
offscreen=1
source "$(dirname "$0")/e2elib.sh"
export QT_QPA_PLATFORM=offscreen

# expect CODE OUT ERR COMMAND...: the exit code, and whether standard output and standard
# error hold anything (out/-, err/-); with "usage" for OUT, its first line is the usage.
expect() {
  local code=$1 out=$2 err=$3 status=0
  shift 3
  "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
  [ "$status" -eq "$code" ] || fail "$* ended with $status, not $code: $(cat "$work/err")"
  case $out in
    -) [ ! -s "$work/out" ] || fail "$* printed on standard output: $(cat "$work/out")" ;;
    usage) head -n 1 "$work/out" | grep -q '^usage: ' || fail "$* printed no usage on standard output" ;;
    *) [ "$(cat "$work/out")" = "$out" ] || fail "$* printed $(cat "$work/out")" ;;
  esac
  case $err in
    -) [ ! -s "$work/err" ] || fail "$* printed on standard error: $(cat "$work/err")" ;;
    *) grep -q "$err" "$work/err" || fail "$* said $(cat "$work/err") on standard error" ;;
  esac
}
version=$(sed -nE 's/^project\(kelvora VERSION ([0-9.]+).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
expect 0 usage - "$program" --help
expect 0 usage - "$program" -h
expect 0 usage - "$program" --no-title --help
expect 0 "kelvora $version" - "$program" --version
expect 2 - "unknown option --nope" "$program" --nope
expect 2 - "unexpected argument lists" "$program" lists
# --lang: a shipped language, English, or a refusal in the desktop's language.
expect 2 - "^kelvora: --lang takes es, fr, de or en, not pt$" "$program" --lang pt
expect 2 - "^kelvora: --lang takes es, fr, de or en$" "$program" --lang
expect 0 usage - "$program" --lang en --help
LANGUAGE=de expect 0 usage - "$program" --lang en --help
expect 2 - "^kelvora: --lang nimmt es, fr, de oder en an, nicht pt$" env LANGUAGE=de "$program" --lang pt
"$program" --lang es --help >"$work/out"
head -n 1 "$work/out" | grep -q '^uso: kelvora ' || fail "--lang es --help: $(head -n 1 "$work/out")"
expect 0 usage - "$tool" --help
expect 0 usage - "$tool" -h
expect 2 - "^usage: " "$tool"
expect 2 - "^usage: " "$tool" nosuchgroup

# Qt's options start the program: each runs until it is stopped, which a refused option
# would not (it ends at once with 2).
cd "$work"
ionlist sodium Na 1 >kelvora.cat
ionlist chloride Cl 1 >kelvora.ani
for options in "-style Fusion" "-reverse" "-stylesheet $work/style.qss" \
               "-qwindowgeometry 300x200+10+10" "-platform offscreen" "-qwindowtitle Chemistry"; do
  : >"$work/style.qss"
  # shellcheck disable=SC2086
  "$program" --no-title $options >"$work/out" 2>"$work/err" &
  pid=$!
  sleep 1.5
  kill -0 "$pid" 2>/dev/null || fail "kelvora $options ended: $(cat "$work/err")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  grep -q "unknown option" "$work/err" && fail "kelvora $options: $(cat "$work/err")"
done
echo "options: passed"
