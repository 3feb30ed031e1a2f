# shellcheck shell=bash
# Sourced by the Windows scripts: where Qt for Windows is, and laying out the DLLs a Windows program
# loads beside it (what windeployqt does, from the imports the programs actually have).

# The folder of Qt for Windows: QT_WINDOWS_DIR, else the shared copy beside the project, else the
# cache folder scripts/build-qt-windows.sh builds into.
qt_windows_dir() {
  local shared
  shared=$(cd "$root/.." && pwd)/shared/qt6-mingw-6.4.2
  if [ -n "${QT_WINDOWS_DIR:-}" ]; then
    echo "$QT_WINDOWS_DIR"
  elif [ -f "$shared/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "$shared"
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/orvanta/qt6-mingw-6.4.2"
  fi
}

# The DLLs a Windows program or DLL imports by name, one a line.
dll_imports() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}

# deploy_qt_runtime QT DEST PROGRAM PLATFORM...: puts beside PROGRAM (in DEST) the platform plugins
# named (platforms/qPLATFORM.dll), the Windows style (styles/), Qt's translations with the qt.conf
# that points Qt at them, the program's fonts, and every DLL that the program and
# those plugins import, and what those import in turn, found in Qt's bin folder or among the
# compiler's runtime DLLs. What is found in neither is the system's own (KERNEL32.dll and the like).
deploy_qt_runtime() {
  local qt=$1 dest=$2 program=$3
  shift 3
  local -a search=("$qt/bin" /usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)
  local -a queue=("$program")
  mkdir -p "$dest/platforms" "$dest/styles"
  local platform
  for platform in "$@"; do
    cp "$qt/plugins/platforms/q$platform.dll" "$dest/platforms/"
    queue+=("$dest/platforms/q$platform.dll")
  done
  cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dest/styles/"
  # Qt's own texts (the message boxes' buttons, the file dialogs) in Russian and Ukrainian, from
  # Debian's translations of the same Qt version, found through qt.conf beside the program.
  mkdir -p "$dest/translations"
  cp /usr/share/qt6/translations/qtbase_ru.qm /usr/share/qt6/translations/qtbase_uk.qm "$dest/translations/"
  # The DejaVu faces the windows were drawn with, which Windows lacks, and their licence.
  mkdir -p "$dest/fonts"
  local face
  for face in DejaVuSansCondensed DejaVuSansCondensed-Bold DejaVuSansCondensed-Oblique DejaVuSans DejaVuSans-Bold; do
    cp "/usr/share/fonts/truetype/dejavu/$face.ttf" "$dest/fonts/"
  done
  sed 's/$/\r/' /usr/share/doc/fonts-dejavu-core/copyright >"$dest/fonts/LICENSE-DejaVu.txt"
  printf '[Paths]\r\nPrefix=.\r\nPlugins=.\r\nTranslations=translations\r\n' >"$dest/qt.conf"
  queue+=("$dest/styles/qwindowsvistastyle.dll")
  local -A seen=()
  while [ ${#queue[@]} -gt 0 ]; do
    local file=${queue[0]}
    queue=("${queue[@]:1}")
    local name
    for name in $(dll_imports "$file"); do
      local key=${name,,}
      [ -n "${seen[$key]:-}" ] && continue
      seen[$key]=1
      local dir
      for dir in "${search[@]}"; do
        if [ -f "$dir/$name" ]; then
          cp "$dir/$name" "$dest/"
          queue+=("$dest/$name")
          break
        fi
      done
    done
  done
}
