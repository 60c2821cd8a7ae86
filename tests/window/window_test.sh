#!/bin/bash
# window_test.sh BUILD: a real window, on a virtual display, takes a real swipe and a real click, and quits when told.
set -euo pipefail
build=$1
size=360x780
data=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$data" \
  timeout 60 "$build/zovavod" --data-dir "$data" 2>"$data/log" || ! grep -q 'no display' "$data/log"; then
  fail "Without a display the game must say so, and fail."
fi

# The driver knows where things are. Its player answers the consent questions on the same data folder, so that the
# window opens on the level.
read -r from_x from_y to_x to_y pause_x pause_y < <(
  printf 'until-level\nuntil Pause\nwait 1\nlevel\nui\n' | "$build/zovavod-drive" --no-draw --size $size --data-dir "$data" 2>/dev/null | python3 -c '
import json, sys
*_, level, ui = map(json.loads, sys.stdin)
animal = level["movables"][0]
x, y, width, height = next(node["rect"] for node in ui["nodes"] if node["path"].endswith("/Pause"))
print(*map(round, [*animal["screen"], *animal["ahead"], x + width / 2, y + height / 2]))')

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/zovavod" --data-dir "$data" --size $size 2>"$data/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zovavod$')

# until_journalled TEXT ACTION...: repeats the action, since the game takes input only once it has loaded.
until_journalled() {
  local text=$1
  shift
  for _ in $(seq 90); do
    xdotool "$@" sleep 0.5
    if grep -qrs "$text" "$data/journal"; then return; fi
  done
  fail "The journals never showed $text. $(cat "$data/log")"
}

until_journalled 'sounds/animals/[a-z]*_walk' mousemove --window "$window" "$from_x" "$from_y" mousedown 1 sleep 0.2 \
  mousemove --window "$window" "$to_x" "$to_y" sleep 0.2 mouseup 1
until_journalled '"pause_screen"' mousemove --window "$window" "$pause_x" "$pause_y" click 1

kill -TERM "$game"
wait "$game" || fail "The game did not quit cleanly. $(cat "$data/log")"
game=
