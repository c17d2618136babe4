// Texts live in the source as UTF-8, but every byte limit of the game (a
// stage name, a message line) counts the bytes the text takes in code page
// 932, the Japanese Windows code page: one byte for ASCII and half-width
// katakana, two for everything else it holds (①-④ included).
#pragma once

#include <string>
#include <string_view>

// Bytes the UTF-8 text takes in code page 932. A character the code page
// cannot hold counts two bytes; a byte that is not valid UTF-8 counts one.
int cp932Length(std::string_view utf8);

// The longest leading part of the text that takes at most maxBytes bytes in
// code page 932; never ends inside a character.
std::string cp932Cut(std::string_view utf8, int maxBytes);
