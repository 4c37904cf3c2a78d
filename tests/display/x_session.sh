# What the desktop tests share, sourced by them: a folder of the test's own (removed at the
# end, with every process listed in pids), a private Xvfb as DISPLAY, the game's files as
# the build lays them out, and a player's folder holding a list of one word, "gallows", so
# the word to play is known (the player's lists are never replaced).
# Expects: mode (a name for messages), game (the game folder), wordtool.

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL ($mode): $*" >&2; exit 1; }

# A screen of our own, numbered by Xvfb itself; -noreset: clients come and go. Sets
# xvfb_pid.
start_xvfb() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.05; done
  export DISPLAY=":$(head -1 "$work/display")"
}
start_xvfb

cp -r "$game" "$work/game"
player="$work/data/wordgallows"
mkdir -p "$player"
printf 'gallows\tthe frame a rope hangs from\n' >"$work/words.txt"
"$wordtool" import "$work/words.txt" "$player/BASIC.WRD" >/dev/null

# The sanitizer build's leak check passes over what SDL and the window decorations keep,
# and what the speech library keeps of a connection that failed; whole call stacks tell
# what they allocated through the Wayland library from what we did.
printf 'leak:libdbus-1.so\nleak:libdecor\nleak:libfontconfig.so\nleak:libSDL2-2.0.so\nleak:libspeechd.so\n' >"$work/lsan"
export LSAN_OPTIONS="suppressions=$work/lsan:print_suppressions=0"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
