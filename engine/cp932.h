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

// Copies the text, cut to maxBytes code-page-932 bytes, into out (capacity
// outSize bytes, NUL included) and terminates it. outSize must be at least
// 3 * maxBytes + 1 for a cut that no UTF-8 length can overflow; anything
// longer than the buffer is cut further at a character boundary.
void cp932CopyCut(char* out, int outSize, const char* utf8, int maxBytes);
