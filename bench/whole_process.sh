#!/usr/bin/env bash
# Whole-process figures of the game on a virtual X display (Xvfb):
#   - start to first frame: from exec to the main menu picture on the screen
#   - idle CPU: ten seconds at the main menu, against a busy loop for contrast
#   - input to frame: from a pointer move reaching the game to the frame that shows it
#
# The game runs as timed_game: the same program with a stopwatch around its host, which
# writes the timing lines (bench/host/timed_game.cpp).
#
# Usage: bench/whole_process.sh [GAME_FOLDER]     (default build/bench/game)
# Needs: xvfb, xdotool. Build first: `cmake --preset bench && cmake --build --preset bench`.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source_folder="${1:-$root/build/bench/game}"
[[ -x "$source_folder/timed_game" ]] || { echo "no timed_game in $source_folder (build the bench preset first)" >&2; exit 1; }
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp -r "$source_folder/." "$work/"
cd "$work"

# A display number nobody uses.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The timing lines go to the log; no sound device is needed.
export SDL_AUDIODRIVER=dummy

start_game() {
  : >"$work/log"
  ./timed_game n 2>>"$work/log" >/dev/null </dev/null &
  game_pid=$!
}
stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
wait_for_line() {
  for _ in $(seq 200); do
    grep -q "$1" "$work/log" 2>/dev/null && return 0
    sleep 0.025
  done
  echo "the game showed no '$1'" >&2
  return 1
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }

# ---- Start to first frame ----
# Wall time depends on what else the machine is doing; the game's own CPU time up to that
# frame does not, so both are given.
startups=()
cpus=()
for _ in 1 2 3 4 5; do
  t0=$(date +%s%6N)
  start_game
  wait_for_line "first-frame"
  t1=$(awk '/first-frame/ {print $3; exit}' "$work/log")
  startups+=($(( (t1 - t0) / 1000 )))
  cpus+=($(awk '/first-frame/ {print int($5 / 1000); exit}' "$work/log"))
  stop_game
done
echo "start to first frame: median $(printf '%s\n' "${startups[@]}" | median) ms wall (runs: ${startups[*]}), $(printf '%s\n' "${cpus[@]}" | median) ms CPU; target < 100 ms"
echo "  (machine load average: $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores)"

# ---- Idle CPU at the main menu ----
hz=$(getconf CLK_TCK)
start_game
wait_for_line "first-frame"
sleep 2
a=$(cpu_ticks "$game_pid"); sleep 10; b=$(cpu_ticks "$game_pid")
echo "idle CPU at the main menu: $(awk -v t=$((b - a)) -v hz="$hz" 'BEGIN {printf "%.2f", 100 * t / hz / 10}')% of one core over 10 s (target <= 2)"

bash -c 'while :; do :; done' &
busy=$!
sleep 0.5
a=$(cpu_ticks "$busy"); sleep 10; b=$(cpu_ticks "$busy")
kill "$busy"; wait "$busy" 2>/dev/null || true
echo "a busy polling loop, for contrast: $(awk -v t=$((b - a)) -v hz="$hz" 'BEGIN {printf "%.1f", 100 * t / hz / 10}')% of one core"

# ---- Input to frame ----
window=$(xdotool search --sync --name "Word Gallows" | head -1)
: >"$work/log"
for i in $(seq 40); do
  xdotool mousemove --window "$window" $((300 + (i % 2) * 30)) $((300 + (i % 3) * 20))
  sleep 0.1
done
sleep 0.2
latencies=$(awk '/input-to-frame/ {print $3 / 1000}' "$work/log")
count=$(echo "$latencies" | grep -c . || true)
echo "input to frame: median $(echo "$latencies" | median) ms, worst $(echo "$latencies" | sort -n | tail -1) ms over $count moves (one refresh is 16.7 ms at 60 Hz)"
stop_game
