#!/usr/bin/env bash
# usage: expect_same_drawn.sh PLAYTEST SCRIPT
# Passes when the script passes both drawn and not, and prints the same either way: what `show` tells of the game
# must not hang on whether its frames were drawn.
set -uo pipefail
playtest=$1 script=$2
size=192x108
# The watchdog speaks of the wall clock, which a slow drawn run on a busy machine may well keep waiting.
of_the_game() { grep -v 'The main thread has not answered'; }
plain=$("$playtest" --size $size "$script" 2>&1) || { echo "not drawn, it failed:"; echo "$plain"; exit 1; }
drawn=$(LP_NUM_THREADS=2 "$playtest" --draw --size $size "$script" 2>&1) || {
    echo "drawn, it failed:"
    echo "$drawn"
    exit 1
}
plain=$(of_the_game <<<"$plain") drawn=$(of_the_game <<<"$drawn")
[[ $plain == "$drawn" ]] || { echo "drawn, it played otherwise:"; diff <(echo "$plain") <(echo "$drawn"); exit 1; }
