#!/bin/sh
# Plays the duel tour once for each moment of a duel, with the link cut at that moment, from a fresh data folder each
# time.
#   duel-links.sh WHISKORA_PLAY TOUR
set -eu
play=$1
tour=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for moment in login room deck ready card turn; do
    echo "cut-tour $moment $tour" >"$work/step.play"
    if ! "$play" --data-dir "$work/$moment" "$work/step.play"; then
        echo "FAILED: the link cut at $moment" >&2
        failed=1
    fi
done
exit $failed
