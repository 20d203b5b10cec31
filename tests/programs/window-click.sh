#!/usr/bin/env bash
# A real click in the real window accepts the privacy policy, also when the window is wider than the game.
source "$(dirname "$0")/common.sh"
size=900x800

answer=$(printf 'until Accept\nwait 1\npress Accept\n' | "$bin/playtest" --size $size 2>/dev/null | tail -1)
[[ $answer =~ \"at\":\[([0-9]+),([0-9]+)\] ]] || fail "playtest found no Accept button: $answer"
x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}

start_display
"$bin/pindra" --data "$work/data" --size $size &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pindra$') || fail "no window opened"

# The game holds its folder, so look at a copy.
is_accepted() {
    rm -rf "$work/copy"
    cp -r "$work/data" "$work/copy" 2>/dev/null
    [[ $("$bin/playtest" --data "$work/copy" <<<state 2>/dev/null) == *'"VosselGDPR":1'* ]]
}

click_and_look() {
    xdotool mousemove --window "$window" "$x" "$y" click 1
    is_accepted
}

sleep 1
if is_accepted; then fail "accepted without a click"; fi
eventually "the click did not press Accept" click_and_look

kill $game
wait $game || fail "the game did not quit normally"
