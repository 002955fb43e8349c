#!/bin/bash
# kills.sh DRIVE ACCOUNT SEED KILLS: kills the game with SIGKILL at random moments while the player earns and spends.
# Each next start must reach the menu, set no file aside, and find the record as it stood at most a moment before
# the kill: the change being written may be lost, but nothing older.
set -uo pipefail
drive=$1 account=$2 seed=$3 kills=$4
here=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
game=
trap '[[ -n $game ]] && kill -KILL $game 2> /dev/null; rm -rf "$scratch"' EXIT
data=$scratch/data
RANDOM=$seed
# The record is written a tenth of a second after a change, and the log beats every tenth, both in game time.
lost_at_most=0.3
start=1767268800  # noon UTC on 1 January 2026

# "TIME RECORD" for each change of the record that the log noted, then "END TIME" for the log's last line.
journal_of() {
    awk '$2 == "Journal" && $3 != "beat" { $2 = ""; t = $1; $1 = ""; sub(/^  /, ""); print t, $0 }
         { last = $1 } END { print "END", last }' "$1"
}

fail() {
    echo "After kill $kill of $kills (seed $seed): $1"
    tail -n 5 "$scratch/check.out" "$scratch/played.log"
    trap - EXIT
    [[ -n $game ]] && kill -KILL $game 2> /dev/null
    echo "The data and the logs are kept in $scratch"
    exit 1
}

"$drive" --account "$account" --seed "$seed" --now $start --data-dir "$data" --log "$scratch/check.log" \
    "$here/after_kill.drive" > "$scratch/check.out" || { cat "$scratch/check.out"; exit 1; }
known=$(journal_of "$scratch/check.log" | head -n 1 | cut -d ' ' -f 2-)

for kill in $(seq 1 "$kills"); do
    now=$((start + kill * 600))
    "$drive" --seed $((seed * 1000 + kill)) --now $now --data-dir "$data" --let taps=100000 \
        --log "$scratch/played.log" "$here/earn_and_spend.drive" > "$scratch/played.out" 2>&1 &
    game=$!
    sleep "$((RANDOM % 3)).$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL $game 2> /dev/null
    wait $game 2> /dev/null
    # 137 for the kill. Anything else is the game's own failure, before it.
    status=$?
    game=
    [[ $status == 137 ]] || { cat "$scratch/played.out"; fail "the game stopped by itself, with $status"; }

    journal_of "$scratch/played.log" > "$scratch/journal"
    end=$(awk '$1 == "END" { print $2 + 0 }' "$scratch/journal")
    # At the moment of the kill, so that the clock adds no energy.
    "$drive" --offline --seed $((seed * 1000 + kill)) --now $((now + ${end%.*})) --data-dir "$data" \
        --log "$scratch/check.log" "$here/after_kill.drive" > "$scratch/check.out" 2>&1 ||
        fail "the next start failed"
    aside=$(find "$data" -name '*.unreadable*')
    [[ -z $aside ]] || fail "it set aside $aside"

    found=$(journal_of "$scratch/check.log" | head -n 1 | cut -d ' ' -f 2-)
    # The record before the moment of loss, and every one since.
    candidates=$(awk -v end="$end" -v window=$lost_at_most -v known="$known" '
        $1 == "END" { next }
        { time = $1; $1 = ""; sub(/^ /, "") }
        time + window < end { known = $0; next }
        { print }
        END { print known }' "$scratch/journal")
    # The start may add energy for the time that passed, but never take any.
    awk -v found="$found" '
        function energy(line) { return substr(line, match(line, / energy [0-9-]+$/) + 8) + 0 }
        function rest(line) { return substr(line, 1, match(line, / energy [0-9-]+$/)) }
        rest($0) == rest(found) && energy($0) <= energy(found) { good = 1 }
        END { exit !good }' <<< "$candidates" || fail "the record is not one it had a moment before the kill:
found     $found
expected  one of
$candidates"
    known=$found
done
echo "$kills kills, each followed by a good start"
