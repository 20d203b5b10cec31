#!/usr/bin/env bash
# The window is never smaller than the game can be played in: asked for less, it opens at its minimum size, and it
# tells the window manager, which then keeps the player from making it smaller.
source "$(dirname "$0")/common.sh"

start_display
"$bin/pindra" --data "$work/data" --size 150x200 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pindra$') || fail "no window opened"

is_minimum_size() {
    [[ $(xdotool getwindowgeometry "$window") == *"Geometry: 360x640"* ]]
}
eventually "the window is not 360x640: $(xdotool getwindowgeometry "$window")" is_minimum_size

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
[[ $hints == *"minimum size: 360 by 640"* ]] || fail "the window manager is not told the minimum size: $hints"

kill $game
wait $game || fail "the game did not quit normally"
