#!/usr/bin/env bash
# Compares two cwrank binaries byte for byte: stdout, stderr and exit status
# on two million mixed items, a range of ten million, and a few thousand
# items (odd and refused ones among them) under every combination of
# --unbounded, --tree=sb and --info, with ranges in those modes too. For a
# change that must not change what cwrank writes: build the commit before it,
# then compare.
# Usage: bench/same_output.sh OLD-CWRANK NEW-CWRANK [build directory]
set -uo pipefail
old=$1 new=$2 build=${3:-build/default}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_items" 2000000 >"$work/mixed"
{
    head -n 3000 "$work/mixed"
    printf '%s\n' 0 1 9 4/6 3/5 0/1 1/0 64/1 1/64 63/1 1/63 abc '' ' 7 ' 3/5/7 -1 +5 9223372036854775806 \
        9223372036854775807 18446744073709551616 123456789012345678901234567890 \
        1267650600228229401496703205374 100/1 1/100 832040/514229 $'12\r' '4 / 5'
} >"$work/few"
status=0
compare() { # name, then the arguments; standard input from $input
    "$old" "$@" <"$input" >"$work/old.out" 2>"$work/old.err"; local oldstatus=$?
    "$new" "$@" <"$input" >"$work/new.out" 2>"$work/new.err"; local newstatus=$?
    if cmp -s "$work/old.out" "$work/new.out" && cmp -s "$work/old.err" "$work/new.err" \
        && [ "$oldstatus" = "$newstatus" ]; then
        echo "same: cwrank $* ($(wc -l <"$work/new.out") lines)"
    else
        echo "DIFFERENT: cwrank $*"
        diff <(head -c 2000 "$work/old.out") <(head -c 2000 "$work/new.out") | head -n 10
        status=1
    fi
}
input=$work/mixed compare
input=/dev/null compare --range 0..9999999
input=/dev/null compare --range 1000000000000..1000000999999
input=/dev/null compare --range 9223372036854775000..9223372036854775806
for options in "" --info --unbounded --tree=sb "--tree=sb --info" "--unbounded --info" "--unbounded --tree=sb" \
    "--unbounded --tree=sb --info"; do
    # shellcheck disable=SC2086
    input=$work/few compare $options
    # shellcheck disable=SC2086
    input=/dev/null compare $options --range 0..3000
done
input=/dev/null compare --unbounded --range 9223372036854775000..9223372036854777000
input=/dev/null compare --tree=sb --range 9223372036854775000..9223372036854775806
input=/dev/null compare --range 5..3
input=/dev/null compare 3/5 9 4/6 -- -1
exit $status
