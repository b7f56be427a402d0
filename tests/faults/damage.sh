#!/bin/sh
# Truncates and corrupts, one at a time, each file that a played round leaves in the data folder and each file of the
# baked content, starts the game on it, and checks that it neither crashes nor trips a sanitizer, and comes to a
# usable screen. With "all", every file is damaged each way; otherwise every seventh file, one way in turn, and the
# files that once stalled or broke the start.
#   damage.sh WHISKORA_PLAY SHARE_FOLDER [all]
set -eu
play=$(realpath "$1")
share=$(realpath "$2")
mode=${3:-short}
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=exitcode=86 UBSAN_OPTIONS=exitcode=86:print_stacktrace=1

# The game finds its content beside its program, so a copy of the content gets a link to the program.
mkdir -p "$work/game/bin" "$work/game/share"
ln "$play" "$work/game/bin/whiskora-play" 2>/dev/null || cp "$play" "$work/game/bin/whiskora-play"
cp -r "$share" "$work/game/share/whiskora"
game=$work/game/bin/whiskora-play

"$game" --data-dir "$work/saves" "$here/tour.play" >/dev/null 2>&1
rm -f "$work/saves/play-clock"

damage() { # FILE WAY
    size=$(stat -c %s "$1")
    case $2 in
    empty) : >"$1" ;;
    half) truncate -s $((size / 2)) "$1" ;;
    garbled) # 64 bytes of noise in the middle, or over the whole of a smaller file
        head -c 64 /dev/urandom | dd of="$1" bs=1 seek=$((size > 64 ? size / 2 - 32 : 0)) conv=notrunc 2>/dev/null ;;
    esac
}

failed=0
turn=0
check() { # LABEL DATA_FOLDER
    status=0
    (cd "$here" && "$game" --data-dir "$2" "$here/damage-check.play") >"$work/out" 2>&1 || status=$?
    if [ $status -ge 86 ] || grep -qE "Sanitizer|runtime error|the game crashed|the game threw" "$work/out"; then
        echo "FAILED: $1: it crashed ($status)" >&2
        cat "$work/out" >&2
        failed=1
    elif grep -qE "^whiskora: " "$work/out" && grep -qE "^usable" "$work/out"; then
        # The game cannot go on, and says why in a dialog.
        echo "$1: $(grep -E '^whiskora: ' "$work/out" | head -1)"
    elif ! grep -qE "^usable" "$work/out" || grep -qE "^ *failed at" "$work/out"; then
        echo "FAILED: $1: no usable screen" >&2
        cat "$work/out" >&2
        failed=1
    else
        said=$(grep -E "damaged|cannot|Cannot|set aside|missing|bad content" "$work/out" | head -1 || true)
        echo "$1: $(grep -E '^usable' "$work/out" | tail -1)${said:+; said: $said}"
    fi
}

ways() {
    if [ "$mode" = all ]; then echo "empty half garbled"; else
        echo "empty half garbled" | cut -d' ' -f$((turn % 3 + 1))
    fi
}

once_broken="./xml/Cards.bin ./xml/UIBuilder.xml ./textures/HD/rats/rats1.atf ./textures/HD/animations_xml.bin"
picked() { [ "$mode" = all ] || [ $((turn % 7)) = 0 ] || echo "$once_broken" | grep -qw -- "$1"; }

for file in $(cd "$work/saves" && find . -type f ! -name lock ! -empty | sort); do
    for way in $(ways); do
        rm -rf "$work/damaged" && cp -r "$work/saves" "$work/damaged"
        damage "$work/damaged/$file" "$way"
        check "save $file $way" "$work/damaged"
    done
    turn=$((turn + 1))
done

for file in $(cd "$share" && find . -type f | sort); do
    turn=$((turn + 1))
    picked "$file" || continue
    for way in $(ways); do
        cp "$share/$file" "$work/game/share/whiskora/$file"
        damage "$work/game/share/whiskora/$file" "$way"
        rm -rf "$work/fresh"
        check "content $file $way" "$work/fresh"
        cp "$share/$file" "$work/game/share/whiskora/$file"
    done
done
exit $failed
