#!/usr/bin/env bash
# The console as a person uses it, in a real terminal: the program runs in a
# tmux pane, keys are pressed with send-keys and the screen is read with
# capture-pane. Each check waits for what a person would see.
#   terminal_session.sh PROGRAM EDITING   (EDITING: ON when built with line editing)
# Exits 77 (skipped) when tmux is absent, or when the build has no line
# editing for the editing checks; under CI=true both are failures instead.
set -u
program=$(realpath "$1") editing=$2

skip_or_fail() {
    if [ "${CI:-}" = true ]; then
        echo "FAILED under CI: $1"
        exit 1
    fi
    echo "skipped: $1"
    exit 77
}
command -v tmux > /dev/null || skip_or_fail "tmux is not installed (Debian: tmux)"

work=$(mktemp -d)
socket="pawnstorm-terminal-$$"  # a server of our own: no one else's sessions are touched
tmx() { tmux -L "$socket" "$@"; }
trap 'tmx kill-server 2> /dev/null; rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAILED: $1"
    echo "---- screen ----"
    screen
    echo "----------------"
    failures=$((failures + 1))
}

screen() { tmx capture-pane -p -t play; }
# The last line of the screen that holds anything.
last_line() { screen | sed '/^$/d' | tail -n 1; }

# Waits up to 30 seconds for a screen line matching the pattern (grep -E).
wait_for() {
    for _ in $(seq 300); do
        screen | grep -Eq -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# Waits for the prompt, with nothing typed after it, as the last line.
wait_for_prompt() {
    for _ in $(seq 300); do
        [ "$(last_line)" = ">" ] && return 0
        sleep 0.1
    done
    return 1
}

# Waits for the program to end; prints its exit status (130 after an interrupt).
wait_for_end() {
    if wait_for "^exit status [0-9]+$"; then
        screen | sed -n 's/^exit status //p' | tail -n 1
    else
        echo "running"
    fi
}

# A fresh program in a terminal of 100 x 60; waits for its first prompt. The
# shell around it says how it ended (and keeps the pane for a last look).
start() {
    tmx kill-session -t play 2> /dev/null
    tmx new-session -d -s play -x 100 -y 60 -c "$work" \
        bash -c 'trap : INT; TERM=xterm "$0" "$@"; status=$?; printf "\nexit status %s\n" $status; sleep 600' "$program" "$@"
    wait_for_prompt || fail "no prompt after the start"
}

type_line() { tmx send-keys -t play -l "$1" && tmx send-keys -t play Enter; }

# --- help, the hint and the ways out ---
start
screen | grep -qx "help for commands, !p for an opponent, quit to leave" || fail "no hint before the first prompt"
type_line help
wait_for "^leaving +quit, exit or :x" || fail "help shows no summary"
wait_for "^take back" || fail "help has no take-back group"
type_line quit
[ "$(wait_for_end)" = 0 ] || fail "quit does not end the program with status 0"

# --- the board with the chess symbols ---
start --unicode
wait_for "^8 \| ♜ \|" || fail "--unicode draws no symbols"
type_line u
wait_for "^1 \|:R:\| N \|" || fail "u does not bring the text board back"
type_line exit
[ "$(wait_for_end)" = 0 ] || fail "exit does not end the program"

# --- line editing: history and completion ---
if [ "$editing" = ON ]; then
    start
    type_line e4
    wait_for "^  1\.  e2-e4" || fail "e4 was not played"
    wait_for_prompt
    tmx send-keys -t play Up
    wait_for "^> e4$" || fail "arrow-up does not recall the last line"
    tmx send-keys -t play C-u
    # Black's only knight move to the f-file.
    tmx send-keys -t play -l Nf
    tmx send-keys -t play Tab
    wait_for "^> Nf6 ?$" || fail "Tab does not complete Nf to Nf6"
    tmx send-keys -t play Enter
    wait_for "^  1\.  \.\.\. Ng8-f6" || fail "the completed move was not played"
    wait_for_prompt
    tmx send-keys -t play -l N
    tmx send-keys -t play Tab Tab
    wait_for "Na3 +Nc3 +Ne2 +Nf3 +Nh3" || fail "two Tabs do not list white's knight moves"
    tmx send-keys -t play C-u
    type_line quit
    wait_for_end > /dev/null
fi

# --- the computer playing both sides stops for a typed line ---
start
type_line '!5'
type_line '!c'
wait_for "^  [0-9]+\.  \.\.\. " || fail "the computer does not play both sides"
type_line '!.'
wait_for_prompt || fail "no prompt after !. during self-play"
before=$(screen)
sleep 3
[ "$(screen)" = "$before" ] || fail "the computer plays on after !."
screen | grep -q "result" && fail "the game was played to its end"
type_line quit
wait_for_end > /dev/null

# --- Ctrl-C ends a search, the game stays; a second one at the prompt ends the program ---
start
type_line a3
type_line h6
type_line '!60'  # a long clock: the search would run for many seconds
type_line '!s'
wait_for "^ [1-9]\|" || fail "the search did not start"
tmx send-keys -t play C-c
wait_for_prompt || fail "Ctrl-C during the search gives no prompt"
type_line '!.'
type_line i
wait_for "^  1\.  \.\.\.  h7-h6" || fail "the game was not kept after Ctrl-C"
wait_for_prompt
tmx send-keys -t play C-c
[ "$(wait_for_end)" = 130 ] || fail "Ctrl-C at the prompt does not end the program"

if [ "$editing" != ON ]; then
    [ $failures -eq 0 ] || exit 1
    skip_or_fail "the program was built without line editing (Debian: libedit-dev)"
fi
[ $failures -eq 0 ]
