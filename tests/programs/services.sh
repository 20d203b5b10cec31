#!/usr/bin/env bash
# Every setting of services.json that the documentation names starts the game, which then answers.
source "$(dirname "$0")/common.sh"

settings=(
    '"network": true' '"network": false'
    '"store": "ok"' '"store": "fails"' '"store": "deferred"' '"store": "no-account"' '"store": "init-fails"'
    '"ads": "ok"' '"ads": "no-fill"' '"ads": "display-fails"' '"ads": "late-reward"' '"ads": "init-fails"'
    '"bidding": "ok"' '"bidding": "fails"' '"bidding": "silent"'
    '"consent": "not-required"' '"consent": "required"' '"consent": "fails"'
    '"firebase": "ok"' '"firebase": "fetch-fails"' '"firebase": "unavailable"'
    '"notifications": "allowed"' '"notifications": "denied"' '"notifications": "fails"'
)
for setting in "${settings[@]}"; do
    rm -rf "$work/data"
    mkdir "$work/data"
    echo "{$setting}" >"$work/data/services.json"
    answer=$(printf 'wait 3\nstate\n' | "$bin/playtest" --data "$work/data" 2>/dev/null | tail -n 1) ||
        fail "$setting kept the game from starting"
    [[ $answer == '{"ok":true,'* ]] || fail "$setting gave: $answer"
done
