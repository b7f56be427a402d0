#!/bin/sh
# Kills the game at random moments of a played sequence, each time on the same saves, and after each kill checks
# that the server still holds all that it had confirmed, and that the game, started again, shows what the server
# holds.
#   kills.sh WHISKORA_PLAY KILLS [SEED]
set -eu
play=$1
kills=$2
seed=${3:-1}
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
journal=$work/confirmed

cat >"$work/check.play" <<END
expect-journal $journal
journal-commits $journal
try-tour $here/kill-login.play
expect-agreement
END
cat >"$work/kill.play" <<END
account boss=6 credit1=5000 credit2=500 tokens=1
journal-commits $journal
try-tour $here/kill-play.play
END

# The moments, in tenths of a second: a random one up to six seconds, the length of the sequence.
moments=$(awk -v n="$kills" -v seed="$seed" 'BEGIN { srand(seed); for (i = 0; i < n; i++) printf "%.1f ", 0.1 + rand() * 6 }')
failed=0
kill=0
for moment in $moments; do
    kill=$((kill + 1))
    status=0
    # In the foreground, timeout waits until the killed game has ended and let go of its data folder; otherwise the
    # kill takes timeout down with it, and a game whose exit is slow can still hold the folder when the check starts.
    timeout --foreground -s KILL "$moment" "$play" --data-dir "$data" "$work/kill.play" >"$work/kill.out" 2>&1 || status=$?
    [ "$status" = 137 ] && what="killed at $moment s" || what="ended before $moment s with $status"
    if "$play" --data-dir "$data" "$work/check.play" >"$work/check.out" 2>&1; then
        echo "kill $kill: $what; $(sed -n 1p "$work/check.out")"
    else
        echo "kill $kill: $what; FAILED:" >&2
        cat "$work/check.out" >&2
        failed=1
    fi
done
exit $failed
