#!/usr/bin/env bash
# Whatever keeps a program from starting gives one clear line and status 2.
source "$(dirname "$0")/common.sh"

# refuses TEXT COMMAND...
refuses() {
    local text=$1 status=0 message
    shift
    message=$(timeout 60 "$@" 2>&1 </dev/null) || status=$?
    [[ $status == 2 && $message == *"$text"* && $message != *$'\n'* ]] || fail "$* gave status $status and: $message"
}

refuses "no display" env -u DISPLAY "$bin/pindra" --data "$work/data"
start_display
refuses "OpenGL ES 3" env __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere "$bin/pindra" --data "$work/data"

mkdir "$work/misspelt"
echo '{"ads": "sometimes"}' >"$work/misspelt/services.json"
(echo state && exec sleep 600) > >(exec "$bin/playtest" --data "$work/held" >"$work/answers" 2>/dev/null) &
eventually "the first copy did not start" test -s "$work/answers"

for program in "$bin/pindra" "$bin/playtest"; do
    "$program" --help | grep -- --level >/dev/null || fail "$program has no help"
    refuses "--colour" "$program" --colour red
    refuses "--scene" "$program" --scene puzzle # Only the development build knows it.
    refuses "WxH" "$program" --size 540
    refuses "nowhere" "$program" --data "$work/data" --assets "$work/nowhere"
    refuses "services.json" "$program" --data "$work/misspelt"
    refuses "cannot write" "$program" --data /proc # Not even root can.
    refuses "another copy" "$program" --data "$work/held"
done
refuses "--seed" "$bin/pindra" --seed 3

# A save that cannot be opened is left where it is, and one that opens but takes no writes is refused as well. Root
# may open any file, so there the player's own read-only save is tried as nobody.
mkdir -p "$work/folder/preferences.db" "$work/link" "$work/refusing" "$work/read-only" "$work/locked"
ln -s "$work/nowhere/preferences.db" "$work/link/preferences.db"
for save in refusing read-only locked; do
    printf 'wait 1\n' | "$bin/playtest" --data "$work/$save" >/dev/null 2>&1
done
sqlite3 "$work/refusing/preferences.db" \
    "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no rows here'); END"
chmod a-w "$work/read-only/preferences.db"
as_player=()
if ((EUID == 0)); then
    chmod a+x "$work"
    chown -R nobody "$work/read-only"
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
lock "$work/locked/preferences.db"
for program in "$bin/pindra" "$bin/playtest"; do
    refuses "it cannot be opened (it is a folder), and is left as it is" "$program" --data "$work/folder"
    refuses "a link to something that is not there" "$program" --data "$work/link"
    refuses "no rows here" "$program" --data "$work/refusing"
    refuses "Permission denied" "${as_player[@]}" "$program" --data "$work/read-only"
    refuses "database is locked" "$program" --data "$work/locked"
done
exec 4>&-
[[ -d $work/folder/preferences.db && -L $work/link/preferences.db ]] || fail "a save that cannot be opened was moved"
[[ -z $(find "$work" -name '*.unreadable*') ]] || fail "a save that cannot be opened was taken for a damaged one"

# A lock that another program holds for a moment is waited for.
lock "$work/locked/preferences.db"
(sleep 1 && echo "COMMIT;" >&4) &
answer=$(echo state | "$bin/playtest" --data "$work/locked" 2>/dev/null) || fail "a lock for a moment stopped the start"
[[ $answer == '{"ok":true,'* ]] || fail "a lock for a moment gave: $answer"
exec 4>&-

# Assets in which no level loads would leave the game waiting on its loading screen for good.
for assets in no-levels missing-levels; do
    mkdir "$work/$assets"
    cp -r "$(dirname "$0")/../../assets/"{config,levels,locations,text} "$work/$assets"
done
rm -r "$work/no-levels/levels"
sed -i 's|"levels/|"levels/missing-|' "$work/missing-levels/config/levels.json"
for program in "$bin/pindra" "$bin/playtest"; do
    refuses "levels.json: defaultSetup.LevelsSetup.levels: expected a level that loads" \
        "$program" --data "$work/data" --assets "$work/no-levels"
    refuses "levels/missing-001.json: the file is missing" "$program" --data "$work/data" --assets "$work/missing-levels"
done
levels=$(dirname "$0")/refused-levels
for program in "$bin/pindra" "$bin/playtest"; do
    refuses "tutorial.text: expected a term of text/en.json" "$program" --data "$work/data" --level "$levels/unknown-tutorial.json"
    refuses "ropes[0][1]: expected a hole with a screw" "$program" --data "$work/data" --level "$levels/rope-to-a-pin.json"
done
refuses "nowhere" "$bin/playtest" --prefs "$work/nowhere"
refuses "nowhere" "$bin/playtest" "$work/nowhere"
