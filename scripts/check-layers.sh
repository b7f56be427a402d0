#!/usr/bin/env bash
# Fails on an include that points up the layers, or between the server and the game.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
# allow "FOLDERS" "PREFIXES": files under FOLDERS include only project headers that begin with one of PREFIXES.
allow() {
    if grep -rsnE '^#include "' $1 | grep -vE "#include \"($2)"; then
        echo "^ $1 may include only $2" >&2
        status=1
    fi
}

bridges='platform/|fw/|adjustio/|notification/|sourcetracking/'
toolkit="$bridges|core/|clips/|utils/"

allow src/platform 'platform/'
allow src/rules 'platform/(data|events|time)/|platform/[A-Z]|rules/'
allow src/fw 'platform/|fw/'
allow 'src/adjustio src/notification src/sourcetracking' "$bridges"
allow 'src/core src/clips src/utils' "$toolkit"
allow src/plugins "$toolkit|rules/|plugins/"
allow server 'platform/|rules/|server/'
exit $status
