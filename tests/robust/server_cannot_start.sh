#!/bin/bash
# server_cannot_start.sh DRIVE: a game whose own server cannot open its database, as on a full disk, still starts and
# plays on offline from the device's record, and its next start with the database back is online again.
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

run --account free --let offline=false
mkdir "$scratch/kept"
mv "$scratch/game"/server.db* "$scratch/kept"
mkdir "$scratch/game/server.db"  # a database that cannot be opened at all, and is no file to move aside
run --let offline=true
rmdir "$scratch/game/server.db"
mv "$scratch/kept"/* "$scratch/game"
run --let offline=false
