#!/usr/bin/env bash
# Runs a command with a CUPS print queue of its own: a private scheduler on a
# socket in a temporary folder (the machine's own CUPS is left alone) with one
# PDF queue, printer-driver-cups-pdf's, writing to a folder of its own. The
# command finds the queue's name in PRINT_QUEUE and that folder in PRINT_OUT.
# Exits 77 (skipped) where no queue can be made: the PDF backend only runs
# for a scheduler started as root.
set -u
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
if [ "$(id -u)" -ne 0 ] || ! command -v cupsd >/dev/null || [ ! -f "$ppd" ]; then
    echo "no CUPS PDF queue here (needs root, cups-daemon and printer-driver-cups-pdf)" >&2
    exit 77
fi
root=$(mktemp -d)
# cups-pdf reads an instance's settings from /etc/cups only: this run's own
# there, removed at the end, sends its PDFs to the run's folder, where no
# other run's (another build's tests, printing at the same time with the same
# job numbers and titles) can be taken for them.
instance=rangorde-test-${root##*.}
stop() {
    if [ -f "$root/pid" ]; then
        kill "$(cat "$root/pid")" 2>/dev/null
        wait "$(cat "$root/pid")" 2>/dev/null
    fi
    rm -rf "$root"
    rm -f "/etc/cups/cups-pdf-$instance.conf"
}
trap stop EXIT
mkdir -p "$root"/{spool,cache,state,tmp,log,ppd,out}
printf 'Out %s/out\nGrp lpadmin\nDecodeHexStrings 1\n' "$root" >"/etc/cups/cups-pdf-$instance.conf"
chmod 1777 "$root/tmp"
cat >"$root/cupsd.conf" <<CONF
Listen $root/cups.sock
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$root/cups-files.conf" <<CONF
ServerRoot $root
RequestRoot $root/spool
CacheDir $root/cache
StateDir $root/state
TempDir $root/tmp
Printcap $root/printcap
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
SystemGroup root
CONF
cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
echo $! >"$root/pid"
export CUPS_SERVER="$root/cups.sock"
# lpstat -r exits 0 whether or not a scheduler answers; only its words tell.
# A loaded machine may take a while to start one, so wait up to a minute.
deadline=$((SECONDS + 60))
until [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 "$(cat "$root/pid")" 2>/dev/null; then
        echo "the private CUPS scheduler did not answer on $CUPS_SERVER within a minute" >&2
        cat "$root/log/error_log" >&2 2>/dev/null
        exit 1
    fi
    sleep 0.1
done
queue=rangorde-test
# PostScript made by poppler's cairo renderer keeps the text's characters;
# Ghostscript's, the default, turns them into glyphs no reader can find.
lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" -o media=A4 -o pdftops-renderer-default=pdftocairo 2>/dev/null || {
    echo "could not make the queue" >&2
    cat "$root/log/error_log" >&2
    exit 1
}
PRINT_QUEUE=$queue PRINT_OUT=$root/out "$@"
status=$?
[ $status -ne 0 ] && tail -20 "$root/log/error_log" >&2
exit $status
