#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed copy from elsewhere, the way a
# player's machine would: the files must be where Debian and the desktop look for them, and the
# program must find its own files wherever the tree was put.
#   run_installed.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install: $(cat "$work/install.log")"

game="$prefix/games/gridbound"
[ -x "$game" ] || fail "no program at games/gridbound"
[ -f "$prefix/share/games/gridbound/assets/descriptionRegistry.json" ] || fail "no assets under share/games/gridbound"
desktop="$prefix/share/applications/gridbound.desktop"
[ -f "$desktop" ] || fail "no menu entry at share/applications/gridbound.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "the menu entry does not validate"
fi
grep -qx 'Icon=gridbound' "$desktop" || fail "the menu entry names no icon"
for size in 32 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/gridbound.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # The PNG header holds the width and height at bytes 16-23.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done

# Run it from another folder, with nothing pointing at the build: it must use its installed files.
run() {
  (cd / && env -u GRIDBOUND_ASSETS HOME="$work/home" "$@") >"$work/run.log" 2>&1
}
run "$game" --headless --frames 90 --fixed-dt 0.0166667 --screenshot "90:$work/title.png" ||
  fail "the installed game did not run: $(cat "$work/run.log")"
grep -q "Game files: $prefix/share/games/gridbound/assets" "$work/run.log" ||
  fail "the installed game did not use its installed files: $(cat "$work/run.log")"
[ -s "$work/title.png" ] || fail "the installed game drew nothing"
grep -q '\[error\]' "$work/run.log" && fail "errors in the installed game's run: $(cat "$work/run.log")"

# The whole tree moved elsewhere still works.
mv "$work/usr" "$work/moved"
run "$work/moved/games/gridbound" --headless --frames 5 --fixed-dt 0.0166667 ||
  fail "the moved game did not run: $(cat "$work/run.log")"
grep -q "Game files: $work/moved/share/games/gridbound/assets" "$work/run.log" || fail "the moved game lost its files"

# A damaged install refuses to start and says what is missing.
rm "$work/moved/share/games/gridbound/assets/descriptionRegistry.json"
if run "$work/moved/games/gridbound" --headless --frames 5; then fail "a game without its level registry started"; fi
grep -q "descriptionRegistry missing" "$work/run.log" || fail "the refusal does not name the registry: $(cat "$work/run.log")"
if run env GRIDBOUND_ASSETS="$work/nowhere" "$work/moved/games/gridbound" --headless --frames 5; then
  fail "a game without its files started"
fi
grep -q "cannot be found" "$work/run.log" || fail "the refusal does not say the files are missing"
echo "the installed game runs from $prefix and from a moved copy"
