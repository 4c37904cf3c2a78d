#!/usr/bin/env bash
# When the desktop game speaks, heard from outside: it is started on a private Xvfb beside
# a speech server of the test's own (ssip_recorder.py) and, where a case has one, a
# session bus of its own whose accessibility launcher (a11y_status.py) answers whether the
# screen reader is on. The game moves the focus and quits; then the server's record must
# show a connection and the main menu said exactly where the case expects speech, and not
# one connection elsewhere. Last, --speak where no server is, or where one takes the
# connection and never answers: the game says why in one line and plays on.
#
# Usage: speech_switch_run.sh GAME_FOLDER WORDTOOL
# Exit 77 (skipped) when Xvfb, xdotool, python3, dbus-daemon or Python's D-Bus and GLib
# modules are missing.
set -euo pipefail

mode=speech-switch game="$1" wordtool="$2"
here="$(cd "$(dirname "$0")" && pwd)"
for c in Xvfb xdotool python3 dbus-daemon; do
  command -v "$c" >/dev/null || { echo "skipped: no $c"; exit 77; }
done
# Debian's Python, whose D-Bus and GLib modules come as Debian packages.
debian_python=/usr/bin/python3
"$debian_python" -c 'import dbus, gi' 2>/dev/null || { echo "skipped: no python3-dbus or python3-gi"; exit 77; }

source "$here/x_session.sh"

said="$work/said.log"
: >"$said"
python3 "$here/ssip_recorder.py" "$work/speech.sock" "$said" &
pids+=($!)
for _ in $(seq 100); do [[ -S "$work/speech.sock" ]] && break; sleep 0.05; done
[[ -S "$work/speech.sock" ]] || fail "the speech server did not start"
mkdir -m 700 "$work/runtime"  # a runtime folder without a bus in it

# Starts the game with speech at the address and the environment given (before --) and the
# options after, moves the focus and quits at the main menu; fails unless it ends with exit
# code 0. Its terminal output is left in $work/game.log.
play_briefly() {  # name address [VAR=value...] -- [option...]
  # On a loaded machine, now and then Xlib ends the game because the X server refused it
  # an event to a window already gone (X_SendEvent, BadWindow); seen only in cases without
  # speech, so not of speech's doing. Such a run is tried once more, and says so.
  for attempt in 1 2; do
    play_once "$@" && return 0
    ((attempt == 1)) && grep -q "^X Error of failed request" "$work/game.log" || break
    echo "$1: Xlib ended the game ($(grep -m1 "Major opcode" "$work/game.log" | xargs)); once more"
  done
  fail "$1: exit code $code: $(cat "$work/game.log")"
}
play_once() {
  local name="$1" address="$2" extra=()
  shift 2
  while [[ "$1" != -- ]]; do extra+=("$1"); shift; done
  shift
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime" \
    XDG_DATA_HOME="$work/data" SPEECHD_ADDRESS="$address" SPEECHD_CMD=/bin/false \
    "${extra[@]}" bash -c 'cd "$1" && shift && exec ./wordgallows "$@" n' _ "$work/game" "$@" \
    >"$work/game.log" 2>&1 &
  local game_pid=$!
  # The main menu: its window, then time for the menu to be drawn and waiting.
  for _ in $(seq 100); do xdotool search --name "Word Gallows" >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 2
  xdotool key Home  # the focus moves: said only with speech
  sleep 1
  xdotool key y  # y at the main menu leaves at once
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game_pid" 2>/dev/null; then
    kill "$game_pid"
    fail "$name: the game did not end"
  fi
  code=0
  wait "$game_pid" || code=$?
  ((code == 0))
}

# One case: the screen reader's answer (none: no bus; absent: a bus without the launcher),
# the speech option, and whether the game must speak.
run_case() {
  local reader="$1" option="$2" speaks="$3" bus_env=() helpers=() p
  local name="screen reader $reader${option:+, $option}"
  # A display of the case's own: no window of a game before it is left on it.
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  start_xvfb
  if [[ "$reader" != none ]]; then
    rm -f "$work/bus" "$work/ready"
    dbus-daemon --session --nofork --address="unix:path=$work/bus" >/dev/null 2>&1 &
    helpers+=($!)
    for _ in $(seq 100); do [[ -S "$work/bus" ]] && break; sleep 0.05; done
    bus_env=(DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus")
    if [[ "$reader" != absent ]]; then
      env "${bus_env[@]}" "$debian_python" "$here/a11y_status.py" "$reader" "$work/ready" &
      helpers+=($!)
      for _ in $(seq 100); do [[ -e "$work/ready" ]] && break; sleep 0.05; done
      [[ -e "$work/ready" ]] || fail "$name: the launcher's stand-in did not start"
    fi
  fi
  local before
  before=$(wc -l <"$said")
  play_briefly "$name" "unix_socket:$work/speech.sock" "${bus_env[@]}" -- $option
  for p in "${helpers[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done

  local record
  record=$(tail -n +$((before + 1)) "$said")
  if [[ "$speaks" == yes ]]; then
    grep -q " SPEAK message Main menu: " <<<"$record" || fail "$name: the main menu was not said: $record"
    grep -q " SPEAK text Configuration: " <<<"$record" || fail "$name: the focus was not said: $record"
  else
    [[ -z "$record" ]] || fail "$name: the game spoke to the server: $record"
  fi
  echo "$name: $([[ "$speaks" == yes ]] && echo "spoke" || echo "no connection")"
}

#        reader  option       speaks
run_case none    ""           no
run_case absent  ""           no
run_case off     ""           no
run_case text    ""           no
run_case late    ""           no
run_case on      ""           yes
run_case on      --no-speak   no
run_case off     --speak      yes
run_case none    --speak      yes

# --speak where no server answers: one line on the terminal says why, and the game plays on.
python3 "$here/ssip_recorder.py" "$work/mute.sock" /dev/null mute &
pids+=($!)
for _ in $(seq 100); do [[ -S "$work/mute.sock" ]] && break; sleep 0.05; done
for server in none mute; do
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  start_xvfb
  [[ "$server" == none ]] && address="unix_socket:$work/nothing-here.sock" || address="unix_socket:$work/mute.sock"
  play_briefly "--speak, server $server" "$address" -- --speak
  lines=$(grep -c . "$work/game.log" || true)
  ((lines == 1)) && grep -q "^wordgallows: no speech: " "$work/game.log" ||
    fail "--speak, server $server: the terminal shows: $(cat "$work/game.log")"
  echo "--speak, server $server: $(cat "$work/game.log")"
done
