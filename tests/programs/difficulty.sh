#!/usr/bin/env bash
# difficulty.sh BUILD: the level builder's page gives every level its label and a win rate inside that label's band,
# and the first games of a fresh measurement still agree with those rates, level by level and label by label.
source "$(dirname "$0")/common.sh"
root=$(dirname "$0")/../..
games=20

# The first games of the page's measurement, as its seeds are fixed.
"$bin/build-levels" --jobs 4 --measure $games >"$work/measured" || fail "the plain player could not play every level"

awk -v games=$games '
    function complain(text) { print "FAILED: " text > "/dev/stderr"; failed = 1 }
    function trim(text) { gsub(/^ +| +$/, "", text); return text }
    # The chance of k or fewer wins in n games at the rate p.
    function below(k, n, p,    i, sum, ways) {
        for (i = 0; i <= k; ++i) {
            ways = i == 0 ? 1 : ways * (n - i + 1) / i
            sum += ways * p ^ i * (1 - p) ^ (n - i)
        }
        return sum
    }

    FILENAME ~ /plan.txt$/ && / teaches / { lesson[$1] = 1 }

    FILENAME ~ /level-builder.md$/ && /^\| (levels 1 to 7 and the lessons|regular|hard|very hard) \| [0-9]+% to [0-9]+% \|/ {
        split($0, cells, "|")
        band = trim(cells[2]) == "levels 1 to 7 and the lessons" ? "first" : trim(cells[2])
        split(trim(cells[3]), ends, "% to ")
        low[band] = ends[1] / 100
        high[band] = ends[2] / 100
    }
    FILENAME ~ /level-builder.md$/ && /^\| [0-9]+–[0-9]+ \|/ {
        count = split($0, cells, "|")
        first = trim(cells[2]) + 0
        for (i = 3; i < count; ++i) {
            number = first + i - 3
            split(trim(cells[i]), words, " ")
            if (number in rate)
                complain("the page gives level " number " twice")
            rate[number] = words[1] / 100
            ++given
            label[number] = words[2] == "H" ? "hard" : words[2] == "VH" ? "very hard" : "regular"
        }
    }

    FILENAME ~ /measured$/ && $1 ~ /^[0-9]+$/ {
        number = $1
        levels[++measured] = number
        named = $2 == "VeryHard" ? "very hard" : tolower($2)
        wins[number] = int($3 * games / 100 + 0.5)
        if (!(number in rate)) {
            complain("the page gives no win rate for level " number)
            next
        }
        if (label[number] != named)
            complain("the page calls level " number " " label[number] ", the game " named)
        band = number <= 7 || number in lesson ? "first" : named
        if (rate[number] < low[band] || rate[number] > high[band])
            complain("level " number ": " 100 * rate[number] "% lies outside the band of its label")

        # Far less likely than one in a thousand, from what the page says.
        if (below(wins[number], games, rate[number]) < 0.001 ||
            1 - below(wins[number] - 1, games, rate[number]) < 0.001)
            complain("level " number " was won " wins[number] " times in " games ", against " 100 * rate[number] \
                     "% on the page: measure it again")
        expected[named] += games * rate[number]
        spread[named] += games * rate[number] * (1 - rate[number])
        won[named] += wins[number]
    }

    END {
        for (band in low)
            ++bands
        if (bands != 4)
            complain("the page gives " bands + 0 " bands, not 4")
        if (measured != given)
            complain("the page gives " given + 0 " win rates for " measured " levels")
        # A shift that no one level shows, such as a change to the rules that makes every level a little harder.
        for (named in expected)
            if ((won[named] - expected[named]) ^ 2 > 16 * spread[named])
                complain("the " named " levels were won " won[named] " times, against " int(expected[named]) \
                         " from the page: measure them again")
        exit failed
    }
' "$root/tools/levels/plan.txt" "$root/docs/level-builder.md" "$work/measured" || fail "the page's win rates are out of date"
