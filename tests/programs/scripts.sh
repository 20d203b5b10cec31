#!/usr/bin/env bash
# A failed command ends a script but not standard input, and a playthrough fails when it should.
source "$(dirname "$0")/common.sh"
cd "$work"

printf '# a comment\n\nwait 1\njump\nwait 1\n' >script
status=0
"$bin/playtest" script >answers 2>/dev/null || status=$?
[[ $status == 1 && $(wc -l <answers) == 2 ]] || fail "a script gave status $status and: $(<answers)"
"$bin/playtest" <script >answers 2>/dev/null
[[ $(wc -l <answers) == 3 ]] || fail "standard input gave: $(<answers)"

for line in 'jump' '#! fails wait 1' '#! expect errors == 1' '#! expect texts has "Nothing"' '#! expect typo == null' \
    '#! expect prefs.Missing >= 0' '#! expect popups count 9 "Nothing"' '#! exepct errors == 0' \
    '#! file preferences.db This is no database, so the game logs an error.'; do
    echo "$line" >script
    if "$bin/playthrough" script 2>/dev/null; then fail "a playthrough passed with: $line"; fi
done
