#!/usr/bin/env bash
# Whole-process figures of the desktop game on a virtual X display (Xvfb), side by side in
# one run with the same game built with the earlier renderer-based presentation (commit
# 459bf68) and, when `dosbox` is installed, with DOSBox's empty start:
#   - exec to first frame: from exec to the first picture in the window (read back from X)
#   - peak resident memory: VmHWM at the end of the session
#   - idle CPU over 10 s at the main menu, at the configuration screen, in play waiting
#     for a letter, and on the word-list editor's text screen (all threads, from
#     /proc/PID/task/*/schedstat, in nanoseconds); for the new game also over the next
#     60 s of the text screen
#   - input to frame: from the X event xdotool sends to the changed pixels, for pointer
#     moves at the main menu and for keys on the text screen (median and 95th percentile)
#   - lines the program printed on the terminal it was started from
# Every figure but the latencies is the median of RUNS sessions (default 5); latencies
# pool the samples of all sessions.
#
# Usage: bench/whole_process.sh [RUNS]
# Needs: xvfb, xdotool, libx11-dev, libxi-dev, libpng-dev; dosbox for its column.
# Builds build/release, the probe in build/bench, and the old game in
# build/old-presentation (a git worktree of 459bf68, made on first use).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-5}"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool" >&2; exit 1; }
command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"

build() {  # folder of a source tree -> its game folder, built
  (cd "$1" && cmake --preset release >/dev/null && cmake --build --preset release >/dev/null)
}
echo "building ..." >&2
build "$root"
(cd "$root" && cmake --preset bench >/dev/null && cmake --build build/bench --target x11_probe >/dev/null)
probe="$root/build/bench/bench/x11_probe/x11_probe"
old="$root/build/old-presentation"
[[ -d "$old" ]] || git -C "$root" worktree add --detach "$old" 459bf68 >/dev/null 2>&1
build "$old"

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, numbered by Xvfb itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
export HOME="$work/home"  # DOSBox writes its configuration there
mkdir -p "$HOME"

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
idle_pct() {  # pid [seconds, default 10] -> % of one core over that time
  local a b seconds="${2:-10}"
  a=$(cpu_ns "$1"); sleep "$seconds"; b=$(cpu_ns "$1")
  awk -v d=$((b - a)) -v s="$seconds" 'BEGIN {printf "%.3f", d / s / 1e7}'
}
hwm_kb() { awk '/VmHWM/ {print $2}' /proc/"$1"/status; }
median() { sort -n | awk '{a[NR] = $1} END {if (NR) print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }
p95() { sort -n | awk '{a[NR] = $1} END {if (NR) {i = int(NR * 0.95 + 0.999); if (i > NR) i = NR; print a[i]}}'; }

# Starts a program through the probe; sets game_pid, and first_ms to the ms to its first
# picture.
# The program's own output, standard output and error both, goes to the log, beside the
# probe's "pid P ms T" line.
start() {  # window-name log command...
  local name="$1" log="$2" line
  shift 2
  "$probe" first-frame "$name" -- "$@" >>"$log" 2>&1 || true
  line=$(grep '^pid ' "$log" | tail -1)
  game_pid=$(awk '{print $2}' <<<"$line")
  first_ms=$(awk '{print $4}' <<<"$line")
}
stray_lines() { grep -vc '^pid ' "$1" || true; }
stop() {
  kill "$game_pid" 2>/dev/null || true
  while kill -0 "$game_pid" 2>/dev/null; do sleep 0.05; done
  game_pid=""
}
# A click on screen pixel (x, y) of the game's 320x200 picture in its 960x720 window.
click() {
  local window
  window=$(xdotool search --name "Word Gallows" | head -1)
  xdotool mousemove --window "$window" $(((2 * $1 + 1) * 960 / 640)) $(((2 * $2 + 1) * 720 / 400))
  sleep 0.1
  xdotool click 1
}

# One session of a game: prints "first-ms hwm-kb menu config play text lines" and appends
# latency samples to $work/<tag>.pointer and $work/<tag>.key.
session() {  # tag game-folder
  local tag="$1" run="$work/run-$1" log="$work/$1.log" first menu config play text hwm
  # The game plays in a player's folder under XDG_DATA_HOME, here a fresh one in the run.
  rm -rf "$run"; cp -r "$2" "$run"; cd "$run"; : >"$log"
  start "Word Gallows" "$log" env XDG_DATA_HOME="$run/data" ./wordgallows n
  first=$first_ms
  sleep 2
  menu=$(idle_pct "$game_pid")
  "$probe" latency "Word Gallows" pointer 20 150 45 170 47 | grep -v none >>"$work/$tag.pointer" || true
  click 80 57; sleep 2
  config=$(idle_pct "$game_pid")
  click 145 135; sleep 3
  play=$(idle_pct "$game_pid")
  hwm=$(hwm_kb "$game_pid")
  stop
  start "Word Gallows" "$log" env XDG_DATA_HOME="$run/data" ./wordgallows n
  sleep 1; click 80 82; sleep 1.5; click 160 68; sleep 2
  text=$(idle_pct "$game_pid")
  # A minute more: the new game hands the cursor's blink to the X server in half-minute
  # schedules, so this takes in the renewals. The old one blinks at the same cost always.
  text60=-
  [[ "$tag" == new ]] && text60=$(idle_pct "$game_pid" 60)
  "$probe" latency "Word Gallows" key 20 25 10 | grep -v none >>"$work/$tag.key" || true
  hwm=$(( $(hwm_kb "$game_pid") > hwm ? $(hwm_kb "$game_pid") : hwm ))
  stop
  echo "$first $hwm $menu $config $play $text $(stray_lines "$log") $text60"
}
dosbox_session() {
  local log="$work/dosbox.log" first idle hwm
  : >"$log"
  start "DOSBox" "$log" dosbox
  first=$first_ms
  sleep 2
  idle=$(idle_pct "$game_pid")
  hwm=$(hwm_kb "$game_pid")
  stop
  echo "$first $hwm $idle $(stray_lines "$log")"
}

have_dosbox=0
command -v dosbox >/dev/null && have_dosbox=1
for i in $(seq "$runs"); do
  echo "session $i of $runs ..." >&2
  session new "$root/build/release/game" >>"$work/new.runs"
  session old "$old/build/release/game" >>"$work/old.runs"
  ((have_dosbox)) && dosbox_session >>"$work/dosbox.runs"
done

col() { awk -v c="$2" '{print $c}' "$work/$1.runs" | median; }
lat() { [[ -s "$work/$1.$2" ]] && echo "$(median <"$work/$1.$2" | awk '{printf "%.2f", $1 / 1000}') / $(p95 <"$work/$1.$2" | awk '{printf "%.2f", $1 / 1000}') ms ($(wc -l <"$work/$1.$2"))" || echo "-"; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }
dcol() { ((have_dosbox)) && awk -v c="$1" '{print $c}' "$work/dosbox.runs" | median || echo "-"; }

echo
echo "Medians of $runs sessions under Xvfb 1280x1024x24, no window manager, sound off (n);"
echo "machine load average $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores."
echo
echo "| | new (window surface) | old (renderer, 459bf68) | DOSBox empty start |"
echo "|---|---|---|---|"
echo "| exec to first frame | $(col new 1) ms | $(col old 1) ms | $(dcol 1) ms |"
echo "| peak resident memory | $(mb "$(col new 2)") | $(mb "$(col old 2)") | $( ((have_dosbox)) && mb "$(dcol 2)" || echo -) |"
echo "| idle, main menu | $(col new 3) % | $(col old 3) % | $(dcol 3) % (prompt) |"
echo "| idle, configuration | $(col new 4) % | $(col old 4) % | |"
echo "| idle, play waiting for a letter | $(col new 5) % | $(col old 5) % | |"
echo "| idle, editor text screen | $(col new 6) % | $(col old 6) % | |"
echo "| idle, editor text screen over the next 60 s | $(col new 8) % | | |"
echo "| pointer move to frame, median / p95 (samples) | $(lat new pointer) | $(lat old pointer) | |"
echo "| key to frame on the text screen, median / p95 | $(lat new key) | $(lat old key) | |"
echo "| lines printed on the terminal | $(col new 7) | $(col old 7) | $(dcol 4) |"
