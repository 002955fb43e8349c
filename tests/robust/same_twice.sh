#!/bin/bash
# same_twice.sh DRIVE ACCOUNT SEED TAPS: the same seed and script give the same game, to the byte of every save.
set -uo pipefail
drive=$1 account=$2 seed=$3 taps=$4
script=$(dirname "$0")/same_twice.drive
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for game in first second; do
    mkdir "$scratch/$game"
    echo 0123456789abcdef0123456789abcdef > "$scratch/$game/device_id"
    if ! "$drive" --account "$account" --seed "$seed" --let taps="$taps" --data-dir "$scratch/$game" "$script" \
        > "$scratch/$game.out"; then
        cat "$scratch/$game.out"
        exit 1
    fi
done

failures=0
if ! diff "$scratch/first.out" "$scratch/second.out"; then
    echo "The two games printed different things"
    failures=1
fi
for file in "$scratch"/first/*; do
    name=$(basename "$file")
    [[ $name == lock ]] && continue
    if ! cmp -s "$file" "$scratch/second/$name"; then
        echo "The two games left different $name"
        failures=1
    fi
done
[[ $(ls "$scratch/first") == $(ls "$scratch/second") ]] || { echo "The two games left different files"; failures=1; }
exit $failures
