#!/usr/bin/env bash
# usage: with_saved_values.sh PLAYTEST KIND
# Plays random_play.play with every key of keys.txt saved with a hostile value of KIND for its type:
#   lowest: the lowest int, a negative float, a number for a word
#   highest: the highest int, the highest float, a word of a thousand letters
#   wrong_type: a word for an int or a float, a number for a word
set -euo pipefail
playtest=$1 kind=$2
folder=$(dirname "$0")/../saved_values
case $kind in
  lowest) int=-2147483648 float=-340000000000000000000000000000000000000.0 string=-7 ;;
  highest) int=2147483647 float=340000000000000000000000000000000000000.0 string=$(printf 'W%.0s' {1..1000}) ;;
  wrong_type) int='"not a number"' float=wrong string=12 ;;
  *) echo "no kind of value $kind"; exit 2 ;;
esac
{
  while read -r key type; do
    [[ -z $key || $key == \#* ]] && continue
    keys=("$key")
    if [[ $key =~ ^(.*)\{([0-9]+)\.\.([0-9]+)\}$ ]]; then
      keys=()
      for ((n = BASH_REMATCH[2]; n <= BASH_REMATCH[3]; ++n)); do keys+=("${BASH_REMATCH[1]}$n"); done
    fi
    for each in "${keys[@]}"; do echo "saved $each ${!type}"; done
  done < "$folder/keys.txt"
  cat "$folder/random_play.play"
} | "$playtest" -
