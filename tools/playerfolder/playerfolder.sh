#!/usr/bin/env bash
# Makes the player's own folder, where ./run.sh starts the game, and prints
# its path: $XDG_DATA_HOME/morvela (by default ~/.local/share/morvela). It
# holds the player's files (save.dat, setting.dat, KeyConfig.ini and the
# copies the game keeps of damaged ones), which outlive the build tree, and
# links to the pack of PACK (Image/ and Sound/, or Image.hal and Sound.hal),
# made afresh at each start. Links of a pack no longer there go; a real
# folder or file of that name, such as real pictures put there by hand, is
# left alone.
#
# The player's files found in OLD (the game's folder of earlier builds) are
# moved in, and it says so on standard error; one that is already in the
# player's folder is never replaced: the old one stays where it is, and it
# says that too, once for that old file (OLD/.NAME.told remembers which);
# another file put there later is told of again.
#
#   tools/playerfolder/playerfolder.sh PACK [OLD]
set -euo pipefail

pack=$1
old=${2:-}
pack=$(cd "$pack" && pwd)

# A relative XDG_DATA_HOME is to be ignored.
data=${XDG_DATA_HOME:-}
[[ $data == /* ]] || data=${HOME:?HOME is not set}/.local/share
folder=$data/morvela
mkdir -p "$folder"

for name in Image Sound Image.hal Sound.hal; do
  if [ -L "$folder/$name" ]; then
    rm -f "$folder/$name"
  fi
  if [ -e "$pack/$name" ] && [ ! -e "$folder/$name" ]; then
    ln -s "$pack/$name" "$folder/$name"
  fi
done

if [ -n "$old" ] && [ -d "$old" ]; then
  old=$(cd "$old" && pwd)
  for name in save.dat setting.dat KeyConfig.ini; do
    [ -f "$old/$name" ] || continue
    if [ -e "$folder/$name" ]; then
      told=$old/.$name.told
      this=$(stat -c '%i %s %Y' "$old/$name")
      if [ "$(cat "$told" 2>/dev/null)" != "$this" ]; then
        echo "run.sh: $old/$name left where it is: $folder/$name is the one played" >&2
        echo "$this" > "$told" 2>/dev/null || true
      fi
    elif mv -n "$old/$name" "$folder/$name" && [ ! -e "$old/$name" ]; then
      echo "run.sh: moved $old/$name to $folder/$name" >&2
    else
      echo "run.sh: could not move $old/$name to $folder/$name" >&2
    fi
  done
fi

echo "$folder"
