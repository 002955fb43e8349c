#!/bin/bash
# The game and the driver must refuse what is wrong, and say why.
build=$1
playground=$(dirname "$0")/../journeys/driver/playground.yaml
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

refuses() {
    local reason=$1 output
    shift
    if output=$("$@" 2>&1) || [[ $output != *"$reason"* ]]; then
        echo "Expected a failure with \"$reason\" from: $*"$'\n'"$output"
        failures=$((failures + 1))
    fi
}

game() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$build/wildmarch" --offline "$@"; }
drive() { printf '%s\n' "$@" | "$build/wildmarch-drive" --offline --scene "$playground"; }

refuses --bogus game --bogus
refuses 540x960 game --size big
refuses /proc/wildmarch game --data-dir /proc/wildmarch
refuses display game --data-dir "$scratch"

refuses "covered by" drive 'tap "Buried"'
refuses "cannot tap" drive 'tap "Note"'
refuses "still not so after 2 s" drive 'until text "Here it is" 2'
refuses 'it is "0"' drive 'expect Volume/Slider.value > 0'
refuses 'no field "valeu"' drive 'get Slider.valeu'
refuses 'no command "jump"' drive 'jump'
refuses "FAILED at line 3" drive 'restart' 'crash' 'expect pref.missing 1'
refuses "0 autoplays ended won" drive 'tally won >= 1'
refuses "FAILED at line 2: within-median" drive 'within-median 0.5 2 a 10 11 b 12 c 23' 'within-median 0.5 2 a 10 b 12 c 40'

exit $failures
