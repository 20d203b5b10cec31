#!/usr/bin/env bash
# How playtest takes commands and answers them: a failed command ends a script but not standard input, answers come
# at once, and the clock keeps local time. A playthrough fails when it should.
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

# Each answer comes at once, while the input is still open, and standard output holds nothing but answers.
mkfifo commands
"$bin/playtest" <commands >answers 2>log &
exec 4>commands
answered() { (($(wc -l <answers) >= $1)); }
count=0
for line in 'wait 1' 'press Accept' 'until GameScreen' 'state'; do
    echo "$line" >&4
    count=$((count + 1))
    eventually "no answer to $line" answered $count
    [[ $(sed -n ${count}p answers) == '{"ok":true'* ]] || fail "$line was answered: $(<answers)"
done
exec 4>&-
wait $!
[[ $(wc -l <answers) == "$count" && -s log ]] || fail "the answers or the log went astray: $(<answers)"

# The wall clock starts at --now in local time, moves with the frames and either way with clock, and reminders are
# written in local time too.
printf 'clock 0\nclock -90000\nwait 10\nclock 0\npress Accept\nuntil GameScreen\nfocus off\n' >script
TZ=America/New_York "$bin/playtest" --data data --now 2027-03-01T12:00:00 script >answers 2>/dev/null
times=$(grep -o '"now":"[^"]*' answers | cut -c8-26 | tr '\n' ' ')
[[ $times == '2027-03-01T12:00:00 2027-02-28T11:00:00 2027-02-28T11:00:10 ' ]] || fail "the clock read: $times"
grep -Eq '"time": *"2027-0[23]-[0-9]{2}T18:40:00"' data/notifications.json ||
    fail "reminders are not in local time: $(<data/notifications.json)"
