// Shot kinds 1-55, 96 and 97: one row per kind with the values its set-up
// writes, and the step and drawing that run it. The steps and drawings live
// in kinds_001_027.cpp and kinds_028_055.cpp.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/resources.h"
#include "stage/stage.h"
#include "shots/kinds_001_055_common.h"

namespace shotkinds {

namespace {

// A kind's set-up values plus its step and drawing. setUpFromRow copies the values into the record
// on the update that finds counter 0, and fillShotKinds1to55 copies step and draw into the ops
// table. Where image names a frame array it points at frame 0, as for kind 1. &imgEfect18[1] for
// kind 47 starts on frame 1.
struct ShotKindRow {
    // Index into the ops table, so it must lie in 0..115. Keep each kind once: fill writes every
    // row in turn, so a repeated kind would get the last row's step and draw, while rowOf hands
    // set-up the first row's values.
    int kind;
    // One of ATTR_*, copied to the record's attribute and used as the index into an enemy's
    // attribute-rate table.
    int attribute;
    // Hit box size in world pixels, copied to the record except on partial rows.
    double width, height;
    // Given to a victim's blinkTimer and stunTimer when this shot hits it.
    int blinkFrames, stunFrames;
    // Copied to hitActive on every row, partial ones included: 0 starts the box unable to hit, and
    // any other value lets it hit.
    double hitActive;
    const int* sound;  // played once at set-up; null: none
    const int* image;  // picture at set-up (frame 0 of a sheet); null: left as it is
    // Runs last in setUpFromRow, so whatever it writes wins over the row's values and image.
    void (*setUp)(Shot&);       // the kind's further set-up, or null
    void (*step)(Shot&);
    void (*draw)(const Shot&);  // null: the default drawing
    // Set-up writes only hitActive and the image (kinds 96 and 97).
    bool partial = false;
};

// clang-format off
const ShotKindRow kRows[] = {
//   kind  attribute        width  height  blink stun  hit  sound          image               setUp        step        draw
    {  1, ATTR_LIGHT,       60,    30,     18,   0,    1,   nullptr,       imgEfect01,         setUpKind1,  stepKind1,  drawKind1},
    {  2, ATTR_FIRE,        140,   80,     10,   2,    0,   &sndShika04,   imgEfect03,         setUpKind2,  stepKind2,  nullptr},
    {  3, ATTR_EARTH,       30,    30,     15,   5,    1,   nullptr,       imgEfect02,         nullptr,     stepKind3,  drawMirrored190},
    {  4, ATTR_FIRE,        96,    96,     60,   5,    1,   nullptr,       imgEfect04,         nullptr,     stepKind4,  drawKind4},
    {  5, ATTR_FIRE,        25,    25,     1,    0,    1,   nullptr,       imgEfect05,         nullptr,     stepKind5,  drawKind5},
    {  6, ATTR_FIRE,        178,   123,    10,   5,    0,   &sndShika06,   imgEfect06,         setUpKind6,  stepKind6,  nullptr},
    {  7, ATTR_THRUST,      30,    30,     10,   4,    1,   &sndShika05,   imgEfect07,         nullptr,     stepKind7,  drawKind7},
    {  8, ATTR_EARTH,       30,    30,     30,   5,    1,   nullptr,       imgEfect08,         nullptr,     stepKind8,  drawMirrored190},
    {  9, ATTR_EARTH,       30,    30,     30,   5,    1,   nullptr,       imgEfect09,         nullptr,     stepKind9,  drawMirrored190},
    { 10, ATTR_EARTH,       80,    80,     50,   5,    1,   nullptr,       imgEfect10,         nullptr,     stepKind10, drawKind10},
    { 11, ATTR_STRIKE,      100,   95,     100,  0,    0,   nullptr,       imgEfect11,         nullptr,     stepKind11, drawKind11},
    { 12, ATTR_LIGHT,       120,   60,     9,    0,    1,   nullptr,       imgEfect12,         setUpKind12, stepKind12, drawKind12},
    { 13, ATTR_EARTH,       50,    50,     22,   8,    1,   &sndShika07,   imgEfect13,         nullptr,     stepKind13, drawFacing210},
    { 14, ATTR_EARTH,       30,    30,     20,   10,   0,   &sndEBall,     imgEfect15,         nullptr,     stepKind14, drawFacing210},
    { 15, ATTR_WATER,       40,    50,     18,   0,    0,   nullptr,       imgEfect16,         nullptr,     stepKind15, nullptr},
    { 16, ATTR_WATER,       100,   100,    30,   20,   1,   &sndShika09,   imgEfect17,         nullptr,     stepKind16, nullptr},
    { 17, ATTR_WATER,       100,   100,    0,    0,    0,   nullptr,       imgEfect18,         nullptr,     stepKind17, drawKind17},
    { 18, ATTR_LIGHT,       20,    20,     30,   5,    1,   nullptr,       imgEfect19,         nullptr,     stepKind18, drawKind18},
    { 19, ATTR_SLASH,       100,   100,    30,   30,   0,   nullptr,       imgEfect20,         nullptr,     stepKind19, nullptr},
    { 20, ATTR_WIND,        30,    30,     5,    5,    1,   nullptr,       imgEfect21,         nullptr,     stepKind20, drawKind20},
    { 21, ATTR_WIND,        300,   100,    30,   5,    1,   &sndELaser,    &imgEfect22,        nullptr,     stepKind21, nullptr},
    { 22, ATTR_STRIKE,      40,    40,     12,   12,   1,   nullptr,       &imgEfect23,        nullptr,     stepKind22, drawKind22},
    { 23, ATTR_LIGHT,       40,    70,     18,   0,    0,   nullptr,       imgEfect01,         nullptr,     stepKind23, drawKind23},
    { 24, ATTR_WATER,       200,   200,    60,   2,    0,   &sndETarget,   imgTarget,          setUpKind24, stepKind24, drawKind24},
    { 25, ATTR_FIRE,        100,   200,    50,   10,   0,   &sndELeava,    imgEfect24,         nullptr,     stepKind25, nullptr},
    { 26, ATTR_FIRE,        30,    30,     5,    5,    1,   nullptr,       imgEfect25,         nullptr,     stepKind26, drawKind26},
    { 27, ATTR_FIRE,        60,    120,    20,   10,   0,   &sndEBall,     imgEfect26,         nullptr,     stepKind27, nullptr},
    { 28, ATTR_WATER,       30,    30,     30,   5,    1,   nullptr,       imgEfect27,         nullptr,     stepKind28, nullptr},
    { 29, ATTR_WIND,        40,    40,     40,   5,    1,   &sndETumuji,   imgEfect28,         setUpKind29, stepKind29, drawKind29},
    { 30, ATTR_THRUST,      0,     100,    30,   5,    1,   &sndESwing,    imgEfect29,         setUpKind30, stepKind30, drawKind30},
    { 31, ATTR_SLASH,       30,    30,     10,   5,    1,   &sndEShot,     imgEfect30,         nullptr,     stepKind31, drawKind31},
    { 32, ATTR_EARTH,       50,    200,    15,   5,    0,   &sndENekko,    imgEfect31,         nullptr,     stepKind32, nullptr},
    { 33, ATTR_THRUST,      150,   30,     30,   10,   0,   nullptr,       &imgEfect32,        nullptr,     stepKind33, drawKind33},
    { 34, ATTR_THRUST,      30,    30,     1,    5,    1,   nullptr,       &imgEfect33,        nullptr,     stepKind34, drawKind34},
    { 35, ATTR_STRIKE,      40,    40,     25,   5,    1,   nullptr,       &imgEfect34,        nullptr,     stepKind35, drawKind35},
    { 36, ATTR_FIRE,        300,   300,    50,   50,   1,   &sndEBom2,     imgEfect35,         setUpKind36, stepKind36, drawKind36},
    { 37, ATTR_SLASH,       150,   150,    20,   0,    1,   &sndESwing,    imgEfect36,         setUpKind37, stepKind37, drawKind37},
    { 38, ATTR_EARTH,       30,    30,     20,   10,   0,   &sndEBall,     imgEfect15,         nullptr,     stepKind38, nullptr},
    { 39, ATTR_EARTH,       30,    30,     15,   0,    1,   nullptr,       &imgEfect38,        nullptr,     stepKind39, drawKind39},
    { 40, ATTR_WATER,       100,   100,    30,   3,    0,   nullptr,       imgEfect39,         nullptr,     stepKind40, drawKind40},
    { 41, ATTR_WIND,        100,   100,    0,    0,    0,   nullptr,       imgEfect18,         nullptr,     stepKind41, drawKind41},
    { 42, ATTR_FIRE,        50,    50,     25,   10,   0,   &sndEBall,     imgEfect40,         nullptr,     stepKind42, drawKind42},
    { 43, ATTR_STRIKE,      30,    30,     30,   5,    1,   &sndEShot,     imgEfect41,         nullptr,     stepKind43, nullptr},
    { 44, ATTR_LIGHT,       30,    30,     30,   5,    1,   nullptr,       imgEfect42,         nullptr,     stepKind44, drawKind44},
    { 45, ATTR_LIGHT,       2000,  50,     10,   5,    1,   nullptr,       imgEfect43,         setUpKind45, stepKind45, drawKind45},
    { 46, ATTR_WIND,        50,    50,     30,   3,    1,   nullptr,       imgEfect44,         nullptr,     stepKind46, drawKind46},
    { 47, ATTR_LIGHT,       100,   100,    0,    0,    0,   nullptr,       &imgEfect18[1],     nullptr,     stepKind47, drawKind47},
    { 48, ATTR_LIGHT,       50,    100,    30,   5,    1,   nullptr,       imgEfect45,         nullptr,     stepKind48, drawKind48},
    { 49, ATTR_STRIKE,      150,   150,    20,   0,    0,   nullptr,       imgEfect46,         setUpKind49, stepKind49, drawKind49},
    { 50, ATTR_SLASH,       550,   550,    20,   15,   0,   &sndESwing,    imgEfect46,         nullptr,     stepKind50, drawKind50},
    { 51, ATTR_SLASH,       20,    20,     30,   5,    1,   nullptr,       &imgEfect47,        nullptr,     stepKind51, drawKind51},
    { 52, ATTR_STRIKE,      34,    34,     30,   5,    1,   nullptr,       &imgEfect48,        nullptr,     stepKind52, drawKind52},
    { 53, ATTR_SLASH,       30,    30,     30,   5,    1,   nullptr,       &imgEfect49,        nullptr,     stepKind53, drawKind53},
    { 54, ATTR_LIGHT,       100,   100,    20,   0,    1,   nullptr,       imgEfect50,         setUpKind54, stepKind54, drawKind54},
    { 55, ATTR_STRIKE,      40,    40,     30,   5,    1,   nullptr,       neverLoadedPair,    nullptr,     stepKind55, nullptr},
    { 96, 0,                0,     0,      30,   0,    0,   nullptr,       nullptr,            nullptr,     stepKind96, drawKind96, true},
    { 97, 0,                0,     0,      30,   0,    0,   nullptr,       &imgStetusBarFrame, nullptr,     stepKind97, drawKind97, true},
};
// clang-format on

const ShotKindRow* rowOf(int kind) {
    // Linear search in which the first row with this kind wins. It runs only from setUpFromRow,
    // once per set-up rather than every frame.
    auto it = std::find_if(std::begin(kRows), std::end(kRows), [kind](const ShotKindRow& r) { return r.kind == kind; });
    // Null for any kind outside the table, and setUpFromRow then leaves the record untouched.
    return it != std::end(kRows) ? &*it : nullptr;
}

// The set-up every kind of the table shares, on the update that finds the
// counter 0: the row's values, its sound and picture, then the kind's own part.
void setUpFromRow(Shot& s) {
    const ShotKindRow* row = rowOf(s.kind);
    if (row == nullptr) return;
    // Partial rows (kinds 96 and 97) keep attribute, size, blink and stun as the record already
    // had them, so the zeros in their rows are never used. For kind 97, set-up writes only
    // hitActive 0 and the image imgStetusBarFrame.
    if (!row->partial) {
        s.attribute = row->attribute;
        s.width = row->width;
        s.height = row->height;
        s.blinkFrames = row->blinkFrames;
        s.stunFrames = row->stunFrames;
    }
    s.hitActive = row->hitActive;
    // The handle is read through the pointer at set-up time, so a handle loaded or replaced after
    // kRows was built is the one played.
    if (row->sound != nullptr) playOnce(*row->sound);
    // The image handle is likewise read now rather than when the table was built. A null pointer
    // leaves the record's image, so kind 96 keeps whatever image it had.
    if (row->image != nullptr) s.image = *row->image;
    if (row->setUp != nullptr) row->setUp(s);
}

// The current stage's tile map, or a shared empty map built once when no stage is current, so the
// probes below need no null check. With no stage they report whatever a default TileMap holds.
const TileMap& stageMap() {
    static const TileMap none;
    return currentStage != nullptr ? currentStage->tileMap : none;
}

}  // namespace

// Cell under a world point. Both coordinates go through pixel, which truncates toward zero, so x =
// -0.5 and x = 0.9 both probe pixel 0, and x = 31.9 probes 31.
int cellAt(double x, double y) { return stageMap().cellAt(pixel(x), pixel(y)); }

// Water counts as open, like empty, and every other cell blocks. Shot::moveWithCollision uses the
// same rule for its bottom and centre probes.
bool isSolid(int cell) { return cell != TILE_EMPTY && cell != TILE_WATER; }

// Map size in pixels; with no stage, this is the empty map's size.
int mapWidthPx() { return stageMap().widthPx; }
int mapHeightPx() { return stageMap().heightPx; }

// Draws trail + 1 copies of the image, oldest first so the newest lands on top. Copy k sits at the
// path's angle lag*k frames ago, on a circle of the given radius around a pivot at the box centre
// minus radius times (cos now, sin now), so copy 0 is exactly at the centre. Alpha falls by
// alphaStep per copy: trail 2, alpha0 200 and alphaStep 50 give 100, 150, then 200.
void drawSwingTrail(const Shot& s, const SwingPath& path, double radius, double lag, int trail, int alpha0,
                    int alphaStep, double scale, double turn) {
    const double cx = centreX(s);
    const double cy = centreY(s);
    // The angle now. Subtracting its cosine and sine pins the k = 0 copy to the box centre.
    const double now = path.at(s.counter);
    for (int k = trail; k >= 0; --k) {
        // counter - lag*k is a double, so lag need not be whole. Early in the swing the value can
        // fall below 0, and the path is then asked for a time before the start.
        const double a = path.at(s.counter - lag * k);
        drawRotatedAt(cx + radius * (std::cos(a) - std::cos(now)), cy + radius * (std::sin(a) - std::sin(now)), scale,
                      a + turn, s.image, alpha0 - alphaStep * k);
    }
}

}  // namespace shotkinds

// Every kind in kRows gets setUpFromRow as its set-up, whether or not its row has a setUp of its
// own, along with the row's step and draw. A null draw stays null, so Shot::draw falls back to
// drawDefault.
void fillShotKinds1to55(ShotKindOps* table) {
    for (const shotkinds::ShotKindRow& row : shotkinds::kRows) {
        // Replaces the whole entry, setting setUp, step and draw at once.
        table[row.kind] = ShotKindOps{shotkinds::setUpFromRow, row.step, row.draw};
    }
}
