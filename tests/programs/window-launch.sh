#!/usr/bin/env bash
# After an install, the window shows at once in the launch colour, before anything that needs a shader, then the launch
# screen, and the boot picture follows while frames go on being shown.
source "$(dirname "$0")/common.sh"
width=360 height=640

start_display
mkdir "$work/shaders"
MESA_SHADER_CACHE_DIR=$work/shaders PINDRA_FIRST_FRAME=$work/frame PINDRA_FRAME_SHOTS=$work \
    LD_PRELOAD=$bin/tools/libfirst-frame.so "$bin/pindra" --data "$work/data" --size ${width}x$height 2>/dev/null &
game=$!
eventually "the window showed no frames after its first" test -s "$work/frame.early"
kill $game
wait $game || fail "the game did not quit normally"

# colours NAME: the colours of a saved frame, one "R G B" a line, each once.
colours() {
    local header
    header=$(printf 'P6\n%d %d\n255\n' $width $height | wc -c)
    od -An -v -tu1 -w3 -j "$header" "$work/$1.ppm" | sort -u
}

first=$(colours first)
# The middle of the sky, (79, 182, 250) to (122, 104, 232), whichever way the driver rounds it.
awk 'NF != 3 || $1 < 100 || $1 > 101 || $2 != 143 || $3 != 241 { exit 1 }' <<<"$first" && (($(wc -l <<<"$first") == 1)) ||
    fail "the first frame is not the launch colour alone: $(head -3 <<<"$first")"
(($(colours picture | wc -l) > 100)) || fail "the launch screen did not follow"
[[ -s $work/frame.next ]] && (($(colours next | wc -l) > 100)) || fail "the boot picture did not follow the launch screen"
(($(colours early | wc -l) > 100)) || fail "the game showed no picture after its first seconds"
read -r _ shown <"$work/frame.early"
((shown >= 10)) || fail "only $shown frames in the 2 s after the first"
