# Sourced by the scripts that run the Windows programs under Wine. The programs speak the user's
# display language, which Wine takes from the Unix locale; a locale the system lacks counts as none
# (English), and with it the names of files lose their Cyrillic letters. So the locales of the
# programs' three languages are compiled once into a folder of the Windows build, LOCPATH points
# there (nothing of the system's locales is touched), and Russian, the default, is chosen.
#
# use_wine_locales DIR: makes the locales in DIR when missing, exports LOCPATH and LANG=ru_RU.UTF-8.
# A check in another language runs its program with `env LANG=uk_UA.UTF-8 wine ...`.
use_wine_locales() {
  local dir=$1 name
  mkdir -p "$dir"
  for name in ru_RU uk_UA en_US; do
    [ -f "$dir/$name.UTF-8/LC_CTYPE" ] || localedef -i "$name" -f UTF-8 "$dir/$name.UTF-8" ||
      [ -f "$dir/$name.UTF-8/LC_CTYPE" ]
  done
  export LOCPATH=$dir
  unset LANGUAGE LC_ALL LC_MESSAGES
  export LANG=ru_RU.UTF-8
}
