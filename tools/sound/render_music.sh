#!/bin/bash
# Renders a piece in ABC notation (see docs/art/sound.md): render_music.sh PIECE.abc SOUNDFONT OUT.ogg
set -euo pipefail
source "$(dirname "$0")/levels.sh"

piece=$1
soundfont=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# abc2midi succeeds even when a bar has the wrong length, so its report is read too.
write_midi() {
    local report
    report=$(abc2midi "$piece" -o "$work/piece.mid")
    if grep -E 'Error|Warning' <<<"$report" | sed "s|^|$piece: |" >&2; then
        exit 1
    fi
}

# Cuts at the last bar line and lays what still rings over the first bar, so that the loop has no seam.
fold_into_loop() {
    local beats=$1 tempo samples
    tempo=$(sed -n 's/^Q:.*=//p' "$piece")
    samples=$((beats * 60 * RATE / tempo))
    sox -V1 "$work/raw.wav" "$work/tail.sox" trim "${samples}s"
    sox -V1 -m -v 1 "$work/raw.wav" -v 1 "$work/tail.sox" "$work/mix.sox" trim 0 "${samples}s"
}

trim_ending() {
    sox -V1 "$work/raw.wav" "$work/mix.sox" reverse silence 1 0.01 -66d fade h 0.2 reverse
}

write_midi
fluidsynth -niq -r $RATE -g 0.4 -C 0 -O float -z 4096 -o synth.dynamic-sample-loading=1 -o synth.default-soundfont= \
    -F "$work/raw.wav" "$soundfont" "$work/piece.mid"
loop_beats=$(sed -n 's/^% loop \([0-9]*\) beats$/\1/p' "$piece")
if [[ -n $loop_beats ]]; then
    fold_into_loop "$loop_beats"
else
    trim_ending
fi
gain=$(gain_to_target "$work/mix.sox" "$(music_loudness "$work/mix.sox")" $MUSIC_LOUDNESS)
sox -R -V1 "$work/mix.sox" -C 2 "$out" gain "$gain"
