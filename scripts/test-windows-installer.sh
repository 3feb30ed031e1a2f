#!/usr/bin/env bash
# Tests the Windows installer of scripts/make-installer.sh under Wine:
#
#   scripts/test-windows-installer.sh INSTALLER [STAGE]
#
# In a scratch Wine prefix of its own, without a display:
#   - a silent installation into C:\OrvantaTest: every file of STAGE installed unchanged (without
#     STAGE, the two programs and the Qt libraries they load), both programs answer from there,
#     the uninstall entry names the version, the folder and the icon, the Start menu has both
#     shortcuts; a settings file where the window keeps it and a file of the user's own in the
#     installation folder;
#   - a second installation into C:\OrvantaTwo, then the silent uninstallation of the first:
#     nothing of it left but the user's file, and the second one's entry, shortcuts and files kept;
#   - setup run again without /D, which installs over the second one in its folder, and the second
#     one removed by the quiet uninstall command of its entry, as Windows runs it: the folder, the
#     entry and the shortcuts go;
#   - the same for an installation without /D for every user (Program Files, HKLM) and for this
#     user alone (/CurrentUser: the user's programs folder, HKCU); the settings file stays as it was.
# Prints each check and the time each step took; any failed check prints a FAILED line and makes
# the exit status 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 INSTALLER [STAGE]" >&2
  exit 1
fi
installer=$(realpath "$1")
stage=${2:+$(realpath "$2")}
if [ ! -f "$installer" ]; then
  echo "FAILED: no installer $1" >&2
  exit 1
fi
"$root/scripts/install-deps.sh" windows
# The installer speaks the user's display language and names the console's shortcut in it: Russian
# unless a check asks for another.
source "$root/scripts/wine-locale.sh"
use_wine_locales "${WINDOWS_BUILD_DIR:-$root/build-windows}/locales"

# The version the installer's name gives (orvanta-setup-0.1.0-x64.exe); without one, the version the
# uninstall entry names is taken as it is.
version=$(basename "$installer" | sed -n 's/^orvanta-setup-\(.*\)-x64\.exe$/\1/p')

# No display: the installer and the programs run without one. winemenubuilder is off so that the
# shortcuts do not become menu entries of this computer's own desktop.
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
WINEPREFIX=$(mktemp -d)
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

failures=0
# check WHAT COMMAND...: runs COMMAND and prints whether WHAT holds.
check() {
  local what=$1
  shift
  if "$@"; then
    echo "  ok: $what"
  else
    echo "FAILED: $what" >&2
    failures=$((failures + 1))
  fi
}

# The time each step took, to a tenth of a second.
mark=${EPOCHREALTIME/./}
lap() {
  local now=${EPOCHREALTIME/./}
  local tenths=$(((now - mark) / 100000))
  echo "   ($1: $((tenths / 10)).$((tenths % 10)) s)"
  mark=$now
}

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta'
# The hive holding the uninstall entry: HKLM for a per-machine installation, HKCU for a per-user
# one; nothing when there is no entry.
entry_hive() {
  local hive
  for hive in HKLM HKCU; do
    if wine reg query "$hive\\$uninstall_key" >/dev/null 2>&1; then
      echo "$hive"
      return
    fi
  done
}
# entry_value NAME: a value of the uninstall entry.
entry_value() {
  { wine reg query "$(entry_hive)\\$uninstall_key" /v "$1" 2>/dev/null || true; } | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# The Start-menu folder of the shortcuts, wherever the install mode put it.
menu_folders() { find "$WINEPREFIX/drive_c" -type d -path '*/Start Menu/Programs/Orvanta'; }
# unix_path WINDOWS_PATH
unix_path() { winepath -u "$1" | tr -d '\r'; }

echo "== A Wine prefix of its own"
# One Wine server for the whole run, so that no program waits for another's server to go.
wineserver -p >/dev/null 2>&1
wineboot -i >/dev/null 2>&1
lap "wineboot"

echo "== Silent installation into C:\\OrvantaTest"
status=0
wine "$installer" /S '/D=C:\OrvantaTest' || status=$?
lap "installation"
folder=$(unix_path 'C:\OrvantaTest')
check "the installer exits with 0 (status $status)" test "$status" -eq 0
if [ -n "$stage" ]; then
  mapfile -t files < <(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
else
  files=(orvanta.exe orvanta-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll)
fi
# check_files FOLDER: every file of the stage is in FOLDER, as staged.
check_files() {
  local file missing=()
  for file in "${files[@]}"; do
    if [ -n "$stage" ]; then
      cmp -s "$stage/$file" "$1/$file" || missing+=("$file")
    else
      [ -f "$1/$file" ] || missing+=("$file")
    fi
  done
  check "${#files[@]} files installed as staged${missing[*]:+ (missing or different: ${missing[*]})}" \
    test ${#missing[@]} -eq 0
}
check_files "$folder"
check "uninstall.exe installed" test -f "$folder/uninstall.exe"

hive=$(entry_hive)
check "the uninstall entry is in HKLM or HKCU (${hive:-none})" test -n "$hive"
installed_version=$(entry_value DisplayVersion)
version=${version:-$installed_version}
check "its DisplayVersion is $version (\"$installed_version\")" test -n "$version" -a "$installed_version" = "$version"
location=$(entry_value InstallLocation)
check "its InstallLocation is C:\\OrvantaTest (\"$location\")" test "$location" = 'C:\OrvantaTest'
icon=$(entry_value DisplayIcon)
check "its DisplayIcon is an installed file ($icon)" test -n "$icon" -a -f "$(unix_path "${icon:-none}")"
uninstall_string=$(entry_value UninstallString)
check "its UninstallString is the quoted uninstaller ($uninstall_string)" \
  test "$uninstall_string" = '"C:\OrvantaTest\uninstall.exe"'

cli_version=$(cd "$folder" 2>/dev/null && wine ./orvanta-cli.exe --version 2>&1 | tr -d '\r') || true
check "orvanta-cli.exe --version prints $version (\"$cli_version\")" grep -qF -- " $version" <<<"$cli_version"
help_status=0
help=$(cd "$folder" 2>/dev/null && QT_QPA_PLATFORM=offscreen wine ./orvanta.exe --help 2>&1) || help_status=$?
check "orvanta.exe --help exits with 0 (status $help_status) and names --port" \
  test "$help_status" -eq 0 -a -n "$(grep -F -- --port <<<"$help")"

mapfile -t menus < <(menu_folders)
menu=${menus[0]:-}
check "one Start-menu folder Orvanta (${#menus[@]})" test ${#menus[@]} -eq 1
check "its shortcut Orvanta opens C:\\OrvantaTest\\orvanta.exe" \
  grep -qsaF 'C:\OrvantaTest\orvanta.exe' "$menu/Orvanta.lnk"
# The console's shortcut: cmd.exe, told to change to the installation folder. A shortcut keeps its
# arguments in UTF-16.
console_link=$(strings -a -el "$menu/Orvanta - командная строка.lnk" 2>/dev/null) || true
opens_console() { grep -qiF 'cmd.exe' <<<"$console_link" && grep -qxF '/k cd /d "C:\OrvantaTest"' <<<"$console_link"; }
check "its shortcut \"Orvanta - командная строка\" opens cmd.exe in C:\\OrvantaTest" opens_console

# The settings as the window keeps them, and a file of the user's own in the installation folder:
# the uninstaller must leave both alone.
appdata=$(unix_path "$(wine cmd /c echo %APPDATA% | tr -d '\r')")
mkdir -p "$appdata/orvanta"
printf '[General]\r\nport=COM3\r\n' >"$appdata/orvanta/Orvanta.ini"
mkdir -p "$folder"
echo "COM3, 57700" >"$folder/заметки.txt"
lap "checks"

# A second installation, in another folder. The entry and the shortcuts are now this one's.
echo "== Silent installation into C:\\OrvantaTwo"
status=0
wine "$installer" /S '/D=C:\OrvantaTwo' || status=$?
lap "installation"
location=$(entry_value InstallLocation)
check "it installs into C:\\OrvantaTwo (\"$location\", status $status)" \
  test "$status" -eq 0 -a "$location" = 'C:\OrvantaTwo'

echo "== Silent uninstallation of C:\\OrvantaTest"
# _?= runs the uninstaller in place, so that wine returns when it is done; it cannot delete the
# file it runs from then, which is what its caller does.
status=0
wine 'C:\OrvantaTest\uninstall.exe' /S '_?=C:\OrvantaTest' || status=$?
lap "uninstallation"
check "the uninstaller exits with 0 (status $status)" test "$status" -eq 0
left=$(cd "$folder" 2>/dev/null && find . -mindepth 1 ! -name uninstall.exe ! -name заметки.txt | sed 's|^\./||' | tr '\n' ' ') || true
check "nothing of the installation left in C:\\OrvantaTest but the running uninstaller${left:+ (left: $left)}" \
  test -z "$left"
check "the user's file in C:\\OrvantaTest is still there" test -f "$folder/заметки.txt"
location=$(entry_value InstallLocation)
check "the entry of the installation in C:\\OrvantaTwo stays (\"$location\"), with its shortcuts and files" \
  test "$location" = 'C:\OrvantaTwo' -a -f "$(menu_folders)/Orvanta.lnk" -a -f "$(unix_path 'C:\OrvantaTwo')/orvanta.exe"

# Setup run again without /D installs over the installation the entry names, in its folder: the
# old uninstaller goes first, and every file is there afterwards.
echo "== Silent installation again, without /D"
status=0
wine "$installer" /S || status=$?
lap "installation"
location=$(entry_value InstallLocation)
check "it installs into C:\\OrvantaTwo again (\"$location\", status $status)" \
  test "$status" -eq 0 -a "$location" = 'C:\OrvantaTwo'
check_files "$(unix_path 'C:\OrvantaTwo')"

# remove_quietly LOCATION: removes the installation in LOCATION by the quiet uninstall command of
# its entry, as Windows runs it: the uninstaller copies itself away and returns at once, the copy
# does the work, and the folder goes when it is done.
remove_quietly() {
  local folder quiet hive
  folder=$(unix_path "$1")
  check "orvanta.exe is there" test -f "$folder/orvanta.exe"
  check "the Start-menu folder Orvanta has both shortcuts" \
    test "$(find "$(menu_folders)" -name '*.lnk' 2>/dev/null | wc -l)" -eq 2
  quiet=$(entry_value QuietUninstallString)
  check "its QuietUninstallString is the quoted uninstaller with /S ($quiet)" \
    test "$quiet" = "\"$1\\uninstall.exe\" /S"
  wine "$1\\uninstall.exe" /S || true
  for _ in $(seq 300); do
    [ -e "$folder" ] || break
    sleep 0.1
  done
  lap "uninstallation"
  check "the folder is gone" test ! -e "$folder"
  hive=$(entry_hive)
  check "the uninstall entry is gone${hive:+ (still in $hive)}" test -z "$hive"
  check "the Start-menu folder Orvanta is gone" test -z "$(menu_folders)"
}

echo "== C:\\OrvantaTwo removed by its quiet uninstall command"
remove_quietly 'C:\OrvantaTwo'

# Without /D: for every user into Program Files (Wine's user is an administrator), and with
# /CurrentUser for this user alone, into the user's programs folder with the entry in HKCU.
localappdata=$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')
for mode in "for every user||HKLM|C:\\Program Files\\Orvanta" \
  "for this user|/CurrentUser|HKCU|$localappdata\\Programs\\Orvanta"; do
  IFS='|' read -r who option expected_hive expected_location <<<"$mode"
  echo "== Silent installation $who${option:+ ($option)} into the default folder, removed by its quiet uninstall command"
  # The per-user installation is made on a Ukrainian Windows: its console shortcut has its
  # Ukrainian name, and the uninstaller removes it all the same.
  locale=ru_RU.UTF-8 console="Orvanta - командная строка.lnk"
  if [ -n "$option" ]; then locale=uk_UA.UTF-8 console="Orvanta - командний рядок.lnk"; fi
  status=0
  env LANG="$locale" wine "$installer" /S ${option:+"$option"} || status=$?
  lap "installation"
  check "the console's shortcut is \"${console%.lnk}\" under $locale" test -f "$(menu_folders)/$console"
  location=$(entry_value InstallLocation)
  hive=$(entry_hive)
  check "it installs into $expected_location with its entry in $expected_hive (\"$location\" in ${hive:-none}, status $status)" \
    test "$status" -eq 0 -a "$location" = "$expected_location" -a "$hive" = "$expected_hive"
  remove_quietly "$expected_location"
done
check "the settings file is still there, unchanged" \
  cmp -s "$appdata/orvanta/Orvanta.ini" <(printf '[General]\r\nport=COM3\r\n')

if [ "$failures" -gt 0 ]; then
  echo "FAILED: $failures installer checks failed" >&2
  exit 1
fi
echo "The installer: every check passed"
