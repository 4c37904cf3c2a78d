#!/usr/bin/env bash
# Installs the build as a player, a teacher and a distribution would, and uses what landed:
# the installed layout and its desktop files, the pictures of every language; the commands' own options; two installs into
# ~/.local over a player's folder whose lists and tables were edited, which must come out
# byte for byte the same; the .deb (lintian, no error and no warning; its layout and
# dependencies) and the .tar.gz, unpacked into a folder of its own and started from there on
# a virtual display to its main menu.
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
says() { local pattern="$1"; shift; { "$@" 2>&1 || true; } | grep -q -- "$pattern"; }
status_is() { local want="$1"; shift; "$@" >/dev/null 2>&1; [[ $? == "$want" ]]; }

# ---- Install into a scratch root -------------------------------------------------------
root="$work/root"
prefix=/usr
check "cmake --install into a scratch root" quiet env DESTDIR="$root" cmake --install "$build" --prefix "$prefix"
installed="$root$prefix"
data=share/games/wordgallows
for path in bin/wordgallows bin/wordtool bin/fgi \
            $data/ANIMATE.FGI $data/PCXLIB.FGI $data/FONTLIB.FGI $data/FILES.EXE $data/BASIC.WRD \
            share/icons/hicolor/scalable/apps/wordgallows.svg share/icons/hicolor/48x48/apps/wordgallows.png \
            share/man/man6/wordgallows.6.gz share/man/man1/wordtool.1.gz share/man/man1/fgi.1.gz \
            share/doc/wordgallows/copyright share/doc/wordgallows/changelog.gz; do
  check "installs $path" test -f "$installed/$path"
done
languages=($(grep '^[a-z]' "$source/po/LINGUAS"))
for language in "${languages[@]}"; do
  check "installs the pictures in $language" test -f "$installed/$data/$language/PCXLIB.FGI"
  for list in BASIC ADVCD; do
    check "installs $data/$language/$list.WRD" test -f "$installed/$data/$language/$list.WRD"
  done
done
check "no program lies under share/" test -z "$(find "$installed/share" -type f -perm -u+x)"
check "nothing lands in a wordgallows folder of share/ itself" test ! -e "$installed/share/wordgallows"

desktop=("$installed"/share/applications/*.desktop)
metainfo=("$installed"/share/metainfo/*.metainfo.xml)
check "one desktop entry" test ${#desktop[@]} -eq 1 -a -f "${desktop[0]}"
check "the desktop entry is valid" quiet desktop-file-validate "${desktop[0]}"
check "the desktop entry starts the command from the PATH" grep -qx "Exec=wordgallows" "${desktop[0]}"
check "the AppStream metadata is valid" quiet appstreamcli validate --no-net "${metainfo[0]}"
check "the metadata names the desktop entry" grep -q "<launchable type=\"desktop-id\">${desktop[0]##*/}<" "${metainfo[0]}"
check "the metadata names the licences" grep -q "<project_license>MIT AND CC-BY-4.0 AND OFL-1.1<" "${metainfo[0]}"
for page in man6/wordgallows.6.gz man1/wordtool.1.gz man1/fgi.1.gz; do
  # groff prints a warning for every fault of the page; a clean page prints nothing.
  check "man page $page formats without warnings" \
    test -z "$(zcat "$installed/share/man/$page" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)"
done

# ---- The commands' own options ---------------------------------------------------------
version="$(sed -n 's/^project(WordGallows VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")"
game="$installed/bin/wordgallows"
check "wordgallows --version" says "^wordgallows $version\$" "$game" --version
check "wordgallows --help describes the installed command" says "^Usage: wordgallows \[--speak | --no-speak\] \[--\] \[n\]" "$game" --help
check "wordgallows --help names no build folder" test -z "$("$game" --help | grep -i 'build\|launcher')"
check "an unknown option exits with status 2" status_is 2 "$game" --bogus
check "an unknown option gets a usage line" says "^Usage: wordgallows" "$game" -n
check "wordtool --version" says "^wordtool $version\$" "$installed/bin/wordtool" --version
check "fgi --version" says "^fgi $version\$" "$installed/bin/fgi" --version

# ---- The installed wordtool on a vocabulary file ---------------------------------------
lists="$work/lists"
mkdir -p "$lists"
check "wordtool imports a KVTML file" quiet "$installed/bin/wordtool" import \
  "$source/tests/unit/words/fixtures/garden.kvtml" "$lists/MISC5.WRD"
check "wordtool writes the playable words" \
  test "$("$installed/bin/wordtool" export "$lists/MISC5.WRD" | grep -v '^#' | cut -f1 | tr '\n' ' ')" = \
       "snail wheelbarrow garden gnome pétale forgetmenotsandroses spade hedgehog "
check "wordtool refuses a list name the game never reads" \
  test "$("$installed/bin/wordtool" import "$source/assets/words/BASIC.txt" "$lists/FOO.WRD" >/dev/null 2>&1; echo $?)" = 2

# ---- Two installs into ~/.local over a teacher's edited folder --------------------------
home="$work/home"
mkdir -p "$home"
local_prefix="$home/.local"
folder="$home/.local/share/wordgallows"
as_player() { env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" "$@"; }
check "install into ~/.local" quiet as_player cmake --install "$build" --prefix "$local_prefix"
# Started without a display, the game still lays out the player's folder, then says why it
# cannot go on: the game's own words, and the reason on a line of its own.
as_player SDL_VIDEODRIVER=dummy "$local_prefix/bin/wordgallows" >"$work/nodisplay.log" 2>&1 </dev/null
check "without a display the game exits with status 1" test $? -eq 1
check "without a display the game says so, and why" \
  grep -qx "No display could be opened: .*" "$work/nodisplay.log"
check "every start-up message ends with a line end" test "$(tail -c 1 "$work/nodisplay.log" | od -An -c | tr -d ' ')" = '\n'
check "the first start lays out the player's folder" test -f "$folder/BASIC.WRD" -a -f "$folder/PCXLIB.FGI"
shipped_lists="$local_prefix/share/games/wordgallows"
check "a first start in English hands out the English lists" cmp -s "$folder/BASIC.WRD" "$shipped_lists/BASIC.WRD"
# A class whose desktop speaks German gets the German lists, and the English lists of the
# names German has none of.
german_home="$work/german home"
mkdir -p "$german_home"
env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$german_home" LANGUAGE=de SDL_VIDEODRIVER=dummy \
  "$local_prefix/bin/wordgallows" >/dev/null 2>&1 </dev/null
german_folder="$german_home/.local/share/wordgallows"
for list in BASIC ADVCD; do
  check "a first start in German hands out the German $list" \
    cmp -s "$german_folder/$list.WRD" "$shipped_lists/de/$list.WRD"
done
check "and the English lists German has none of" cmp -s "$german_folder/MISC1.WRD" "$shipped_lists/MISC1.WRD"
# The teacher edits a list, erases another, and pupils have played.
printf 'edited by the teacher' >"$folder/BASIC.WRD"
rm "$folder/ADVCD.WRD"
printf 'scores' >"$folder/BASIC.SCO"
printf 'a list of our own' >"$folder/MISC6.WRD"
snapshot() { (cd "$folder" && find . -type f ! -name '*.FGI' ! -name FILES.EXE -print0 | sort -z | xargs -0 sha256sum); }
before="$(snapshot)"
check "a second install into ~/.local" quiet as_player cmake --install "$build" --prefix "$local_prefix"
as_player SDL_VIDEODRIVER=dummy "$local_prefix/bin/wordgallows" >/dev/null 2>&1 </dev/null
check "the player's lists, tables and note are byte for byte the same" test "$(snapshot)" = "$before"
check "an erased starter list stays erased" test ! -e "$folder/ADVCD.WRD"
as_player LANGUAGE=de SDL_VIDEODRIVER=dummy "$local_prefix/bin/wordgallows" >/dev/null 2>&1 </dev/null
check "started in German, the player's folder gets the German pictures" \
  cmp -s "$folder/PCXLIB.FGI" "$local_prefix/$data/de/PCXLIB.FGI"
check "a change of language leaves the lists, tables and note alone" test "$(snapshot)" = "$before"
as_player LANGUAGE=en SDL_VIDEODRIVER=dummy "$local_prefix/bin/wordgallows" >/dev/null 2>&1 </dev/null
check "started in English again, the English pictures come back" \
  cmp -s "$folder/PCXLIB.FGI" "$local_prefix/$data/PCXLIB.FGI"
check "no install may go into the player's folder" \
  status_is 1 as_player cmake --install "$build" --prefix "$folder"
check "the refused install wrote nothing there" test "$(snapshot)" = "$before" -a ! -e "$folder/bin"

# ---- Packages ----------------------------------------------------------------------------
packages="$work/packages"
check "cpack makes a .deb and a .tar.gz" quiet cpack -G "DEB;TGZ" -B "$packages" --config "$build/CPackConfig.cmake"
deb=("$packages"/wordgallows_*.deb)
tgz=("$packages"/wordgallows-*.tar.gz)
check "one .deb" test -f "${deb[0]}"
check "one .tar.gz" test -f "${tgz[0]}"
# lintian prints one line per error (E:) and warning (W:); informational tags are fine.
lintian --tag-display-limit 0 "${deb[0]}" >"$work/lintian.log" 2>&1
check "lintian finds no error and no warning in the .deb" test -z "$(grep '^[EW]:' "$work/lintian.log")"
grep '^[EW]:' "$work/lintian.log"
deb_files="$(dpkg-deb -c "${deb[0]}" | awk '{print $6}')"
for path in ./usr/games/wordgallows ./usr/games/wordtool ./usr/games/fgi \
            ./usr/share/games/wordgallows/PCXLIB.FGI ./usr/share/games/wordgallows/BASIC.WRD \
            ./usr/share/games/wordgallows/de/BASIC.WRD ./usr/share/games/wordgallows/nl/ADVCD.WRD \
            ./usr/share/games/wordgallows/de/PCXLIB.FGI ./usr/share/games/wordgallows/pl/PCXLIB.FGI \
            "./usr/share/applications/${desktop[0]##*/}" "./usr/share/metainfo/${metainfo[0]##*/}" \
            ./usr/share/doc/wordgallows/copyright ./usr/share/doc/wordgallows/changelog.gz \
            ./usr/share/icons/hicolor/scalable/apps/wordgallows.svg ./usr/share/man/man6/wordgallows.6.gz; do
  check "the .deb holds $path" grep -qxF -- "$path" <<<"$deb_files"
done
check "the .deb holds nothing outside /usr" test -z "$(grep -v '^\./usr/\|^\./$' <<<"$deb_files")"
# With no maintainer scripts and no configuration files, dpkg's purge removes every file
# the package brought; only the player's own folder, which no package holds, stays.
check "the .deb has no maintainer scripts or configuration files" \
  test -z "$(dpkg-deb -I "${deb[0]}" | grep -E '^ +[0-9]+ bytes, +[0-9]+ lines +\*? *(preinst|postinst|prerm|postrm|conffiles)')"
depends="$(dpkg-deb -f "${deb[0]}" Depends)"
echo "Depends: $depends"
check "the .deb depends on the SDL2 runtime" grep -q 'libsdl2-2\.0-0' <<<"$depends"
check "the .deb depends on the ICU runtime (wordtool's folding)" grep -q 'libicu[0-9]' <<<"$depends"
check "the .deb depends on no -dev package" test -z "$(tr ',' '\n' <<<"$depends" | grep -e '-dev\b')"

# ---- The .tar.gz, unpacked anywhere, on a virtual display --------------------------------
unpacked="$(mktemp -d "$work/anywhere.XXXXXX")"
check "the .tar.gz unpacks" tar -xzf "${tgz[0]}" -C "$unpacked"
tree=("$unpacked"/wordgallows-*)
check "the archive's desktop entry holds no path of this machine" \
  grep -qx "Exec=wordgallows" "${tree[0]}"/share/applications/*.desktop
check "the archive's text files name no folder of this build" \
  test -z "$(grep -rlF -- "$build" "${tree[0]}/share/applications" "${tree[0]}/share/metainfo" "${tree[0]}/share/doc")"

display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
# -noreset: the server would otherwise start over when the readiness probe, its last
# client, leaves, and a game starting in that moment would find no display.
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 300); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

fresh_home="$work/fresh home"
mkdir -p "$fresh_home"
# From the root folder, so nothing is found by accident in the working folder.
(cd / && exec env -u XDG_DATA_HOME -u WAYLAND_DISPLAY HOME="$fresh_home" SDL_AUDIODRIVER=dummy \
   "${tree[0]}/bin/wordgallows" n >"$work/game.log" 2>&1 </dev/null) &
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
check "the unpacked game shows its main menu" test "$shown" = yes
[[ "$shown" == yes ]] || cat "$work/game.log"
fresh_folder="$fresh_home/.local/share/wordgallows"
check "the player's folder holds the libraries" test -f "$fresh_folder/PCXLIB.FGI"
check "the player's folder holds the starter lists" test -f "$fresh_folder/BASIC.WRD"
check "the game program stays where it was unpacked" test ! -e "$fresh_folder/wordgallows"
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=""

echo "$failures failures"
((failures == 0))
