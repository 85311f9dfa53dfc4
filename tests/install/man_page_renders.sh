#!/usr/bin/env bash
# The manual page renders with every groff warning on, and without one.
set -u
groff=$1 page=$2
warnings=$("$groff" -man -ww -Tutf8 "$page" 2>&1 > /dev/null)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
"$groff" -man -Tutf8 "$page" 2> /dev/null | grep -q 'chess program for the text console' || { echo "no NAME section"; exit 1; }
