#!/usr/bin/env bash
# Runs the Windows build of scripts/build-windows.sh under Wine: every core test program and the
# window's tests (offscreen), the Windows port's own tests against a COM port mapped to a simulated
# register, the window on that port with the Windows platform on a virtual display, orvanta-cli.exe
# against orvanta-sim running natively (built with the Linux build in build/, or BUILD_DIR), and
# last the installer, installed and removed silently (scripts/test-windows-installer.sh).
#
# Wine runs in a scratch prefix under the Windows build folder, made once; only the window on the
# COM port gets a display.
# A COM port is a symbolic link in the prefix: $WINEPREFIX/dosdevices/com5 -> the simulator's
# pseudo-terminal. The files orvanta-cli.exe writes are compared byte for byte with what the Linux
# orvanta-cli writes from the same register.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" windows
windows=${WINDOWS_BUILD_DIR:-$root/build-windows}
linux=${BUILD_DIR:-$root/build}
export WINEPREFIX=$windows/wine-prefix WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
# The checks expect Russian, the default, and ask for another language where they test it.
source "$root/scripts/wine-locale.sh"
use_wine_locales "$windows/locales"

work=$(mktemp -d)
source "$root/scripts/simulator.sh"
cleanup() {
  stop_simulator
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# One Wine server for the whole run. Without it each program starts a server that shuts down a few
# seconds after the program ends, and a program started at that moment loses its connection
# ("wine client error: recvmsg: Connection reset by peer").
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1 || true  # already running for this prefix
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== Wine prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1
fi

echo "== Core and window tests under Wine (the window's on the offscreen platform)"
# run_test_program EXE [SHARDS INDEX]: one test program, or one shard of it, its output in a log
# beside it; says how it went.
run_test_program() {
  local shards=${2:-1} index=${3:-0} name log
  name=$(basename "$1" .exe)
  log=$windows/$name.log
  if [ "$shards" -gt 1 ]; then
    log=$windows/$name.$index.log
    name="$name (shard $((index + 1)) of $shards)"
  fi
  if ! GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$index QT_QPA_PLATFORM=offscreen wine "$1" --gtest_brief=1 \
    >"$log" 2>&1; then
    cat "$log"
    echo "FAILED: $name" >&2
    return 1
  fi
  echo "$name: $(grep -E '^\[  PASSED  \]' "$log")"
}
# The window's tests take longest by far: they run as two halves, one on each core, and the other
# programs, which are short, beside them.
window_tests=$windows/tests/test_app.exe
window_runners=()
if [ -f "$window_tests" ]; then
  for index in 0 1; do
    run_test_program "$window_tests" 2 "$index" &
    window_runners+=($!)
  done
fi
for test in "$windows"/tests/test_*.exe; do
  [ "$test" = "$window_tests" ] && continue
  run_test_program "$test"
done
for runner in "${window_runners[@]}"; do
  wait "$runner" || exit 1
done

cli_exe=$windows/cli/orvanta-cli.exe
cli_linux=$linux/cli/orvanta-cli
failures=0

# Starts a simulated register with the options given and maps COM5 to it.
map_simulator() {
  stop_simulator
  start_simulator "$linux" "$work" "$@"
  ln -sfn "$device" "$WINEPREFIX/dosdevices/com5"
}

# win [args...]: orvanta-cli.exe on COM5; its status in $status, its streams in $work/out, $work/err.
win() {
  status=0
  (cd "$work" && wine "$cli_exe" --port COM5 "$@" >"$work/out" 2>"$work/err") || status=$?
}

# The messages of the last run, from either stream.
messages() { cat "$work/out" "$work/err"; }

fail() {
  echo "FAILED: $*" >&2
  echo "  status $status; messages:" >&2
  messages | head -c 2000 | sed 's/^/    /' >&2
  failures=$((failures + 1))
}

# expect STATUS TEXT: the last run ended with STATUS and its error stream holds TEXT.
expect() {
  if [ "$status" -ne "$1" ] || ! grep -qF -- "$2" "$work/out" "$work/err"; then fail "expected status $1 and \"$2\""; fi
}

echo "== The Windows port against a simulated register"
map_simulator --model Neon --number 1
ORVANTA_TEST_COM=COM5 wine "$windows/tests/test_link.exe" --gtest_brief=1 --gtest_filter='WindowsPortLine.*' \
  >"$work/port.log" 2>&1 || { cat "$work/port.log"; echo "FAILED: the Windows port's line tests" >&2; exit 1; }
grep -E '^\[  PASSED  \]' "$work/port.log"

echo "== The window on COM5, on the Windows platform under a virtual display"
# window_test FILTER SIMULATOR-OPTIONS...: the window's tests on a real COM port, against a register
# started with the options given.
window_test() {
  local filter=$1
  shift
  map_simulator "$@"
  if ! ORVANTA_TEST_COM=COM5 QT_QPA_PLATFORM=windows xvfb-run -a -s "-screen 0 1280x1024x24" \
    wine "$windows/tests/test_app.exe" --gtest_brief=1 --gtest_filter="$filter" >"$work/window.log" 2>&1 ||
    ! grep -qE '^\[  PASSED  \] [1-9]' "$work/window.log"; then
    cat "$work/window.log"
    echo "FAILED: the window's tests on COM5 ($filter)" >&2
    exit 1
  fi
  echo "$filter: $(grep -E '^\[  PASSED  \]' "$work/window.log")"
}
window_test 'ComPortWindow.ConnectsWritesReadsBackSavesAndBacksUpUnderCyrillicNames' --model Neon --number 1
window_test 'ComPortWindow.ARegisterFallingSilentBringsTheErrorPrompt' --model Neon --number 1 --silent-after 12

echo "== orvanta-cli.exe against orvanta-sim"
# Probes: at 4800 with a register that hears nothing else, and at 57700 with the register pacing
# its answers at that speed. (Wine gives a non-standard speed to Linux as 38400 with a custom
# divisor, which a pseudo-terminal does not keep, so a register told to hear only 57700 would not
# hear Wine's line.)
map_simulator --model Neon --number 1 --only-speed 4800
win --model Neon --speed 4800 probe
expect 0 "подключена"
map_simulator --model Neon --number 1 --speed 57700
win --model Neon --speed 57700 probe
expect 0 "подключена"

# Goods written from a file with a Cyrillic name and read back into another: the same bytes as
# the rows written, and the same bytes as the Linux program reads from the same register.
map_simulator --model Neon --number 1
printf '11;\xD5\xEB\xE5\xE1 \xE1\xE5\xEB\xFB\xE9;12.50;1.000;1;2;1;0;0;4820000000011;\r\n12;\xD1\xFB\xF0;100.00;0.250;2;1;1;1;0;4820000000012;\r\n13;Milk;25.00;2.500;1;1;2;0;0;4820000000013;\r\n' >"$work/rows"
cp "$work/rows" "$work/товары.art"
win --model Neon write 0 --in "товары.art" --interval 1 3 500
expect 0 "Операция завершена успешно"
win --model Neon read 0 --interval 1 3 500 --out "назад.art"
expect 0 "Операция завершена успешно"
"$cli_linux" --port "$device" --model Neon read 0 --interval 1 3 500 --out "$work/linux.art" 2>/dev/null
cmp -s "$work/назад.art" "$work/linux.art" || fail "the goods file read on Windows differs from Linux's"
head -c "$(stat -c %s "$work/rows")" "$work/назад.art" | cmp -s - "$work/rows" || fail "goods read back differ"

# A parameter page, to standard output: the bytes of its file, CR LF kept.
win --model Neon read 5
expect 0 "Операция завершена успешно"
"$cli_linux" --port "$device" --model Neon read 5 >"$work/linux.par" 2>/dev/null
cmp -s "$work/out" "$work/linux.par" || fail "the parameter page read on Windows differs from Linux's"

# A clear, then the cleared page read back.
win --model Neon clear 2
expect 0 "Операция завершена успешно"
win --model Neon read 2
printf ';;;;;\r\n1;1;\xD7\xE5\xEA;0;0;\r\n1;1;\xCA\xF0\xE5\xE4\xE8\xF2;0;0;\r\n1;1;\xCA\xE0\xF0\xF2\xEA\xE0;0;0;\r\n;;;;;\r\n' |
  cmp -s - "$work/out" || fail "the cleared page reads back otherwise"

# The logo read into a BMP file, the same file as on Linux.
win --model Neon logo-read "логотип.bmp"
expect 0 ""
"$cli_linux" --port "$device" --model Neon logo-read "$work/linux.bmp" 2>/dev/null
cmp -s "$work/логотип.bmp" "$work/linux.bmp" || fail "the logo read on Windows differs from Linux's"

# Reports into a folder with a Cyrillic name, the same files as on Linux.
mkdir -p "$work/отчёты" "$work/linux-reports"
win --model Neon reports --dir "отчёты" --only art,opl
expect 0 ""
"$cli_linux" --port "$device" --model Neon reports --dir "$work/linux-reports" --only art,opl 2>/dev/null
diff -r "$work/отчёты" "$work/linux-reports" >/dev/null || fail "the reports written on Windows differ from Linux's"

# A profile of two pages backed up into a folder with a Cyrillic name: the same page files as the
# Linux program's backup; the register compared with it; restored into a fresh register, which
# then compares equal too.
win --model Neon backup "профиль" --pages 2,5
expect 0 "Страницы выполнены (2 из 2): 2 5"
"$cli_linux" --port "$device" --model Neon backup "$work/linux-profile" --pages 2,5 2>/dev/null
for file in "$work/linux-profile"/page*; do
  cmp -s "$file" "$work/профиль/$(basename "$file")" || fail "the profile's $(basename "$file") differs from Linux's"
done
win --model Neon diff "профиль" --pages 2,5
expect 0 "Различий нет"
map_simulator --model Neon --number 1
win --model Neon restore "профиль" --pages 2,5
expect 0 "Страницы выполнены (2 из 2)"
win --model Neon diff "профиль" --pages 2,5
expect 0 "Различий нет"

# Ctrl-C in the middle of a backup: the run stops between two records, names the pages it
# completed, and leaves no folder behind, as on Linux.
map_simulator --model Neon --number 1 --speed 9600
(cd "$work" && exec wine "$cli_exe" --port COM5 --model Neon --speed 9600 backup stopped >"$work/out" 2>"$work/err") &
runner=$!
for _ in $(seq 200); do
  if grep -q 'Страница 2' "$work/err" 2>/dev/null; then break; fi
  sleep 0.1
done
pkill -INT -f 'orvanta-cli.exe --port COM5 --model Neon --speed 9600 backup stopped' || true
status=0
wait "$runner" || status=$?
expect 5 "Операция прервана"
if ls -A "$work" | grep -q stopped; then fail "a stopped backup left a folder behind"; fi

# A speed the registers do not use (a usage error, before any port is opened), a silent register,
# and a register that goes away under a run (the link failed: exit 2, with what was read before).
win --speed 57600 probe
expect 1 'not "57600"'
map_simulator --model Neon --number 1 --silent
win --model Neon probe
expect 2 "Касса не обнаружена (порт COM5, скорость 4800, номер 1)"
map_simulator --model Neon --number 1 --close-after 20
win --model Neon read 0 --out "goods.art"
expect 2 "Порт COM5 отключился"
expect 2 "Прочитано из ЭККА записей: 20 (1–20)"

# The user's interface language: orvanta-cli.exe on a Ukrainian, an English and a Russian Windows
# says what orvanta-cli --lang says on Linux, a mistyped command line and a silent register alike.
map_simulator --model Neon --number 1 --silent
for pair in uk_UA.UTF-8:uk en_US.UTF-8:en ru_RU.UTF-8:ru; do
  locale=${pair%%:*} language=${pair##*:}
  status=0
  (cd "$work" && env LANG="$locale" wine "$cli_exe" --port COM5 dance 2>"$work/err-dance") || status=$?
  (cd "$work" && env LANG="$locale" wine "$cli_exe" --port COM5 --model Neon probe 2>"$work/err-probe") || true
  "$cli_linux" --lang "$language" dance 2>"$work/linux-dance" || true
  "$cli_linux" --lang "$language" --port "$device" --model Neon probe 2>&1 | sed "s|$device|COM5|" >"$work/linux-probe" || true
  if [ "$status" -ne 1 ] || ! cmp -s "$work/err-dance" "$work/linux-dance" ||
    ! cmp -s <(tr -d '\r' <"$work/err-probe") "$work/linux-probe"; then
    fail "orvanta-cli.exe under $locale does not speak as orvanta-cli --lang $language: $(cat "$work/err-dance" "$work/err-probe")"
  fi
done

stop_simulator
if [ "$failures" -gt 0 ]; then
  echo "$failures orvanta-cli.exe checks failed" >&2
  exit 1
fi
echo "orvanta-cli.exe: every check passed"

echo "== The installer, silently installed and removed in a scratch prefix"
version=$("$root/scripts/version.sh")
"$root/scripts/test-windows-installer.sh" "$root/dist/orvanta-setup-$version-x64.exe" "$windows/dist/orvanta"
