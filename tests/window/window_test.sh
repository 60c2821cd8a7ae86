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

# The driver knows where things are: the buttons that answer the consent popup and the consent form of a first start,
# and then the level.
center='
import json, sys
def center(answer, name):
    x, y, width, height = next(node["rect"] for node in answer["nodes"] if node["path"].endswith(name))
    return round(x + width / 2), round(y + height / 2)'
read -r agree_x agree_y accept_x accept_y < <(
  printf 'consent ask\nuntil GdprPopup/Agree\nwait 1\nui\ntap GdprPopup/Agree\nuntil ConsentForm/Accept\nwait 1\nui\n' |
    "$build/zovavod-drive" --no-draw --size $size 2>/dev/null | python3 -c "$center"'
answers = [json.loads(line) for line in sys.stdin if "nodes" in line]
print(*center(answers[0], "/Agree"), *center(answers[1], "/Accept"))')
read -r from_x from_y to_x to_y pause_x pause_y < <(
  printf 'until-level\nuntil Pause\nwait 1\nlevel\nui\n' | "$build/zovavod-drive" --no-draw --size $size 2>/dev/null | python3 -c '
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

until_journalled '"showConsentForm"' mousemove --window "$window" "$agree_x" "$agree_y" click 1
until_journalled '"consent"' mousemove --window "$window" "$accept_x" "$accept_y" click 1
until_journalled 'sounds/animals/[a-z]*_walk' mousemove --window "$window" "$from_x" "$from_y" mousedown 1 sleep 0.2 \
  mousemove --window "$window" "$to_x" "$to_y" sleep 0.2 mouseup 1
until_journalled '"pause_screen"' mousemove --window "$window" "$pause_x" "$pause_y" click 1

kill -TERM "$game"
wait "$game" || fail "The game did not quit cleanly. $(cat "$data/log")"
game=
