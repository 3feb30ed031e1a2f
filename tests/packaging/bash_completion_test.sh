#!/usr/bin/env bash
# The bash completion of orvanta-cli, loaded as bash-completion loads it, asked for the
# completions of a few command lines. The program is a stand-in that lists two ports.
#   bash_completion_test.sh COMPLETION_FILE
# Exit 77 (skipped) when bash-completion is not installed.
set -u
completion=$(realpath "$1")
library=/usr/share/bash-completion/bash_completion
if [ ! -r "$library" ]; then
  echo "bash-completion is not installed"
  exit 77
fi
export LC_ALL=C

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/work" "$scratch/work/profile"
printf '#!/bin/sh\n[ "$1 $2" = "ports --names" ] && printf "ttyS0\\nttyUSB0\\n"\n' >"$scratch/bin/orvanta-cli"
chmod +x "$scratch/bin/orvanta-cli"
touch "$scratch/work/goods.art"
PATH="$scratch/bin:$PATH"
cd "$scratch/work"

# shellcheck source=/dev/null
. "$library"
# shellcheck source=/dev/null
. "$completion"

# The completions of a command line whose last word is being typed, sorted, on one line.
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _orvanta_cli orvanta-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  if [ ${#COMPREPLY[@]} -gt 0 ]; then printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' '; else echo; fi
}

failed=0
passed=0
# expect "completions" word...: the last word is the one being completed.
expect() {
  local wanted=$1 got
  shift
  got=$(complete_words "$@")
  if [ "$got" = "$wanted" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL: %s\n  wanted: %s\n  got:    %s\n' "$*" "$wanted" "$got"
  fi
}

expect "probe" orvanta-cli pr
expect "write write-record" orvanta-cli --speed 9600 wr
expect "--dos" orvanta-cli --port ttyS0 --d
expect "ttyS0 ttyUSB0" orvanta-cli --port ""
expect "ttyUSB0" orvanta-cli --number 3 --port ttyU
expect "ttyS0,ttyS0 ttyS0,ttyUSB0" orvanta-cli detect --ports ttyS0,tty
expect "57700" orvanta-cli --speed 57
expect "9600,115200" orvanta-cli detect --speeds 9600,11
expect "Neon Neon-W" orvanta-cli --model Ne
expect 'Datecs\ MP-50.43 Datecs\ MP-50\ Junior' orvanta-cli --model 'Datecs\ MP-50'
expect "skip stop" orvanta-cli --on-error s
expect "uk" orvanta-cli --lang u
expect "2 20 21 22 23" orvanta-cli --port ttyS0 --model 2 read 2
expect "" orvanta-cli read 0 3
expect "--interval --out" orvanta-cli --trace wire.txt read 1 --
expect "" orvanta-cli write 0 --interval 10 1
expect "goods.art" orvanta-cli write 0 --in go
expect "profile" orvanta-cli --port ttyS0 restore pro
expect "--any-file --clear-first --pages --trust-files" orvanta-cli restore profile --
expect "--pages --trust-files" orvanta-cli diff profile --
expect "--any-file --in --interval" orvanta-cli write 1 --
expect "0,2 0,20 0,21 0,22 0,23" orvanta-cli diff profile --pages 0,2
expect "opl,nalog" orvanta-cli reports --only opl,na

echo "bash completion: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
