#!/usr/bin/env bash
# Two games on one whiskora-server, on loopback. They play a duel against each other to its end and must show the same
# board, each in its own colours; the server only moves on when both have shown each placement, so each game answers
# every placement with one turn-ready message. On its first turn each uses a bonus from the bag: one puts the magic
# cheese on the card it will place third (one of its first two meets the trap, and a card shows one mark), the other
# a trap on the second free cell, where the next card will go. Both boards must show the boosted card, the trap and
# the card it caught. Then a third game loses its opponent to a kill: it must hear of the flight and be able to duel
# again.
#
#     two-games.sh BIN_DIR
set -euo pipefail

bin=$1
work=$(mktemp -d)
server=
players=()
cleanup() {
    for pid in "${players[@]}" $server; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    [ -n "${TWO_GAMES_KEEP:-}" ] && cp -r "$work" "$TWO_GAMES_KEEP"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "two-games: $*" >&2
    for out in "$work"/*.out; do
        echo "--- $out" >&2
        grep -v '^\[' "$out" | tail -20 >&2 || true
    done
    exit 1
}

export WHISKORA_SIGNING_STRING=twoGamesOnOneServer
"$bin/whiskora-server" --data-dir "$work/server" --port 0 --duel-port 0 --listen 127.0.0.1 --new-accounts-at-boss 24 \
    >"$work/server.out" 2>&1 &
server=$!
for _ in $(seq 100); do
    url=$(awk '/^gateway /{print $2}' "$work/server.out")
    [ -n "$url" ] && break
    sleep 0.1
done
[ -n "$url" ] || fail "the server did not start"

# NAME SCRIPT: plays in the background; its pid lands in `players`.
play() {
    timeout 240 "$bin/whiskora-play" --server "$url" --data-dir "$work/$1" "$work/$2" >"$work/$1.out" 2>&1 &
    players+=($!)
}

# NAME BONUS...: the whole duel, with the steps that use the bonus on the player's first turn.
whole() {
    {
        printf '%s\n' 'wait-screen ConnectionScreen' 'tap "Play"' 'wait-screen MapScreen' duel watch-duel \
            'wait-screen GameScreen' 'expect-count opponentHand.UICard 5' 'wait-for "Your turn!" 60' 'tap closedBag'
        shift
        printf '%s\n' "$@"
        # The server ends the duel once both boards have shown the last placement: from then on they stand still.
        printf '%s\n' 'autoplay first 120' 'wait-duel-end 60' 'expect-placements 9' 'tree UIBoard' 'tree UIGameHud' \
            'wait-screen EndGameScreen 60'
    } >"$work/$1.play"
}
whole cheese 'tap bonusMAGICCHEESE' 'tap ownHand.UICard[2]' 'wait-for ownHand.injected'
whole trap 'tap bonusRATRACE' 'tap-cell 1' 'wait-for UIBoard.bonusRATRACE'

cat >"$work/stays.play" <<'PLAY'
wait-screen ConnectionScreen
tap "Play"
wait-screen MapScreen
duel
wait-screen GameScreen
wait-for "Your opponent has fled*" 120
tap playerLeftPopup.continueButton
duel
wait-screen GameScreen
expect-count ownHand.UICard 5
PLAY

cat >"$work/flees.play" <<'PLAY'
wait-screen ConnectionScreen
tap "Play"
wait-screen MapScreen
duel
wait-screen GameScreen
PLAY
echo "shot $work/flees-board.png" >>"$work/flees.play"
echo "wait 200" >>"$work/flees.play"

# The board as a game's tree showed it at the end.
section() {
    awk '/^root\._viewsContainer\.GameScreen\.UIBoard$/ {on = 1; next}
         on == 1 && /^UIBoard/ {on = 2; next}
         on == 2 && /^[^ ]/ {on = 0}
         on == 2' "$1"
}
# Each line of a board cell: its place, its trap, and its card's picture, values and bonus mark, with the colours of
# the local player (green) and of the opponent (pink) named as such.
board() {
    section "$1" |
        grep -E '^ +([0-2]_[0-2]:|Image .*\[(back|rat|injected|trapped|bonusRATRACE)|"[0-9]+")' |
        sed -E 's/ [0-9]+,[0-9]+ [0-9]+x[0-9]+//' | sed "$2"
}

play ann cheese.play
play bob trap.play
wait "${players[0]}" || fail "ann's duel did not run to its end"
wait "${players[1]}" || fail "bob's duel did not run to its end"
players=()
grep -q 'rat' "$work/ann.out" || fail "no board was seen"
ours='s/Green/OWN/; s/Pink/OTHER/'
theirs='s/Pink/OWN/; s/Green/OTHER/'
# Cells come in the order they were filled, so each game's list is sorted by cell before the two are compared.
sorted() { board "$1" "$2" | awk '/_[0-2]:/ {cell = $1} {print cell "\t" $0}' | sort -s -k1,1; }
diff <(sorted "$work/ann.out" "$ours") <(sorted "$work/bob.out" "$theirs") >"$work/boards.diff" ||
    fail "the two games show different boards: $(cat "$work/boards.diff")"
[ "$(board "$work/ann.out" "$ours" | grep -cE '\[rat[0-9]+\]')" -eq 9 ] || fail "the board was not full at the end"
for game in ann bob; do
    # The faded copy of a dragged card is a picture of its own, without a texture's name.
    ! section "$work/$game.out" | grep -qE '^ +Image [^[]* alpha=0\.[0-9]+$' ||
        fail "a faded copy stays on $game's board"
done
for mark in injected bonusRATRACE trapped; do
    board "$work/ann.out" "$ours" | grep -q "\[$mark\]" || fail "no $mark card on the board"
done

play cat stays.play
play dan flees.play
for _ in $(seq 600); do
    [ -e "$work/flees-board.png" ] && break
    kill -0 "${players[1]}" 2>/dev/null || fail "dan stopped before the board"
    sleep 0.1
done
[ -e "$work/flees-board.png" ] || fail "dan never saw the board"
kill -TERM "${players[1]}"
wait "${players[0]}" || fail "cat was not told of the flight, or could not duel again"
echo "two-games: both boards alike; a fled opponent is announced and the next duel starts"
