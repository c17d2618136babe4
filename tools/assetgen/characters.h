// The three playable characters of the stand-in pack: the deer hero, his
// teacher and Mari. Each has a silhouette of its own and a dark-and-white
// outline, so that the player is found at a glance among the round enemy and
// townspeople figures of the pack, however busy the screen.
#pragma once

#include <string>

#include "tools/assetgen/canvas.h"

namespace assetgen {

// One frame of a sheet: its rectangle on the canvas and its number.
struct Frame {
    int x, y, w, h;  // rectangle on the canvas
    int index, count;
};

enum class Character { Deer, Teacher, Mari };

// Paints frame f of a sheet that shows a playable character (its body, walk,
// attack and roll sheets and its field-map figure); false, with nothing
// drawn, for any other sheet. The frame's clip rectangle must be set.
bool paintCharacterFrame(Canvas& c, const std::string& sheet, const Frame& f);

// The character in its standing pose, its 30-pixel figure scaled by scale
// with the top-left corner of that box at (x, y), outlined within the
// canvas's current clip rectangle: the emblem of a status panel.
void paintCharacterEmblem(Canvas& c, Character who, double x, double y, double scale);

}  // namespace assetgen
