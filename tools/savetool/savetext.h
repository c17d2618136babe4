// "save.dat" as text: one "key:value" line per number of the file, in the
// order of the file. A key is the record's field name, with the index for an
// array ("skills.23") and the stage id in two digits for a per-cell field
// ("cellState.08", "clearTime.38"); single numbers go by their name alone
// ("stars", "mapColumn", "mapRow"). The check words are not written: they
// are computed from the fields as the game computes them.
#pragma once

#include <string>

#include "player/savefile.h"

namespace savetext {

// The fields the loader gives when there is no save: a new game's.
SaveFile newGame();

// Every number of `file` as a line "key:value\n", in the order of the file.
std::string toText(const SaveFile& file);

// A new game's fields with the values the lines give. Blank lines and lines
// starting with '#' are skipped; blanks around key and value are allowed.
// False, with "line N: ..." in `error` and `file` untouched, for a line that
// is not "key:value", a key no number of the file has, a value that is not a
// whole number or lies outside the loader's range, or a key given twice.
bool fromText(const std::string& text, SaveFile& file, std::string& error);

}  // namespace savetext
