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
levels=$(dirname "$0")/refused-levels
for program in "$bin/pindra" "$bin/playtest"; do
    refuses "tutorial.text: expected a term of text/en.json" "$program" --data "$work/data" --level "$levels/unknown-tutorial.json"
    refuses "ropes[0][1]: expected a hole with a screw" "$program" --data "$work/data" --level "$levels/rope-to-a-pin.json"
done
refuses "nowhere" "$bin/playtest" --prefs "$work/nowhere"
refuses "nowhere" "$bin/playtest" "$work/nowhere"
