#!/bin/bash
# Renders an effect recipe (see docs/art/sound.md): render_effect.sh RECIPE OUT.wav
set -euo pipefail
source "$(dirname "$0")/levels.sh"

recipe=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chains=()
softer=0

# seconds NAME MILLISECONDS: sets the variable to that time as sox reads it.
seconds() { printf -v "$1" '%d.%03d' $(($2 / 1000)) $(($2 % 1000)); }

# envelope SHAPE MILLISECONDS: sets `fades` to the sox effects that give a note this shape.
envelope() {
    local length=$2 attack release
    case $1 in
        hit) attack=2 release=$((length - 3)) ;;
        hold) attack=12 release=$((length / 3)) ;;
        swell) attack=$((length * 2 / 5)) release=$((length / 2)) ;;
        rise) attack=$((length * 4 / 5)) release=$((length / 6)) ;;
        *) echo "$recipe: unknown shape '$1'" >&2; exit 1 ;;
    esac
    seconds attack $attack
    seconds release $release
    fades="fade t $attack -0 $release"
    # Two straight fades make the curved decay of something struck.
    [[ $1 != hit ]] || fades+=" $fades"
}

# add_layer START[+STEP] LENGTH GAIN SHAPE WAVE PITCH[,PITCH...] [EFFECT...]
add_layer() {
    local start=${1%+*} step=0 gain=$3 wave=$5 length delay pitch
    [[ $1 != *+* ]] || step=${1#*+}
    seconds length "$2"
    envelope "$4" "$2"
    for pitch in ${6//,/ }; do
        seconds delay "$start"
        ((${#chains[@]} == 0)) || chains+=(: newfile :)
        # The first gain is headroom for resonant filters and for the mix.
        chains+=(synth "$length" "$wave" ${pitch#-} gain -20 "${@:7}" $fades gain "$gain" pad "$delay" 0.06)
        start=$((start + step))
    done
}

while read -ra words; do
    case ${words[0]:-#} in
        \#*) ;;
        softer) softer=${words[1]} ;;
        *) add_layer "${words[@]}" ;;
    esac
done <"$recipe"

# One sox writes all the notes, each to a numbered file: starting it costs more than a note does.
sox -R -V1 -r $RATE -c 1 -n "$work/note.sox" "${chains[@]}"
mix=$work/mix.sox
notes=("$work"/note*.sox)
((${#notes[@]} == 1)) || notes=(--combine mix "${notes[@]}")
sox -R -V1 "${notes[@]}" "$mix" highpass 40 lowpass 9000 reverb 15 60 30 0 fade h 0 -0 0.05
gain=$(gain_to_target "$mix" "$(effect_loudness "$mix")" "$EFFECT_LOUDNESS - $softer")
sox -R -V1 "$mix" -b 16 "$out" gain "$gain"
