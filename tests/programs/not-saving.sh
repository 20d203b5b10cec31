#!/usr/bin/env bash
# When the save stops taking writes during play the player is told at once; when another program holds it, once the
# hold lasts. Either way play goes on, the notice goes once saving resumes, and nothing that was played is lost.
source "$(dirname "$0")/common.sh"

mkfifo "$work/commands"
"$bin/playtest" --data "$work/data" <"$work/commands" >"$work/answers" 2>/dev/null &
exec 3>"$work/commands"
save=$work/data/preferences.db
notice='"Progress is not being saved"'

answered() {
    (($(wc -l <"$work/answers") > $1))
}

# ask COMMAND: prints the answer, once it has come.
ask() {
    local before
    before=$(wc -l <"$work/answers")
    echo "$1" >&3
    eventually "no answer to $1" answered "$before"
    tail -n 1 "$work/answers"
}

# shows YES|NO: whether the notice shows now.
shows() {
    local answer
    answer=$(ask state)
    if [[ $1 == yes ]]; then
        [[ $answer == *$notice* ]] || fail "no notice in: $answer"
    else
        [[ $answer != *$notice* ]] || fail "a notice in: $answer"
    fi
}

saved() {
    sqlite3 "$save" "SELECT value FROM preferences WHERE key = 'SaveDataProgressLevel'"
}

ask "press Accept" >/dev/null
ask "until GameScreen" >/dev/null
shows no

sqlite3 "$save" "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no rows'); END"
[[ $(ask solve) == '{"ok":true'* ]] || fail "the first level was not won"
ask "wait 0.5" >/dev/null
shows yes
ask "wait 5" >/dev/null
shows no # It is in the way of nothing for long,
ask "press RegularReward" >/dev/null
ask "until GameScreen" >/dev/null
shows yes # and comes again with the next screen.
sqlite3 "$save" "DROP TRIGGER refuse"
ask "wait 1.5" >/dev/null
shows no
[[ $(saved) == *'"Value":2'* ]] || fail "the win was not saved once saving resumed"

lock "$save"
[[ $(ask solve) == '{"ok":true'* ]] || fail "the second level was not won"
ask "wait 3" >/dev/null
shows no # It may pass yet.
ask "wait 3" >/dev/null
shows yes
exec 4>&-
ask "wait 1.5" >/dev/null
shows no
exec 3>&-
wait
[[ $(saved) == *'"Value":3'* ]] || fail "the win while another program held the save was lost"
