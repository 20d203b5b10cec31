#!/usr/bin/env bash
# difficulty.sh BUILD: the level builder's page gives every level its label and a win rate inside that label's band,
# and a measurement made now gives every level the page's rate. The plain player's games have fixed seeds, and a
# restart between them leaves nothing behind but the run's random stream, so the measurement comes out the same every
# time: any difference means the rules or a level changed since the page was written.
source "$(dirname "$0")/common.sh"
root=$(dirname "$0")/../..
games=100

"$bin/build-levels" --jobs 8 --measure $games >"$work/measured" || fail "the plain player could not play every level"

awk '
    function complain(text) { print "FAILED: " text > "/dev/stderr"; failed = 1 }
    function trim(text) { gsub(/^ +| +$/, "", text); return text }

    FILENAME ~ /plan.txt$/ && / teaches / { lesson[$1] = 1 }

    FILENAME ~ /level-builder.md$/ && /^\| (levels 1 to 7 and the lessons|regular|hard|very hard) \| [0-9]+% to [0-9]+% \|/ {
        split($0, cells, "|")
        band = trim(cells[2]) == "levels 1 to 7 and the lessons" ? "first" : trim(cells[2])
        split(trim(cells[3]), ends, "% to ")
        low[band] = ends[1] + 0
        high[band] = ends[2] + 0
    }
    FILENAME ~ /level-builder.md$/ && /^\| [0-9]+–[0-9]+ \|/ {
        count = split($0, cells, "|")
        first = trim(cells[2]) + 0
        for (i = 3; i < count; ++i) {
            number = first + i - 3
            split(trim(cells[i]), words, " ")
            if (number in rate)
                complain("the page gives level " number " twice")
            rate[number] = words[1] + 0
            ++given
            label[number] = words[2] == "H" ? "hard" : words[2] == "VH" ? "very hard" : "regular"
        }
    }

    FILENAME ~ /measured$/ && $1 ~ /^[0-9]+$/ {
        number = $1
        ++measured
        named = $2 == "VeryHard" ? "very hard" : tolower($2)
        won = $3 + 0
        if (!(number in rate)) {
            complain("the page gives no win rate for level " number)
            next
        }
        if (label[number] != named)
            complain("the page calls level " number " " label[number] ", the game " named)
        band = number <= 7 || number in lesson ? "first" : named
        if (rate[number] < low[band] || rate[number] > high[band])
            complain("level " number ": " rate[number] "% lies outside the band of its label")
        if (won != rate[number])
            complain("level " number " was won " won "% of the time, against " rate[number] "% on the page")
    }

    END {
        for (band in low)
            ++bands
        if (bands != 4)
            complain("the page gives " bands + 0 " bands, not 4")
        if (measured != given)
            complain("the page gives " given + 0 " win rates for " measured " levels")
        exit failed
    }
' "$root/tools/levels/plan.txt" "$root/docs/level-builder.md" "$work/measured" ||
    fail "the page's win rates are out of date: measure every level anew with build-levels --measure $games"

