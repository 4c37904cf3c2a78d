#!/usr/bin/env bash
# Whole-process figures of the desktop game, side by side in one run on the two window
# systems of a Linux desktop: as an X11 client of a virtual X display (Xvfb, no window
# manager), and as a native Wayland client of weston (its X11 backend showing the desktop
# on the same Xvfb, pixman renderer, kiosk shell: the window full screen). Weston's screen
# is 960x720, the size the game's window takes on X11, so both show the same pixels.
# A second weston with its desktop shell shows the window as GNOME does, with the title bar
# and borders the game draws itself (libdecor), for one more figure: memory at the menu;
# where mutter is installed, GNOME's compositor itself (headless) gives it too.
#   - exec to first frame: from exec to the first picture on the screen (read back from X)
#   - peak resident memory: VmHWM at the end of the session
#   - idle CPU over 10 s at the main menu, at the configuration screen, in play waiting
#     for a letter, and on the word-list editor's text screen: over 5 s while the cursor
#     blinks (1 s after the last input) and over 10 s from 12 s after the last input, when
#     the cursor rests (every thread of the game, from /proc/PID/task/*/schedstat)
#   - input to frame: from the probe sending the input through XTEST, as a device would, to
#     the changed pixels on the screen, for pointer moves at the main menu and for keys on
#     the text screen (median and 95th percentile); on Wayland this includes the compositor
#     passing the input on and showing the frame at its next refresh; the game's own share,
#     from the input event reaching it to its commit of the frame, comes from its Wayland
#     protocol log (WAYLAND_DEBUG) in one more session
#   - lines the program printed on the terminal it was started from
# With --speak the game runs with speech on (--speak), talking to a speech-dispatcher of
# the benchmark's own (its own socket, the espeak-ng module, sound to ALSA's null device);
# the server's and the synthesizer's CPU are not counted.
# Every figure but the latencies is the median of RUNS sessions (default 3); latencies
# pool the samples of all sessions. The compositor's own CPU is not counted.
#
# Usage: bench/whole_process.sh [RUNS] [--speak]
# Needs: xvfb, xdotool, weston, libx11-dev, libxtst-dev, libpng-dev; mutter and dbus optional;
# speech-dispatcher and speech-dispatcher-espeak-ng for --speak.
# Builds build/release and the probe in build/bench.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-3}"
speak="${2:-}"
[[ -z "$speak" || "$speak" == --speak ]] || { echo "usage: $0 [RUNS] [--speak]" >&2; exit 2; }
[[ -z "$speak" ]] || command -v speech-dispatcher >/dev/null || { echo "needs speech-dispatcher" >&2; exit 1; }
for c in Xvfb xdotool weston; do command -v "$c" >/dev/null || { echo "needs $c" >&2; exit 1; }; done
command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"

echo "building ..." >&2
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release >/dev/null)
(cd "$root" && cmake --preset bench >/dev/null && cmake --build build/bench --target x11_probe >/dev/null)
probe="$root/build/bench/bench/x11_probe/x11_probe"
game="$root/build/release/game"

work="$(mktemp -d)"
pids=()
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, numbered by Xvfb itself, and weston on it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
mkdir -m 700 "$work/runtime"
start_weston() {  # shell socket width height
  XDG_RUNTIME_DIR="$work/runtime" weston --backend=x11-backend.so --use-pixman --shell="$1.so" \
    --socket="$2" --width="$3" --height="$4" --idle-time=0 >"$work/$2.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do [[ -S "$work/runtime/$2" ]] && break; sleep 0.05; done
  [[ -S "$work/runtime/$2" ]] || { echo "weston did not start" >&2; exit 1; }
}
start_weston kiosk-shell wayland-bench 960 720
sleep 1

game_args=(n)
if [[ -n "$speak" ]]; then
  cp -r /etc/speech-dispatcher "$work/speechd"
  printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\nDefaultModule espeak-ng\n' >>"$work/speechd/speechd.conf"
  speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$work/speechd.sock" --pid-file "$work/speechd.pid" --config-dir "$work/speechd" \
    --log-dir "$work" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do [[ -S "$work/speechd.sock" ]] && break; sleep 0.05; done
  [[ -S "$work/speechd.sock" ]] || { echo "speech-dispatcher did not start" >&2; exit 1; }
  export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock" SPEECHD_CMD=/bin/false
  game_args=(--speak n)
fi

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
idle_pct() {  # pid [seconds, default 10] -> % of one core over that time
  local a b seconds="${2:-10}"
  a=$(cpu_ns "$1"); sleep "$seconds"; b=$(cpu_ns "$1")
  awk -v d=$((b - a)) -v s="$seconds" 'BEGIN {printf "%.3f", d / s / 1e7}'
}
hwm_kb() { awk '/VmHWM/ {print $2}' /proc/"$1"/status; }
median() { sort -n | awk '{a[NR] = $1} END {if (NR) print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }
p95() { sort -n | awk '{a[NR] = $1} END {if (NR) {i = int(NR * 0.95 + 0.999); if (i > NR) i = NR; print a[i]}}'; }

# What the probe watches, and how the game is started, on each window system.
window_of() { [[ "$1" == x11 ]] && echo "Word Gallows" || echo "Weston Compositor"; }
game_env() {  # system [wayland socket]
  if [[ "$1" == x11 ]]; then
    echo env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$work/run-$1/data"
  else
    echo env -u DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work/runtime" \
      WAYLAND_DISPLAY="${2:-wayland-bench}" XDG_DATA_HOME="$work/run-$1/data" \
      ${protocol_log:+WAYLAND_DEBUG=client}
  fi
}

# Starts the game through the probe; sets game_pid, and first_ms to the ms to its first
# picture. The program's own output goes to the log, beside the probe's "pid P ms T" line.
start() {  # system log
  local line
  # shellcheck disable=SC2046
  "$probe" first-frame "$(window_of "$1")" -- $(game_env "$1") ./wordgallows "${game_args[@]}" >>"$2" 2>&1 || true
  line=$(grep '^pid ' "$2" | tail -1)
  game_pid=$(awk '{print $2}' <<<"$line")
  first_ms=$(awk '{print $4}' <<<"$line")
}
stray_lines() { grep -vc '^pid ' "$1" || true; }
stop() {
  kill "$game_pid" 2>/dev/null || true
  while kill -0 "$game_pid" 2>/dev/null; do sleep 0.05; done
  game_pid=""
}
# A click on screen pixel (x, y) of the game's 320x200 picture, shown at 4:3 at the largest
# whole scale in the middle of the game's window (X11) or of weston's screen (Wayland).
click() {  # system x y
  local window x=0 y=0 w h s px py
  if [[ "$1" == x11 ]]; then
    window=$(xdotool search --name "Word Gallows" | head -1)
  else
    window=$(xdotool search --onlyvisible --class "Weston Compositor" | head -1)  # no WM_NAME
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  w=$WIDTH h=$HEIGHT
  s=$((w / 320 < h / 240 ? w / 320 : h / 240))
  px=$(((w - 320 * s) / 2 + (2 * $2 + 1) * 320 * s / 640))
  py=$(((h - 240 * s) / 2 + (2 * $3 + 1) * 240 * s / 400))
  xdotool mousemove --window "$window" "$px" "$py"
  sleep 0.1
  xdotool click 1
}

# One session: prints "first-ms hwm-kb menu config play text-blinking text-resting lines"
# and appends latency samples to $work/<system>.pointer and $work/<system>.key.
session() {  # system
  local sys="$1" run="$work/run-$1" log="$work/$1.log" first menu config play blinking resting hwm
  rm -rf "$run"; cp -r "$game" "$run"; cd "$run"; : >"$log"
  start "$sys" "$log"
  first=$first_ms
  sleep 2
  menu=$(idle_pct "$game_pid")
  "$probe" latency "$(window_of "$sys")" pointer 20 150 45 170 47 | grep -v none >>"$work/$sys.pointer" || true
  click "$sys" 80 57; sleep 2
  config=$(idle_pct "$game_pid")
  click "$sys" 145 135; sleep 3
  play=$(idle_pct "$game_pid")
  hwm=$(hwm_kb "$game_pid")
  stop
  start "$sys" "$log"
  sleep 1; click "$sys" 80 82; sleep 1.5; click "$sys" 160 68; sleep 1
  blinking=$(idle_pct "$game_pid" 5)
  "$probe" latency "$(window_of "$sys")" key 20 25 10 | grep -v none >>"$work/$sys.key" || true
  sleep 12
  resting=$(idle_pct "$game_pid")
  hwm=$(( $(hwm_kb "$game_pid") > hwm ? $(hwm_kb "$game_pid") : hwm ))
  stop
  echo "$first $hwm $menu $config $play $blinking $resting $(stray_lines "$log")"
}

# The game's own share of the Wayland latencies, from its protocol log (WAYLAND_DEBUG): from
# the input event reaching it to its commit of the new frame, in microseconds.
own_share() {  # log event-pattern
  tr -d '\000' <"$1" | awk -v pattern="$2" '
    $0 ~ pattern { gsub(/[][]/, "", $1); at = $1 }
    /wl_surface@[0-9]+\.commit\(/ && at { gsub(/[][]/, "", $1); printf "%d\n", ($1 - at) * 1000; at = 0 }'
}
own_session() {
  local run="$work/run-wayland" log="$work/own.log"
  rm -rf "$run"; cp -r "$game" "$run"; cd "$run"; : >"$log"
  protocol_log=1 start wayland "$log"
  sleep 2
  "$probe" latency "$(window_of wayland)" pointer 20 150 45 170 47 >/dev/null || true
  own_share "$log" 'wl_pointer@[0-9]+[.]motion[(]' >>"$work/own.pointer"
  : >"$log"
  sleep 1; click wayland 80 82; sleep 1.5; click wayland 160 68; sleep 1
  "$probe" latency "$(window_of wayland)" key 20 25 10 >/dev/null || true
  own_share "$log" 'wl_keyboard@[0-9]+[.]key[(].*, 1[)]$' >>"$work/own.key"
  stop
}

# The window with its title bar: memory once the menu has stood for 3 s.
decorated() {  # wayland socket
  local run="$work/run-decorated"
  rm -rf "$run"; cp -r "$game" "$run"; cd "$run"
  # shellcheck disable=SC2046
  $(game_env wayland "$1") ./wordgallows "${game_args[@]}" >>"$work/decorated.log" 2>&1 &
  game_pid=$!
  sleep 3
  hwm_kb "$game_pid"
  stop
}

for i in $(seq "$runs"); do
  echo "session $i of $runs ..." >&2
  for sys in x11 wayland; do session "$sys" >>"$work/$sys.runs"; done
  own_session
done
# Its window would cover the kiosk's on the same display, so this weston comes last.
kill "${pids[1]}"
start_weston desktop-shell wayland-desktop 1280 1024
sleep 1
for i in $(seq "$runs"); do decorated wayland-desktop >>"$work/decorated.runs"; done
# And under GNOME's own compositor where it is installed: mutter, headless, with a session
# bus of its own.
if command -v mutter >/dev/null && command -v dbus-daemon >/dev/null; then
  dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
  pids+=("$(cat "$work/bus.pid")")
  DBUS_SESSION_BUS_ADDRESS="$(cat "$work/bus")" XDG_RUNTIME_DIR="$work/runtime" mutter --wayland \
    --no-x11 --headless --virtual-monitor 1280x1024 --wayland-display=wayland-gnome >"$work/mutter.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do [[ -S "$work/runtime/wayland-gnome" ]] && break; sleep 0.05; done
  sleep 1
  for i in $(seq "$runs"); do decorated wayland-gnome >>"$work/gnome.runs"; done
fi

col() { awk -v c="$2" '{print $c}' "$work/$1.runs" | median; }
lat() { [[ -s "$work/$1.$2" ]] && echo "$(median <"$work/$1.$2" | awk '{printf "%.2f", $1 / 1000}') / $(p95 <"$work/$1.$2" | awk '{printf "%.2f", $1 / 1000}') ms ($(wc -l <"$work/$1.$2"))" || echo "-"; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }

echo
echo "Medians of $runs sessions each, Xvfb 1280x1024x24; X11: no window manager, window 960x720;"
echo "Wayland: weston on a 960x720 screen"
echo "$(weston --version 2>&1 | head -1 | awk '{print $2}') (X11 backend, pixman, kiosk shell); sound off (n);"
[[ -z "$speak" ]] || echo "speech on (--speak) through speech-dispatcher $(speech-dispatcher -v | head -1 | awk '{print $NF}') and espeak-ng;"
echo "machine load average $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores."
echo
echo "| | X11 | Wayland (native) |"
echo "|---|---|---|"
echo "| exec to first frame | $(col x11 1) ms | $(col wayland 1) ms |"
echo "| peak resident memory | $(mb "$(col x11 2)") | $(mb "$(col wayland 2)") |"
echo "| peak resident at the menu, window with its title bar (weston desktop shell) | | $(mb "$(col decorated 1)") |"
[[ -s "$work/gnome.runs" ]] &&
  echo "| the same under GNOME's compositor ($(mutter --version | head -1), headless) | | $(mb "$(col gnome 1)") |"
echo "| idle, main menu | $(col x11 3) % | $(col wayland 3) % |"
echo "| idle, configuration | $(col x11 4) % | $(col wayland 4) % |"
echo "| idle, play waiting for a letter | $(col x11 5) % | $(col wayland 5) % |"
echo "| idle, editor text screen, cursor blinking | $(col x11 6) % | $(col wayland 6) % |"
echo "| idle, editor text screen from 12 s after input | $(col x11 7) % | $(col wayland 7) % |"
echo "| pointer move to frame, median / p95 (samples) | $(lat x11 pointer) | $(lat wayland pointer) |"
echo "| key to frame on the text screen, median / p95 | $(lat x11 key) | $(lat wayland key) |"
echo "| of which the game's own: input event to its commit (protocol log), pointer / key | | $(lat own pointer); $(lat own key) |"
echo "| lines printed on the terminal | $(col x11 8) | $(col wayland 8) |"
