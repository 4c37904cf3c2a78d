#!/usr/bin/env bash
# Installs the build into a scratch root as a player or a distribution would, and uses
# what landed there: the desktop files pass their validators, the installed wordgallows
# command shows the main menu on a virtual display from a fresh home, the installed
# wordtool imports a vocabulary file, and the Debian package holds the same tree and asks
# for the runtime libraries, not their -dev packages.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail

build="$1"
source="$2"
work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0

check() {  # check DESCRIPTION COMMAND...
  local what="$1"; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
quiet() { "$@" >"$work/last.log" 2>&1 || { cat "$work/last.log"; return 1; }; }
says() { local pattern="$1"; shift; "$@" 2>&1 | grep -q -- "$pattern"; }

# ---- Install -------------------------------------------------------------------------
root="$work/root"
prefix=/usr
check "cmake --install into a scratch root" quiet env DESTDIR="$root" cmake --install "$build" --prefix "$prefix"
installed="$root$prefix"
for path in bin/wordgallows bin/wordtool share/wordgallows/wordgallows \
            share/wordgallows/ANIMATE.FGI share/wordgallows/PCXLIB.FGI share/wordgallows/FONTLIB.FGI \
            share/wordgallows/FILES.EXE share/wordgallows/BASIC.WRD \
            share/icons/hicolor/scalable/apps/wordgallows.svg \
            share/icons/hicolor/48x48/apps/wordgallows.png \
            share/man/man6/wordgallows.6.gz share/man/man1/wordtool.1.gz; do
  check "installs $path" test -f "$installed/$path"
done
check "the commands can be run" test -x "$installed/bin/wordgallows" -a -x "$installed/bin/wordtool"

desktop=("$installed"/share/applications/*.desktop)
metainfo=("$installed"/share/metainfo/*.metainfo.xml)
check "one desktop entry" test ${#desktop[@]} -eq 1 -a -f "${desktop[0]}"
check "the desktop entry is valid" quiet desktop-file-validate "${desktop[0]}"
check "the desktop entry starts the installed command" grep -qx "Exec=$prefix/bin/wordgallows" "${desktop[0]}"
check "the AppStream metadata is valid" quiet appstreamcli validate --no-net "${metainfo[0]}"
check "the metadata names the desktop entry" grep -q "<launchable type=\"desktop-id\">${desktop[0]##*/}<" "${metainfo[0]}"
for page in man6/wordgallows.6.gz man1/wordtool.1.gz; do
  # groff prints a warning for every fault of the page; a clean page prints nothing.
  check "man page $page formats without warnings" \
    test -z "$(zcat "$installed/share/man/$page" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)"
done

# ---- The tools' own options ----------------------------------------------------------
version="$(sed -n 's/^project(WordGallows VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")"
check "wordgallows --version" says "^wordgallows $version\$" "$installed/bin/wordgallows" --version
check "wordtool --version" says "^wordtool $version\$" "$installed/bin/wordtool" --version
check "wordgallows --help" says "GAME ARGUMENTS" "$installed/bin/wordgallows" --help
check "wordtool --help" says "Exit status" "$installed/bin/wordtool" --help
check "fgi --version" says "^fgi $version\$" "$installed/bin/fgi" --version
check "fgi --help" says "fgi list LIB.FGI" "$installed/bin/fgi" --help

# ---- The installed wordtool on a vocabulary file --------------------------------------
lists="$work/lists"
mkdir -p "$lists"
check "wordtool imports a KVTML file" quiet "$installed/bin/wordtool" import \
  "$source/tests/unit/words/fixtures/garden.kvtml" "$lists/MISC5.WRD"
check "wordtool writes the playable words" \
  test "$("$installed/bin/wordtool" export "$lists/MISC5.WRD" | grep -v '^#' | cut -f1 | tr '\n' ' ')" = \
       "snail wheelbarrow petale spade hedgehog "
check "wordtool refuses a list name the game never reads" \
  test "$("$installed/bin/wordtool" import "$source/assets/words/BASIC.txt" "$lists/FOO.WRD" >/dev/null 2>&1; echo $?)" = 2

# ---- The installed game on a virtual display, from a fresh home -----------------------
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

home="$work/home"
mkdir -p "$home"
# From the root folder, so nothing is found by accident in the working folder.
(cd / && exec env -u XDG_DATA_HOME HOME="$home" SDL_AUDIODRIVER=dummy \
   "$installed/bin/wordgallows" n >"$work/game.log" 2>&1 </dev/null) &
game_pid=$!

# The main menu is on the screen once the window shows a picture that is not all black:
# the bottom rows of an xwd dump hold the chalkboard and its wooden frame.
shown=no
for _ in $(seq 150); do
  window="$(xdotool search --name '^Word Gallows$' 2>/dev/null | head -n 1)"
  if [[ -n "$window" ]] && xwd -silent -id "$window" >"$work/window.xwd" 2>/dev/null &&
     (( $(tail -c 65536 "$work/window.xwd" | tr -d '\000' | wc -c) > 30000 )); then
    shown=yes
    break
  fi
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.2
done
check "the installed game shows its main menu" test "$shown" = yes
[[ "$shown" == yes ]] || cat "$work/game.log"
folder="$home/.local/share/wordgallows"
check "the player's folder holds the libraries" test -f "$folder/PCXLIB.FGI"
check "the player's folder holds the starter lists" test -f "$folder/BASIC.WRD"
check "the game program stays where it was installed" test ! -e "$folder/wordgallows"
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=""

# ---- Packages ------------------------------------------------------------------------
packages="$work/packages"
check "cpack makes a .deb and a .tar.gz" quiet cpack -G "DEB;TGZ" -B "$packages" --config "$build/CPackConfig.cmake"
deb=("$packages"/wordgallows_*.deb)
tgz=("$packages"/wordgallows-*.tar.gz)
check "one .deb" test -f "${deb[0]}"
check "one .tar.gz" test -f "${tgz[0]}"
deb_files="$(dpkg-deb -c "${deb[0]}" | awk '{print $6}')"
for path in ./usr/bin/wordgallows ./usr/bin/wordtool ./usr/share/wordgallows/wordgallows \
            ./usr/share/wordgallows/PCXLIB.FGI ./usr/share/wordgallows/BASIC.WRD \
            "./usr/share/applications/${desktop[0]##*/}" "./usr/share/metainfo/${metainfo[0]##*/}" \
            ./usr/share/icons/hicolor/scalable/apps/wordgallows.svg ./usr/share/man/man6/wordgallows.6.gz; do
  check "the .deb holds $path" grep -qxF -- "$path" <<<"$deb_files"
done
check "the .deb holds nothing outside /usr" test -z "$(grep -v '^\./usr/\|^\./$' <<<"$deb_files")"
check "the .deb's desktop entry starts /usr/bin/wordgallows" \
  sh -c "dpkg-deb --fsys-tarfile '${deb[0]}' | tar -xO './usr/share/applications/${desktop[0]##*/}' | grep -qx 'Exec=/usr/bin/wordgallows'"
depends="$(dpkg-deb -f "${deb[0]}" Depends)"
echo "Depends: $depends"
check "the .deb depends on the SDL2 runtime" grep -q 'libsdl2-2\.0-0' <<<"$depends"
check "the .deb depends on the ICU runtime (wordtool's folding)" grep -q 'libicu[0-9]' <<<"$depends"
check "the .deb depends on no -dev package" test -z "$(tr ',' '\n' <<<"$depends" | grep -e '-dev\b')"
check "the .tar.gz unpacks to a relocatable tree" \
  sh -c "tar -tzf '${tgz[0]}' | grep -q '/bin/wordgallows\$' && tar -tzf '${tgz[0]}' | grep -q '/share/wordgallows/wordgallows\$'"

echo "$failures failures"
((failures == 0))
