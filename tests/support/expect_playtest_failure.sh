#!/usr/bin/env bash
# usage: expect_playtest_failure.sh PLAYTEST SCRIPT
# Passes when the script fails as its first line says: "# expect exit CODE: TEXT", TEXT being part of the output.
set -uo pipefail
playtest=$1 script=$2
header=$(head -n 1 "$script")
[[ $header =~ ^#\ expect\ exit\ ([0-9]+):\ (.*)$ ]] || { echo "$script: no expectation in its first line"; exit 1; }
code=${BASH_REMATCH[1]} text=${BASH_REMATCH[2]}
output=$("$playtest" "$script" 2>&1)
status=$?
[[ $status == "$code" ]] || { echo "exited $status, not $code:"; echo "$output"; exit 1; }
[[ $output == *"$text"* ]] || { echo "the output lacks \"$text\":"; echo "$output"; exit 1; }
