#!/bin/bash
# Checks that every sound is rendered, unclipped and about as loud as the rest: check_levels.sh ASSETS BUILD
set -uo pipefail
source "$(dirname "$0")/levels.sh"

readonly CLIPPING=-0.5
readonly EFFECT_SPREAD=5  # dB under the target; the effects that are heard all the time are softer on purpose
readonly MUSIC_SPREAD=2.5
readonly SHORTEST_LOOP=45  # seconds

assets=$1
build=$2
status=0

fail() {
    echo "FAIL: $*"
    status=1
}

# check FILE MEASURE TARGET SPREAD. A silent file is far below any target.
check() {
    local file=$1 loudness top
    [[ -s $file ]] || { fail "$file is missing"; return; }
    loudness=$($2 "$file")
    top=$(peak "$file")
    echo "${file##*/}: loudness $loudness, peak $top"
    holds "$top < $CLIPPING" || fail "$file clips"
    holds "$loudness >= $3 - $4 && $loudness <= $3 + 1" || fail "$file is at $loudness dB, far from $3 dB"
}

for recipe in "$assets"/sound/*.recipe; do
    check "$build/sound/$(basename "$recipe" .recipe).wav" effect_loudness $EFFECT_LOUDNESS $EFFECT_SPREAD
done
for piece in "$assets"/music/*.abc; do
    file=$build/music/$(basename "$piece" .abc).ogg
    check "$file" music_loudness $MUSIC_LOUDNESS $MUSIC_SPREAD
    if grep -q '^% loop' "$piece"; then
        holds "$(sox --i -D "$file") >= $SHORTEST_LOOP" || fail "$file loops too soon"
    fi
done
exit $status
