#!/usr/bin/env bash
# The desktop game from outside, as a player meets it: on a private Xvfb as an X11 client,
# or as a native Wayland client of a private weston that shows its desktop on the Xvfb.
# It starts the game, checks that the main menu is shown, clicks into the configuration
# screen and into play, plays a word by typing its letters, leaves the game, and quits
# from the main menu; the game must end with exit code 0 and have written the list's score
# table. Every picture is read back from the X server.
#
# Usage: black_box_run.sh x11|wayland GAME_FOLDER WORDTOOL
# Exit 77 (skipped) when Xvfb, xdotool, xwd or (for wayland) weston is missing.
# BLACK_BOX_SHOTS=DIR keeps a picture of every step there (as xwd files).
set -euo pipefail

mode="$1" game="$2" wordtool="$3"
for c in Xvfb xdotool xwd; do command -v "$c" >/dev/null || { echo "skipped: no $c"; exit 77; }; done
[[ "$mode" != wayland ]] || command -v weston >/dev/null || { echo "skipped: no weston"; exit 77; }

source "$(dirname "$0")/x_session.sh"

game_env=(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$work/data")
if [[ "$mode" == wayland ]]; then
  # The kiosk shell shows the one window full screen, so the picture's place is known.
  mkdir -m 700 "$work/runtime"
  XDG_RUNTIME_DIR="$work/runtime" weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so \
    --socket=wayland-game --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do [[ -S "$work/runtime/wayland-game" ]] && break; sleep 0.05; done
  [[ -S "$work/runtime/wayland-game" ]] || fail "weston did not start: $(tail -3 "$work/weston.log")"
  game_env=(env -u DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-game
            XDG_DATA_HOME="$work/data")
fi

shot() { xwd -root -silent >"$work/shot"; }
shot_hash() { shot; md5sum <"$work/shot" | cut -d' ' -f1; }
keep_shot() { [[ -z "${BLACK_BOX_SHOTS:-}" ]] || cp "$work/shot" "$BLACK_BOX_SHOTS/$mode-$1.xwd"; }
u32() { od -An -tu4 --endian=big -j "$1" -N4 "$work/shot" | tr -d ' '; }
# The colour (hex RRGGBB) of root pixel x, y of the last shot.
root_pixel() {
  local header ncolours line
  header=$(u32 0) ncolours=$(u32 76) line=$(u32 48)
  od -An -tx1 -j $((header + ncolours * 12 + $2 * line + $1 * 4)) -N3 "$work/shot" | awk '{print $3 $2 $1}'
}

# Where the game's picture stands on the root window: the window (X11) or weston's output
# (Wayland), with the picture at 4:3, the largest whole scale, centred.
place() {
  local x=0 y=0 w=1280 h=1024 s
  if [[ "$mode" == x11 ]]; then
    local window
    window=$(xdotool search --name "Word Gallows" | head -1)
    [[ -n "$window" ]] || fail "no game window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    x=$X y=$Y w=$WIDTH h=$HEIGHT
  fi
  s=$((w / 320 < h / 240 ? w / 320 : h / 240))
  pic_x=$((x + (w - 320 * s) / 2)) pic_y=$((y + (h - 240 * s) / 2)) pic_w=$((320 * s)) pic_h=$((240 * s))
}
# Root coordinates of the centre of game pixel (gx, gy) of the 320x200 screen.
at() { echo $((pic_x + (2 * $1 + 1) * pic_w / 640)) $((pic_y + (2 * $2 + 1) * pic_h / 400)); }

# Waits until the screen differs from the picture with hash $1.
wait_change() {
  local before="$1" what="$2"
  for _ in $(seq 100); do
    [[ "$(shot_hash)" != "$before" ]] && { keep_shot "$what"; return 0; }
    sleep 0.1
  done
  fail "the screen did not change: $what"
}
# Waits until the screen has not changed for a second.
settle() {
  local last now
  last=$(shot_hash)
  for _ in $(seq 30); do
    sleep 1
    now=$(shot_hash)
    [[ "$now" == "$last" ]] && return 0
    last=$now
  done
  fail "the screen never stood still"
}
click() {
  local before
  before=$(shot_hash)
  xdotool mousemove $(at "$1" "$2")
  sleep 0.2
  xdotool click 1
  wait_change "$before" "$3"
}
key() {
  local before
  before=$(shot_hash)
  xdotool key "$1"
  wait_change "$before" "$2"
}

empty=$(shot_hash)
start=$(date +%s%N)
"${game_env[@]}" bash -c 'cd "$1" && exec ./wordgallows n' _ "$work/game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

# A frame: the main menu, a picture of many colours.
for _ in $(seq 200); do
  [[ "$(shot_hash)" != "$empty" ]] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start: $(cat "$work/game.log")"
  sleep 0.1
done
sleep 1
place
shot
keep_shot main-menu
colours=$(for gx in $(seq 5 20 305); do root_pixel $(at "$gx" 82); done | sort -u | wc -l)
((colours >= 3)) || fail "the main menu shows $colours colours across its second row of buttons"
echo "$mode: main menu after $(( ($(date +%s%N) - start) / 1000000 )) ms"

click 80 57 configuration      # a click: the configuration screen
click 145 135 play             # and play
# A guess, and every answer, takes its time, and keys that come meanwhile are not taken:
# each key waits until the screen has stood still for a second.
key g first-letter             # a key: the letter shows on the board
for letter in a l o w s; do settle; key "$letter" "letter-$letter"; done
settle
keep_shot word-won             # the word is whole; the question whether to leave
key y scores                   # leave: the score table
settle
key Return main-menu-again     # back to the main menu
settle
key Escape quit-question
settle
xdotool key y

for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
code=0
wait "$game_pid" || code=$?
((code == 0)) || fail "exit code $code: $(cat "$work/game.log")"
[[ -s "$player/BASIC.SCO" ]] || fail "no score table was written"
echo "$mode: a word played, the score kept, exit code 0"
