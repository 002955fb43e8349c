#!/bin/bash
# server_cannot_start.sh DRIVE: a game whose own server cannot open its database, as on a full disk, still starts and
# plays on offline from the device's record. The game tries its server again while it plays, and is online again once
# the database is back, as it is at its next start.
set -uo pipefail
drive=$1
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run() {
    if ! "$drive" --seed 1 --data-dir "$scratch/game" "$@" "$here/server_cannot_start.drive" > "$scratch/out"; then
        cat "$scratch/out"
        exit 1
    fi
}

spoil_database() {
    mkdir "$scratch/kept"
    mv "$scratch/game"/server.db* "$scratch/kept"
    mkdir "$scratch/game/server.db"  # a database that cannot be opened at all, and is no file to move aside
}

mend_database() {
    rmdir "$scratch/game/server.db"
    mv "$scratch/kept"/* "$scratch/game"
    rmdir "$scratch/kept"
}

run --account free --let offline=false
spoil_database
run --let offline=true
mend_database
run --let offline=false

# Mended while the game plays: the driver takes its lines one by one, and says when it is on the menu, offline.
spoil_database
mkfifo "$scratch/lines"
trap '' PIPE  # a driver that stopped early is reported below, with what it printed
"$drive" --seed 1 --data-dir "$scratch/game" < "$scratch/lines" > "$scratch/out" 2>&1 &
player=$!
exec 3> "$scratch/lines"
printf '%s\n' 'until scene "_MainMenu"' 'wait 3' 'expect PlayerInfo.onOffline == true' \
    'expect "Panel - Offline/Object.active" == true' 'get PlayerInfo.onOffline' >&3
for _ in $(seq 600); do
    grep -q 'PlayerInfo.onOffline = true' "$scratch/out" || ! kill -0 $player 2> /dev/null && break
    sleep 0.1
done
mend_database
# At the game's next check, 30 s after the first, and the shop button's own.
printf '%s\n' 'tap "OK"' 'wait 31' 'expect PlayerInfo.onOffline == false' \
    'expect "Panel - Offline/Object.active" == false' 'expect MainMenuManager.buttonAPI[0].onOffline == false' \
    'tap "Button - Mailbox"' 'until text "WELCOME TO THE MARCH"' >&3
exec 3>&-
if ! wait $player; then
    cat "$scratch/out"
    exit 1
fi
