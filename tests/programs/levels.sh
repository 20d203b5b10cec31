#!/usr/bin/env bash
# levels.sh BUILD alone|game|sketches SEED SIZE: every level is won by its solution; by itself, in the whole game, or
# as the level builder first deals it, before the game has had a say.
source "$(dirname "$0")/common.sh"
mode=$2
playtest=("$bin/playtest" --seed "$3" --size "$4" --now 2027-03-01T12:00:00)
folder=$(dirname "$0")/../../assets/levels

play_alone() {
    echo solve | "${playtest[@]}" --level "$1"
}

# Dismisses whatever greets the player. The presses that find no button fail, which does no harm here.
play_in_game() {
    echo "{\"VosselGDPR\": 1, \"LevelNumber\": $((10#$(basename "$1" .json)))}" >"$work/prefs.json"
    {
        printf 'press %s\n' OpenMainScreen Close Close Play Close Close Get
        echo solve
    } | "${playtest[@]}" --prefs "$work/prefs.json"
}

if [[ $mode == sketches ]]; then
    folder=$work/sketches
    "$bin/build-levels" --jobs 1 --sketch "$folder"
fi

lost=()
for level in "$folder"/*.json; do
    if [[ $mode == game ]]; then play=play_in_game; else play=play_alone; fi
    [[ $($play "$level" 2>/dev/null | tail -n 1) == '{"ok":true}' ]] || lost+=("$(basename "$level")")
done
((${#lost[@]} == 0)) || fail "not won: ${lost[*]}"
