// What the player must be told about the files around the game: a file that
// could not be written, a picture, sound or type face that could not be
// found. Each is one line on standard error; nothing is printed while all is
// well.
#pragma once

#include <string>

namespace platform {

// "morvela: " and the text, as one line on standard error.
void reportProblem(const std::string& text);

// A problem that stops the game: the line on standard error, and in the
// windowed game a message box with the same words, since a game started from
// a desktop has no terminal to show the line.
void reportFatal(const std::string& text);

}  // namespace platform
