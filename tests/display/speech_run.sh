#!/usr/bin/env bash
# A blind player's whole visit, heard from outside: the desktop game on a private Xvfb with
# --speak, talking to a speech server of the test's own (ssip_recorder.py, reached through
# SPEECHD_ADDRESS), played by keyboard alone: the main menu, the game setup, a word won, the
# scores, a word lost, the scores, the editor adding a word, and quitting. Every step waits
# for what the game says; at the end the record must show each kind of sentence at its
# priority: a new screen cancels what was still being said, results and questions are
# messages that the focus moving (text) never cancels, typed letters are spoken, and the
# texts' language is given.
#
# Usage: speech_run.sh GAME_FOLDER WORDTOOL
# Exit 77 (skipped) when Xvfb, xdotool or python3 is missing.
set -euo pipefail

mode=speech game="$1" wordtool="$2"
here="$(cd "$(dirname "$0")" && pwd)"
for c in Xvfb xdotool python3; do command -v "$c" >/dev/null || { echo "skipped: no $c"; exit 77; }; done

source "$here/x_session.sh"

said="$work/said.log"
: >"$said"
# A failure shows the end of what was said.
fail() { echo "FAIL ($mode): $*" >&2; tail -n 25 "$said" >&2; exit 1; }
python3 "$here/ssip_recorder.py" "$work/speech.sock" "$said" &
pids+=($!)
for _ in $(seq 100); do [[ -S "$work/speech.sock" ]] && break; sleep 0.05; done
[[ -S "$work/speech.sock" ]] || fail "the speech server did not start"

# SPEECHD_CMD: never start a real speech server, whatever happens.
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$work/data" \
  SPEECHD_ADDRESS="unix_socket:$work/speech.sock" SPEECHD_CMD=/bin/false \
  bash -c 'cd "$1" && exec ./wordgallows --speak n' _ "$work/game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

# Waits until the game has said something that starts with $1 (an extended regular
# expression), after everything heard before; $2 the priority it must have.
heard=0
hear() {
  local pattern="$1" priority="$2" line
  for _ in $(seq 150); do
    line=$(tail -n +$((heard + 1)) "$said" | grep -n -m1 -E "^[0-9]+ SPEAK [a-z]+ $pattern" || true)
    if [[ -n "$line" ]]; then
      heard=$((heard + ${line%%:*}))
      [[ "$line" == *" SPEAK $priority "* ]] || fail "said at the wrong priority: ${line#*:}"
      return 0
    fi
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"
    sleep 0.1
  done
  fail "never said: $pattern (last said: $(grep SPEAK "$said" | tail -1))"
}
press() { xdotool key "$@"; }
# A screen that opens cancels what was still being said: the line before its SPEAK.
opened() {
  hear "$1" message
  [[ "$(sed -n "$((heard - 2))p" "$said")" == *" CANCEL SELF" ]] || fail "did not cut the last screen short: $1"
}
# Nothing said between the record's line $1 and the last heard cancelled anything.
uncut_since() {
  ! sed -n "$1,${heard}p" "$said" | grep -q CANCEL || fail "cut off: $(sed -n "$1p" "$said")"
}

opened "Main menu: "
press Home; hear "Configuration: set up" text
press Return; opened "Game setup\. Level "
press Home; hear "Level 1" text
press Return; hear "Level 1, list BASIC" message
news=$heard
press Tab; hear "[A-Z]" text  # the focus moves on: the setting changed is not cut off
uncut_since "$news"
press End Up Up Up Up Up; hear "Play" text
press Return; opened "Playing list BASIC, level 1\."

# A word won: every letter is said with the word as it stands.
for letter in g a l o w; do press "$letter"; hear "$letter: right\. Word: " message; done
press s; hear "s: right\. Word won: gallows\." message
result=$heard
hear "Leave\? Y or N\." message
uncut_since "$result"
press y; opened "High scores of list BASIC\. "
press Return; opened "Main menu: "

# A word lost at level 1: one wrong letter.
press Home; hear "Configuration: set up" text
press Return; opened "Game setup\. Level 5"  # each visit starts from the same settings
press Home; hear "Level 1" text
press Return; hear "Level 1, list BASIC" message
press End Up Up Up Up Up; hear "Play" text
press Return; opened "Playing list BASIC, level 1\."
press z; hear "z: wrong\. Word lost\. The word was gallows\." message
result=$heard
hear "Leave\? Y or N\." message
uncut_since "$result"
press y; opened "High scores of list BASIC\. "
press Return; opened "Main menu: "

# The editor: a word and its hint added to the list, each letter said as it is typed.
press Home Tab Tab; hear "Edit word list BASIC" text
press Return; opened "Word list BASIC"
press Home; hear "Add words" text
press Return; opened "Adding to BASIC(\.WRD)?, entry 2\. "
typed=$(wc -l <"$said")
press o w l
for _ in $(seq 50); do (($(grep -c " CHAR " <(tail -n +$((typed + 1)) "$said")) >= 3)) && break; sleep 0.1; done
[[ "$(tail -n +$((typed + 1)) "$said" | grep " CHAR " | tr '\n' '|')" == *" CHAR text o|"*" CHAR text w|"*" CHAR text l|" ]] ||
  fail "the typed letters were not said: $(tail -n +$((typed + 1)) "$said" | tr '\n' '|')"
press Return; hear "Word owl\. Type its hint" message
press i t space h o o t s Return; hear "Hint it hoots\. Another\?" message
grep -q "^[0-9]* CHAR text space$" "$said" || fail "a typed space was not said by its name"
press n
press End; hear "Back to the main menu" text
press Return; opened "Main menu: "
press Escape; hear "Leave the game\? Y or N\." message
press y

for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
code=0
wait "$game_pid" || code=$?
((code == 0)) || fail "exit code $code: $(cat "$work/game.log")"
grep -q "^[0-9]* SET SELF LANGUAGE en$" "$said" || fail "the language was not given"
# Only the server check and the one connection: speech never fell off and came back.
(($(grep -c "^CONNECT" "$said") == 2)) || fail "connected $(grep -c "^CONNECT" "$said") times"
[[ ! -s "$work/game.log" ]] || fail "the game printed: $(cat "$work/game.log")"
echo "speech: a whole visit by keyboard was said, $(grep -c " SPEAK " "$said") sentences"
