#!/usr/bin/env bash
# Runs the launcher against a made-up game folder and a stand-in game program that
# records where it was started and with which arguments.
# Usage: launcher_test.sh LAUNCHER
set -uo pipefail

launcher="$1"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0

check() {  # check DESCRIPTION COMMAND...
  local what="$1"; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
same() { [[ "$(cat -- "$1")" == "$2" ]]; }
# By the mode bits, since test -w is always true for root.
user_writable() { local mode; mode="$(stat -c %a -- "$1")"; [[ "${mode: -3:1}" == [2367] ]]; }

# A build's game folder, with a space in its path to catch missing quotes.
files="$work/build dir/game"
mkdir -p "$files"
for name in ANIMATE.FGI PCXLIB.FGI FONTLIB.FGI; do echo "$name v1" >"$files/$name"; done
: >"$files/FILES.EXE"
echo "basic v1" >"$files/BASIC.WRD"
echo "misc1 v1" >"$files/MISC1.WRD"
cat >"$files/wordgallows" <<'GAME'
#!/usr/bin/env bash
{ pwd; for a in "$@"; do printf '[%s]' "$a"; done; echo; } >"$LAUNCH_LOG"
GAME
chmod +x "$files/wordgallows"

export LAUNCH_LOG="$work/launch.log"
export XDG_DATA_HOME="$work/data home"
folder="$XDG_DATA_HOME/wordgallows"

# First run: the folder is made and filled, and the game starts in it with the arguments.
"$launcher" --files "$files" n "two words"
check "first run exits 0" test $? -eq 0
check "first run creates the game folder" test -d "$folder"
for name in ANIMATE.FGI PCXLIB.FGI FONTLIB.FGI FILES.EXE BASIC.WRD MISC1.WRD; do
  check "first run copies $name" cmp -s "$files/$name" "$folder/$name"
done
check "the game runs in the game folder with its arguments" same "$LAUNCH_LOG" "$folder
[n][two words]"
check "the game program is not copied" test ! -e "$folder/wordgallows"
check "no temporary files are left" test -z "$(find "$folder" -name '.*' -type f ! -name .starter-lists)"

# The player edits a list and has a score table; the build brings new libraries and
# lists.
echo "basic edited by the player" >"$folder/BASIC.WRD"
echo "scores" >"$folder/BASIC.SCO"
echo "PCXLIB.FGI v2" >"$files/PCXLIB.FGI"
echo "basic v2" >"$files/BASIC.WRD"
echo "misc2 v1" >"$files/MISC2.WRD"
rm "$folder/MISC1.WRD"
"$launcher" --files "$files"
check "second run exits 0" test $? -eq 0
check "a changed word list is kept" same "$folder/BASIC.WRD" "basic edited by the player"
check "a score table is kept" same "$folder/BASIC.SCO" "scores"
check "a library is refreshed" same "$folder/PCXLIB.FGI" "PCXLIB.FGI v2"
check "a new starter list arrives" same "$folder/MISC2.WRD" "misc2 v1"
check "a starter list the player erased stays erased" test ! -e "$folder/MISC1.WRD"
check "no arguments are passed when none are given" same "$LAUNCH_LOG" "$folder"

# Files installed read-only (as under /usr/share) must arrive writable: the game opens
# its files for reading and writing and takes a read-only one for missing.
echo "misc3 v1" >"$files/MISC3.WRD"
chmod a-w "$files"/*.FGI "$files/FILES.EXE" "$files/MISC3.WRD"
"$launcher" --files "$files"
for name in PCXLIB.FGI FILES.EXE MISC3.WRD; do
  check "read-only $name is copied writable" user_writable "$folder/$name"
done
chmod u+w "$files"/*

# A dangling link in place of a list is left alone, not written through.
echo "misc4 v1" >"$files/MISC4.WRD"
ln -s "$work/elsewhere.WRD" "$folder/MISC4.WRD"
"$launcher" --files "$files"
check "a dangling link is not written through" test ! -e "$work/elsewhere.WRD"

# Without XDG_DATA_HOME, or with a relative one, the folder lies under HOME.
HOME="$work/home" XDG_DATA_HOME="relative" "$launcher" --files "$files"
check "a relative XDG_DATA_HOME falls back to HOME" test -f "$work/home/.local/share/wordgallows/BASIC.WRD"

# A missing library stops the launcher before the game starts.
rm "$LAUNCH_LOG"
mv "$files/FONTLIB.FGI" "$work/FONTLIB.FGI"
"$launcher" --files "$files" 2>"$work/error.txt"
check "a missing library is an error" test $? -ne 0
check "the error names the missing file" grep -q "FONTLIB.FGI" "$work/error.txt"
check "the game is not started without its libraries" test ! -e "$LAUNCH_LOG"
mv "$work/FONTLIB.FGI" "$files/FONTLIB.FGI"

# Placed in the build folder, the launcher finds the game folder and program by itself;
# "--" hands on an argument that looks like one of the launcher's own.
cp "$launcher" "$work/build dir/wordgallows-launcher"
(cd "$work" && "$work/build dir/wordgallows-launcher" -- --game x)
check "the launcher finds the game beside itself" same "$LAUNCH_LOG" "$folder
[--game][x]"

"$launcher" --files "$work/nowhere" 2>/dev/null
check "a missing game folder is an error" test $? -ne 0

if ((failures > 0)); then
  echo "$failures launcher checks failed"
  exit 1
fi
echo "all launcher checks passed"
