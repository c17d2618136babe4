// Shot kinds 56-95, 98 and 100-115: the set-up table and the blade drawing
// several kinds share. The steps and drawings of each group live in
// kinds_056_075.cpp, kinds_076_094.cpp and kinds_095_115.cpp.
#include "engine/resources.h"
#include "stage/stage.h"
#include "shots/shot.h"
#include "shots/kinds_056_115_common.h"

namespace shotkinds56 {

namespace {

// One row per kind, as each kind is set up on the update that finds its
// counter 0. Kinds that also move the box, jump the counter or choose a
// variant do that in their own set-up or step on top of the row.
//
// kind, attribute, width, height, blink, stun, hit, sound, image
const SetUpRow kSetUp[] = {
    {56, ATTR_LIGHT, 10, 20, 5, 5, HIT_ON, nullptr, nullptr},
    {57, ATTR_WATER, 50, 50, 30, 25, HIT_ON, nullptr, nullptr},
    {58, ATTR_SLASH, 30, 30, 30, 5, HIT_ON, nullptr, &imgEfect49},
    {59, ATTR_WIND, 200, 200, 40, 5, HIT_ON, nullptr, &imgEfect54},
    {60, ATTR_LIGHT, 20, 20, 30, 5, HIT_ON, nullptr, &imgEfect55[0]},
    {61, ATTR_DARK, 20, 20, 30, 5, HIT_ON, nullptr, &imgEfect55[1]},
    {62, ATTR_STRIKE, 60, 60, 9, 3, HIT_ON, nullptr, nullptr},
    {63, ATTR_FIRE, 30, 30, 15, 2, HIT_ON, nullptr, nullptr},
    {64, ATTR_FIRE, 60, 120, 30, 5, HIT_ON, nullptr, nullptr},
    {65, ATTR_STRIKE, 34, 34, 30, 5, HIT_ON, nullptr, &imgEfect48},
    {66, ATTR_EARTH, 80, 80, 50, 5, HIT_ON, nullptr, nullptr},
    {67, ATTR_STRIKE, 30, 30, 0, 0, HIT_OFF, nullptr, nullptr},
    {68, ATTR_WATER, 30, 30, 30, 5, HIT_ON, nullptr, nullptr},
    {69, ATTR_SLASH, 40, 40, 2, 0, HIT_ON, nullptr, &imgEfect78},
    {70, ATTR_FIRE, 60, 120, 20, 5, HIT_ON, &sndEFwave, nullptr},
    {71, ATTR_STRIKE, 40, 40, 30, 30, HIT_ON, nullptr, nullptr},
    {72, ATTR_LIGHT, 30, 30, 30, 5, HIT_ON, nullptr, nullptr},
    {73, ATTR_STRIKE, 30, 30, 18, 8, HIT_ON, nullptr, &imgEfect60},
    {74, ATTR_EARTH, 30, 30, 30, 5, HIT_ON, nullptr, nullptr},
    {75, ATTR_THRUST, 45, 45, 30, 5, HIT_ON, &sndEArrow, nullptr},
    {76, ATTR_WATER, 30, 30, 5, 5, HIT_ON, nullptr, nullptr},
    {77, ATTR_DARK, 100, 100, KEEP, KEEP, HIT_OFF, &sndEWind, nullptr},
    {78, ATTR_DARK, 96, 96, 30, 5, HIT_ON, nullptr, nullptr},
    {79, ATTR_DARK, 60, 120, 20, 5, HIT_ON, nullptr, nullptr},
    {80, ATTR_STRIKE, 10, 10, 5, 5, HIT_ON, nullptr, nullptr},
    {81, ATTR_DARK, 20, 20, 30, 5, HIT_ON, nullptr, nullptr},
    {82, ATTR_DARK, 20, 20, 30, 5, HIT_ON, nullptr, nullptr},
    {83, ATTR_SLASH, 30, 30, 3, 5, HIT_ON, nullptr, nullptr},
    {84, ATTR_EARTH, 30, 30, 1, 0, HIT_OFF, nullptr, nullptr},
    {85, ATTR_FIRE, 60, 60, 20, 5, HIT_ON, nullptr, nullptr},
    {86, ATTR_DARK, 20, 2, 30, 3, HIT_ON, nullptr, nullptr},
    {87, ATTR_DARK, 50, 50, 30, 3, HIT_ON, nullptr, nullptr},
    {88, ATTR_EARTH, 10, 10, 30, 3, HIT_ON, nullptr, nullptr},
    {89, ATTR_UNIVERSAL, 2000, 2000, 10, 3000, HIT_OFF, nullptr, nullptr},
    {90, ATTR_LIGHT, 120, 120, 4, 1, HIT_ON, nullptr, nullptr},
    {91, ATTR_SLASH, 287, 33, 25, 20, HIT_ON, nullptr, nullptr},
    {92, ATTR_STRIKE, 0, 0, 999, 0, HIT_OFF, nullptr, nullptr},
    {93, ATTR_EARTH, 200, 200, 22, 8, HIT_ON, &sndShika07, nullptr},
    {94, ATTR_THRUST, 70, 25, 20, 12, HIT_OFF, nullptr, &imgEfect79},  // forward thrusts only
    {95, KEEP, KEEP_SIZE, KEEP_SIZE, KEEP, KEEP, HIT_OFF, nullptr, nullptr},
    {98, KEEP, KEEP_SIZE, KEEP_SIZE, KEEP, KEEP, HIT_OFF, nullptr, nullptr},
    {100, ATTR_THRUST, 240, 60, 15, 10, HIT_ON, nullptr, nullptr},
    {101, ATTR_FIRE, 20, 20, 30, 0, HIT_ON, nullptr, nullptr},
    {102, ATTR_WATER, 20, 20, 30, 0, HIT_ON, nullptr, nullptr},
    {103, ATTR_EARTH, 20, 20, 30, 0, HIT_ON, nullptr, nullptr},
    {104, ATTR_WIND, 20, 20, 30, 0, HIT_ON, nullptr, nullptr},
    {105, ATTR_SLASH, 50, 50, 30, 5, HIT_OFF, nullptr, &imgEfect82},
    {106, ATTR_LIGHT, 600, 240, 12, 12, HIT_OFF, nullptr, &imgEfect83},
    {107, ATTR_DARK, 100, 50, 50, 0, HIT_ON, nullptr, &imgBan[0]},
    {108, ATTR_DARK, 100, 50, 50, 0, HIT_ON, nullptr, &imgBan[0]},
    {109, ATTR_THRUST, 70, 300, 50, 50, HIT_OFF, nullptr, nullptr},
    {110, ATTR_STRIKE, 20, 20, 30, 0, HIT_ON, nullptr, nullptr},
    {111, ATTR_EARTH, 200, 200, 30, 20, HIT_ON, nullptr, &imgEfect13[0]},
    {112, ATTR_LIGHT, 20, 20, KEEP, KEEP, HIT_OFF, nullptr, nullptr},
    {113, ATTR_LIGHT, 40, 40, KEEP, KEEP, HIT_OFF, nullptr, &imgEfect23},
    {114, ATTR_LIGHT, 50, 50, KEEP, KEEP, HIT_OFF, nullptr, &imgEfect87},
    {115, ATTR_LIGHT, 20, 20, 15, 7, HIT_OFF, &sndEStar, nullptr},
};

}  // namespace

// Linear search over kSetUp in which the first match wins. It returns null for kinds without a
// row, such as 96, 97, 99 and 1-55. It sits outside the unnamed namespace, so other code can read
// a kind's row.
const SetUpRow* setUpRow(int kind) {
    for (const SetUpRow& row : kSetUp) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

// Copies one row onto the record. KEEP and KEEP_SIZE leave a field as it is: kind 95 changes only
// hitActive, set to HIT_OFF, while kind 77 sets attribute DARK and a 100 x 100 box, keeps blink
// and stun, and plays sndEWind. Unlike the set-up for kinds 1-55, it calls no kind-specific
// function.
void applySetUp(Shot& s) {
    const SetUpRow* row = setUpRow(s.kind);
    if (row == nullptr) return;
    if (row->attribute != KEEP) s.attribute = row->attribute;
    if (row->width != KEEP_SIZE) s.width = row->width;
    if (row->height != KEEP_SIZE) s.height = row->height;
    if (row->blink != KEEP) s.blinkFrames = row->blink;
    if (row->stun != KEEP) s.stunFrames = row->stun;
    // hit has no keep value, so every row writes it.
    s.hitActive = row->hit;
    // Handles are read through the pointers now, so the sound and image loaded at this moment are
    // the ones used. A null image pointer leaves the record's image alone.
    if (row->sound != nullptr) playOnce(*row->sound);
    if (row->image != nullptr) s.image = *row->image;
}

// A pointer that is null when no stage is current. Unlike the map lookup for kinds 1-55, there is
// no empty fallback map, so callers must check it before use.
const TileMap* stageMap() { return currentStage != nullptr ? &currentStage->tileMap : nullptr; }

// Draws layers copies of the image about the box centre, back layer first. Layer i shifts 9*i
// pixels, rightward when angle is 0 and leftward when it is 1, grows by i/5 and fades by 10*i.
// Rotation is angle*PI, so either 0 or half a turn. Example: layers 3, topAlpha 150 and angle 0
// give offsets 18, 9, 0, scales 1.4, 1.2, 1.0 and alphas 130, 140, 150.
void drawBladeLayers(const Shot& s, int layers, int topAlpha) {
    for (int i = layers - 1; i >= 0; --i) {
        drawRotatedAt(centreX(s) + 9 * i * (1 - 2 * s.angle), centreY(s), 1 + i / 5.0, s.angle * PI, s.image,
                      topAlpha - 10 * i);
    }
}

}  // namespace shotkinds56

void fillShotKinds56to115(ShotKindOps* table) {
    // Every kind with a row gets applySetUp as its set-up. Only that field is written, so step and
    // draw stay as they were.
    for (const shotkinds56::SetUpRow& row : shotkinds56::kSetUp) table[row.kind].setUp = shotkinds56::applySetUp;
    // The group fills run afterwards, so any set-up they write for a kind replaces applySetUp.
    shotkinds56::fillKinds56to75(table);
    shotkinds56::fillKinds76to94(table);
    shotkinds56::fillKinds95to115(table);
}
