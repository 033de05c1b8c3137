#!/usr/bin/env bash
# The printout on a real print system: a CUPS scheduler of the test's own (its own folders
# and socket, so the machine's print system is left alone) with the virtual PDF printer as
# its default destination; the real program under Xvfb prints its ion lists, the job
# arrives under its document name and cups-pdf's PDF holds the page. Then the printer
# refuses jobs, and the program says the list could not be printed.
# cups-pdf reads its settings from one fixed file of the machine's; the test runs in a mount
# namespace of its own where that file is the test's, so the PDF lands in the test's folder
# and nothing of the machine's is read or written.
# Exit 77 (skipped) where the print system cannot be started: not root, no mount namespace,
# or cups and printer-driver-cups-pdf missing (scripts/setup.sh installs them).
#   cups_e2e.sh KELVORA_BINARY
set -euo pipefail

skip() {
  echo "cups e2e: SKIPPED: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "starting a print system needs root"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
pdfconf=/etc/cups/cups-pdf.conf
for need in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/bin/lpstat /usr/lib/cups/backend/cups-pdf \
  "$ppd" "$pdfconf"; do
  [ -e "$need" ] || skip "$need is missing (apt-get install cups printer-driver-cups-pdf)"
done
if [ -z "${KELVORA_CUPS_NAMESPACE:-}" ]; then
  unshare --mount --propagation private true 2>/dev/null || skip "no mount namespace here"
  exec unshare --mount --propagation private env KELVORA_CUPS_NAMESPACE=1 bash "$0" "$@"
fi

program=$1
testname="cups e2e"
source "$(dirname "$0")/e2elib.sh"
chmod 755 "$work"
cupspid=
teardown() {
  if [ -n "$cupspid" ]; then
    kill "$cupspid" 2>/dev/null || true
    wait "$cupspid" 2>/dev/null || true
  fi
  umount "$pdfconf" 2>/dev/null || true
}
faildetails() {
  [ -s "$work/cups/log/error_log" ] && grep -E '^[EW] ' "$work/cups/log/error_log" | tail -n 20
}

# The scheduler: everything under $work/cups, reached only through its own socket.
cups=$work/cups
mkdir -p "$cups"/{conf,spool,cache,state,log,tmp,pdfspool,pdflog}
chmod 1777 "$cups/tmp"
# cups-pdf's output, spool and log in the test's folder; the job owner's home is not used.
out=$work/pdf
# Its default Ghostscript call leaves the spooled job's path unquoted: with a blank in the
# temporary folder's name the page would come out empty. The same call, that path quoted.
gscall='%s -q -dCompatibilityLevel=%s -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite'
gscall+=' -sOutputFile="%s" -dAutoRotatePages=/PageByPage -dAutoFilterColorImages=false'
gscall+=' -dColorImageFilter=/FlateEncode -dPDFSETTINGS=/prepress -c -f "%s"'
printf '%s\n' "Out $out" "AnonDirName $out" "Spool $cups/pdfspool" "Log $cups/pdflog" "LogType 0" \
  "Grp root" "GSCall $gscall" >"$cups/cups-pdf.conf"
mount --bind "$cups/cups-pdf.conf" "$pdfconf" || skip "cannot give cups-pdf settings of its own"
# CUPS's tools speak the machine's language, and the test reads their words: C's, always.
export LC_ALL=C.UTF-8
export CUPS_SERVER=$cups/socket
cat >"$cups/conf/cupsd.conf" <<EOF
Listen $CUPS_SERVER
LogLevel info
Browsing Off
WebInterface No
DirtyCleanInterval 0
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$cups/conf/cups-files.conf" <<EOF
ServerRoot $cups/conf
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/tmp
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
SystemGroup root
EOF
/usr/sbin/cupsd -f -c "$cups/conf/cupsd.conf" -s "$cups/conf/cups-files.conf" \
  >"$cups/log/stdout" 2>&1 &
cupspid=$!
up=
for _ in $(seq 1 300); do
  lpstat -r 2>/dev/null | grep -q "is running" && { up=1; break; }
  kill -0 "$cupspid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$up" ] || fail "the scheduler did not start: $(cat "$cups/log/stdout")"
lpadmin -p PDF -v cups-pdf:/ -E -P "$ppd" 2>/dev/null || fail "lpadmin could not add the PDF printer"
lpadmin -d PDF || fail "lpadmin could not make PDF the default destination"

mkdir "$work/home"
cd "$work/home"
unset KELVORA_LPT1
# Two short lists (one page).
ionlist sodium Na 1 ammonium NH4 1 >kelvora.cat
ionlist sulfate SO4 2 chloride Cl 1 >kelvora.ani
startprogram
keys "$main" alt+q p
prompt=$(waitwindow "Information")
keys "$prompt" Return
waitgone "Information"

# The job: completed under its document name.
done=
for _ in $(seq 1 600); do
  lpstat -W completed -o PDF 2>/dev/null | grep -q '^PDF-1 ' && { done=1; break; }
  sleep 0.1
done
[ -n "$done" ] || fail "no completed job: $(lpstat -W all -o 2>&1)"
named=
for _ in $(seq 1 100); do
  grep -aq "Ion lists" "$cups/spool/c00001" 2>/dev/null && { named=1; break; }
  sleep 0.1
done
[ -n "$named" ] || fail "the job is not named \"Ion lists\""
[ -d "$work/home/Printouts" ] && fail "the printout went to a PDF of its own, not to the printer"

# cups-pdf names the file after the job's title; the folder holds this job's file alone.
pdf=
for _ in $(seq 1 300); do
  pdf=$(ls "$out" 2>/dev/null | grep -i 'ion.lists' | head -n 1 || true)
  [ -n "$pdf" ] && break
  sleep 0.1
done
[ -n "$pdf" ] || fail "cups-pdf wrote no PDF in $out: $(ls "$out" 2>&1)"
[ "$(ls "$out" | wc -l)" = 1 ] || fail "more than this job's PDF in $out: $(ls "$out")"
pdf=$out/$pdf
for _ in $(seq 1 100); do pdfinfo "$pdf" >/dev/null 2>&1 && break; sleep 0.1; done
pages=$(pdfinfo "$pdf" | sed -nE 's/^Pages: +([0-9]+)$/\1/p')
[ "$pages" = 1 ] || fail "the PDF has ${pages:-no} pages, not 1"
# Its text does not extract: look at the picture. The ion lists print in the upper part of
# the page, so there is ink in the top third and none at the bottom.
pdftoppm -png -r 40 "$pdf" "$work/page" 2>/dev/null
png=$(ls "$work"/page*.png | head -n 1)
read -r w h < <(identify -format '%w %h\n' "$png")
toptext=$(convert "$png" -crop "${w}x$((h / 3))+0+0" -colorspace gray -format '%[fx:minima]' info:)
bottom=$(convert "$png" -crop "${w}x$((h / 6))+0+$((h * 5 / 6))" -colorspace gray -format '%[fx:minima]' info:)
awk -v t="$toptext" 'BEGIN { exit !(t < 0.5) }' || fail "no text on the printed page"
awk -v b="$bottom" 'BEGIN { exit !(b > 0.9) }' || fail "ink at the bottom of the page"

# A printer that refuses jobs: the program says so in its own words.
cupsreject PDF || fail "cupsreject failed"
keys "$main" alt+q p
prompt=$(waitwindow "Information")
keys "$prompt" Return
waitgone "Information"
warning=$(waitwindow "Warning")
keys "$warning" Return
waitgone "Warning"

keys "$main" alt+x
waitexit
echo "cups e2e: passed ($(basename "$pdf"))"
