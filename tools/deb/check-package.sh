#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Checks the package tools/package-deb.sh made, as Debian checks packages and as players meet it:
# lintian, desktop-file-validate and appstreamcli; then a real dpkg install into a throwaway root
# (dpkg --root, no chroot: the package has no maintainer scripts), where players with fresh empty
# homes start the game the way the desktop entry does, finish a course, find "EXTRA START" open,
# and never write to the installed files; last, removal leaves only the players' folders.
# Screenshots of the window go to dist/check/. Runs as root (as CI does); the game runs as
# unprivileged users.
# Usage: tools/deb/check-package.sh [BUILD_DIR]   (default build-deb, the one the package came from)
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "$(id -u)" -eq 0 ] || exec sudo "$0" "$@"

tools/install-packages.sh lintian desktop-file-utils appstream xvfb xdotool x11-utils imagemagick

build=${1:-build-deb}
version=$(tools/lib/version.sh)
deb=dist/lorimell-catch_${version}_$(dpkg --print-architecture).deb
app=io.github.lorimell.Catch
shots=dist/check
rm -rf "$shots"
mkdir -p "$shots"

work=$(mktemp -d)
chmod 755 "$work"
source tools/lib/xvfb.sh
xvfb_pid=
game=
cleanup() {
  for pid in $game $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

echo "== lintian"
lintian --display-info --display-experimental --pedantic --fail-on error,warning "$deb"

echo "== dpkg --root install"
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The libraries and the font are the machine's own, outside this root: dpkg's complaint that
# they are not installed in it is expected.
dpkg --root="$root" --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
desktop=$root/usr/share/applications/$app.desktop

echo "== desktop-file-validate, appstreamcli"
desktop-file-validate "$desktop"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$app.metainfo.xml"
for size in 16 32 48 64 128 256; do
  identify -format "%w %h\n" "$root/usr/share/icons/hicolor/${size}x$size/apps/$app.png" | grep -qx "$size $size" ||
    fail "no ${size}x$size icon"
done

snapshot() { find "$root/usr" -printf '%p %y %m %u %g %s %T@ %l\n' | LC_ALL=C sort; }
snapshot >"$work/installed-before"

# The players. The game, the headless runner and the solver's plans run as these users; their
# homes start empty. The solver and runner come from the build the package was made from.
tools=$work/tools
mkdir -p "$tools"
install -m 755 "$build/tools/lorimell-sim" "$build/tools/course/lorimell-course" "$tools"
start_xvfb "$work" || fail "no virtual display"  # DISPLAY also serves xdotool and import, run here as root
display=$DISPLAY
elsewhere=$work/elsewhere   # a working folder of nobody's, which the game must not need
scratch=$work/scratch       # where the players' headless runs leave their shots and traces
mkdir -p "$elsewhere" "$scratch"
chmod 1777 "$scratch"

player=65534    # nobody
player2=65533   # a second user, with no account: the game needs none
new_home() {  # uid, folder: an empty home owned by the player
  mkdir -p "$2"
  chown "$1:$1" "$2"
}
# A login's environment and nothing more; the root's games folder stands in for /usr/games.
login=(env -i USER=player PATH="$root/usr/games:/usr/bin:/bin" DISPLAY="$display")
as_player() {  # uid, home, [VAR=value...] command...
  local uid=$1 home=$2
  shift 2
  setpriv --reuid="$uid" --regid="$uid" --clear-groups "${login[@]}" HOME="$home" "$@"
}

# The desktop entry's Exec line, run as a menu runs it (no shell, no field codes in it) from a
# folder that is not the player's.
read -ra exec_line <<<"$(sed -n 's/^Exec=//p' "$desktop")"
start_from_menu() {  # uid, home, extra environment...: the game's pid in $game
  local uid=$1 home=$2
  shift 2
  (cd "$elsewhere" && exec setpriv --reuid="$uid" --regid="$uid" --clear-groups "${login[@]}" \
    HOME="$home" "$@" "${exec_line[@]}") >"$work/game.log" 2>&1 &
  game=$!
}
stop_game() {  # SIGTERM is a window close for SDL: the game must end normally
  kill -TERM "$game"
  local status=0
  wait "$game" || status=$?
  game=
  [ "$status" -eq 0 ] || fail "the game ended with $status: $(cat "$work/game.log")"
}

# The title as the headless runner draws it, locked and unlocked, in a folder laid out as a
# player's, to compare the window with.
references=$scratch/references
as_player "$player" "$scratch" sh -c "mkdir '$references' && ln -s '$root/usr/share/games/lorimell-catch' '$references/data'"
for title in locked unlocked; do
  [ "$title" = locked ] || as_player "$player" "$scratch" touch "$references/UnlockExtraMode.txt"
  as_player "$player" "$scratch" "$tools/lorimell-sim" --dir "$references" --passes 30 \
    --shot "30:$scratch/$title.png" >/dev/null
  cp "$scratch/$title.png" "$shots/title-$title-headless.png"
done
differing_pixels() { { compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 || true; } | awk '{ printf "%d\n", $1 }'; }
# Waits for the game's window to show the expected title rather than the other one; a window of
# any size is scaled to 640x480 first.
window_shows() {  # expected.png, other.png, out.png
  local window='' near='' far=''
  for _ in $(seq 150); do
    kill -0 "$game" 2>/dev/null || fail "the game ended before showing $1: $(tail -5 "$work/game.log")"
    window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -1) || true
    if [ -n "$window" ] && import -window "$window" png:- 2>/dev/null |
         convert - -resize '640x480!' "$3" 2>/dev/null; then
      near=$(differing_pixels "$1" "$3")
      far=$(differing_pixels "$2" "$3")
      [ "$((near * 4))" -lt "$far" ] && return 0
    fi
    sleep 0.2
  done
  fail "the window never showed $1 ($near pixels differ, $far from $2); see $3; the game said: $(tail -5 "$work/game.log")"
}
[ "$(differing_pixels "$shots/title-locked-headless.png" "$shots/title-unlocked-headless.png")" -gt 1000 ] ||
  fail "the locked and unlocked titles look alike"

echo "== first player: the desktop entry, from another folder"
home=$work/home-nobody
new_home "$player" "$home"
folder=$home/.local/share/lorimell-catch
start_from_menu "$player" "$home"
for _ in $(seq 100); do [ -L "$folder/data" ] && break; sleep 0.1; done
[ "$(readlink "$folder/data")" = "$root/usr/share/games/lorimell-catch" ] || fail "no data link in $folder"
window_shows "$shots/title-locked-headless.png" "$shots/title-unlocked-headless.png" "$shots/title-first-start.png"
stop_game
[ ! -e "$folder/UnlockExtraMode.txt" ] || fail "a marker before any course was finished"

echo "== first player finishes a course from near its end"
start=9300
as_player "$player" "$home" sh -c "printf '$start\r\n' >'$folder/StartFrame.txt'"
"$tools/lorimell-course" solve "$root/usr/share/games/lorimell-catch/NormalEventList.txt" \
  --start "$start" >"$work/plan" 2>/dev/null
chmod 644 "$work/plan"
as_player "$player" "$home" "$tools/lorimell-sim" --dir "$folder" --script "$work/plan" \
  --trace "$scratch/trace" >/dev/null
tail -1 "$scratch/trace" | grep -q ' exit 0$' || fail "the finished course did not end normally"
[ -f "$folder/UnlockExtraMode.txt" ] || fail "no unlock marker in $folder"
[ "$(stat -c %u "$folder/UnlockExtraMode.txt")" = "$player" ] || fail "the marker is not the player's"

echo "== first player: EXTRA START is open"
start_from_menu "$player" "$home"
window_shows "$shots/title-unlocked-headless.png" "$shots/title-locked-headless.png" "$shots/title-unlocked.png"
stop_game

echo "== second player (XDG_DATA_HOME set): a folder and a locked title of their own"
home2=$work/home-second
new_home "$player2" "$home2"
start_from_menu "$player2" "$home2" XDG_DATA_HOME="$home2/data-home"
window_shows "$shots/title-locked-headless.png" "$shots/title-unlocked-headless.png" "$shots/title-second-player.png"
stop_game
[ -L "$home2/data-home/lorimell-catch/data" ] || fail "the second player's folder is not under XDG_DATA_HOME"
[ ! -e "$home2/data-home/lorimell-catch/UnlockExtraMode.txt" ] || fail "the second player got the first's marker"
[ -f "$folder/UnlockExtraMode.txt" ] || fail "the first player's marker went away"

echo "== a home that cannot hold the player's folder: one line, exit 1"
mkdir -p "$work/read-only-home"
blocked=$work/home-blocked
new_home "$player" "$blocked"
as_player "$player" "$blocked" mkdir -p "$blocked/.local/share/lorimell-catch/data"
cases=(
  "read-only home|HOME=$work/read-only-home"
  "missing home|HOME=$work/no-such-home"
  "no HOME at all|"
  "read-only XDG_DATA_HOME|XDG_DATA_HOME=$work/read-only-home"
  "a folder named data in the player's folder|HOME=$blocked"
)
for case in "${cases[@]}"; do
  label=${case%%|*}
  setting=${case#*|}
  status=0
  (cd "$elsewhere" && setpriv --reuid="$player" --regid="$player" --clear-groups "${login[@]}" \
     ${setting:+"$setting"} "${exec_line[@]}") >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
    grep -q '^lorimell-catch: ' "$work/err" || fail "$label: exit $status, said: $(cat "$work/out" "$work/err")"
  echo "$label: $(cat "$work/err")"
done

echo "== the installed files were never written to"
dpkg --root="$root" --verify lorimell-catch || fail "dpkg --verify found changed files"
snapshot | diff "$work/installed-before" - || fail "installed files changed"

echo "== removal leaves only the players' folders"
dpkg --root="$root" --purge lorimell-catch >/dev/null
left=$(find "$root" -mindepth 1 -not -path "$root/var" -not -path "$root/var/lib" \
  -not -path "$root/var/lib/dpkg" -not -path "$root/var/lib/dpkg/*")
[ -z "$left" ] || fail "left behind after removal: $left"
[ -f "$folder/UnlockExtraMode.txt" ] && [ -f "$folder/StartFrame.txt" ] || fail "a player's folder was touched"
echo "package checked: $deb"
