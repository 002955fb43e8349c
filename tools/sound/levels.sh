# Loudness targets and measures, for the render scripts and the check. All levels are dB below full scale.
export LC_ALL=C
export SOX_OPTS='--single-threaded --buffer 65536'

readonly RATE=32000  # Hz; nothing here reaches 16 kHz, and it renders faster than 44100
readonly EFFECT_LOUDNESS=-17  # of an effect's loudest 50 ms
readonly MUSIC_LOUDNESS=-22   # of a whole piece
readonly PEAK_CEILING=-2      # leaves room for the overshoot of Vorbis and of resampling

holds() { awk "BEGIN { exit !($1) }"; }

# measure FILE ROW [EFFECT...]: one row of sox's statistics, over all channels. Silence reads as -999.
measure() {
    sox "$1" -n "${@:3}" stats 2>&1 | sed -n "s/-inf/-999/g; s/^$2  *\([^ ]*\).*/\1/p"
}

peak() { measure "$1" 'Pk lev dB'; }

# Deep bass is left out of loudness, since a phone's speaker does not play it.
effect_loudness() { measure "$1" 'RMS Pk dB' highpass -1 150 pad 0.3 0.3; }
music_loudness() { measure "$1" 'RMS lev dB' highpass -1 150; }

# gain_to_target FILE LOUDNESS TARGET: the gain that reaches the target, or as near as the peak ceiling allows.
gain_to_target() {
    awk "BEGIN { wanted = $3 - ($2); room = $PEAK_CEILING - ($(peak "$1")); print (wanted < room ? wanted : room) }"
}
