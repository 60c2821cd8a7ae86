#!/bin/bash
# display_lost_test.sh BUILD: when the display goes away under a running game, as when its server ends, the game saves
# and quits at once, as it does when told to end.
set -euo pipefail
build=$1
data=$(mktemp -d)
server= game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; [ -z "$server" ] || kill -KILL "$server" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

# A display of its own, on the first free number, which the server writes once it is ready.
exec {ready}<> <(:)
Xvfb -displayfd "$ready" -screen 0 1280x1024x24 -nolisten tcp 2>"$data/server.log" &
server=$!
read -r -t 30 -u "$ready" number || fail "The virtual display did not start. $(cat "$data/server.log")"
export DISPLAY=:$number

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/zovavod" --data-dir "$data/game" --size 360x780 2>"$data/log" &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Zovavod$' >/dev/null || fail "No window came. $(cat "$data/log")"
# Into its first screens, which have saved by now.
sleep 5
[ -d "$data/game/profiles" ] || fail "The game saved nothing before the display went. $(cat "$data/log")"

touch "$data/lost"
kill -TERM "$server"
wait "$server" || true
server=
status=0
timeout 20 tail --pid="$game" -f /dev/null || fail "The game still runs 20 s after its display went. $(cat "$data/log")"
wait "$game" || status=$?
game=
[ "$status" = 0 ] || fail "The game ended with $status when its display went. $(cat "$data/log")"
[ -n "$(find "$data/game/profiles" -newer "$data/lost" -name '*.json')" ] ||
  fail "The game saved nothing as its display went. $(cat "$data/log")"
