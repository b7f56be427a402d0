#!/bin/sh
# Plays the tour once to learn its remote calls, then once more for each call answered wrongly, from a fresh data
# folder each time. With "all", every call is answered a fault, null and a value of the wrong type in turn; otherwise
# each call gets one of the three, taken in turn, which keeps the run short.
#   remote-calls.sh WHISKORA_PLAY TOUR [all]
set -eu
play=$1
tour=$(realpath "$2")
mode=${3:-short}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%s\ncalls-answered\n' "$(cat "$tour")" >"$work/learn.play"
"$play" --data-dir "$work/learn" "$work/learn.play" >"$work/calls"
calls=$(cat "$work/calls")
[ -n "$calls" ] || { echo "the tour made no remote call" >&2; exit 1; }

failed=0
turn=0
for call in $calls; do
    if [ "$mode" = all ]; then answers="fault null wrong"; else
        answers=$(echo "fault null wrong" | cut -d' ' -f$((turn % 3 + 1)))
    fi
    turn=$((turn + 1))
    for answer in $answers; do
        echo "fault-tour $call $answer $tour" >"$work/step.play"
        if ! "$play" --data-dir "$work/$call-$answer" "$work/step.play"; then
            echo "FAILED: $call answered $answer" >&2
            failed=1
        fi
    done
done
exit $failed
