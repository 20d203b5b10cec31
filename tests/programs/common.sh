# Sourced by the tests of the built programs, which get the build folder as their argument.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'exec 4>&-; kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: repeats the command for up to a minute, until it succeeds.
eventually() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.2
    done
}

# An X server of the test's own, on any free display.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$work/display" 2>/dev/null &
    eventually "Xvfb did not start" test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}

# lock DATABASE: another program holds the database for writing, until descriptor 4 is closed.
lock() {
    exec 4> >(exec sqlite3 "$1" >"$work/lock" 2>&1)
    echo "BEGIN IMMEDIATE; SELECT 'held';" >&4
    eventually "another program did not get the lock" grep -q held "$work/lock"
}
