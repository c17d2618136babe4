// Private helpers of shot kinds 1-55, 96 and 97: counting, the tile under a
// point and the swing trails several kinds share, plus the steps and drawings
// that the kind table refers to. The helpers of every kind are in
// kinds_common.h.
#pragma once

#include "shots/shot.h"
#include "shots/kinds_common.h"

namespace shotkinds {

// Frees the record once its counter has reached `life` or passed it; true
// when it did.
inline bool freeAt(Shot& s, int life) {
    if (s.counter < life) return false;
    s.reset();
    return true;
}

// Counts the update, then frees the record once the counter has reached
// `life` or passed it; true when freed.
inline bool countTo(Shot& s, int life) {
    s.counter += 1;
    return freeAt(s, life);
}

// Tile kind of the current stage's cell holding the point (0 outside the map
// or without a stage), and whether that kind blocks.
int cellAt(double x, double y);
bool isSolid(int cell);
// Size of the current stage's map in pixels (0 x 0 without a stage).
int mapWidthPx();
int mapHeightPx();

// A swinging weapon turns about a pivot `radius` pixels behind the box
// centre. Its direction at time t is base + sign * ((t + shift) * 2 pi / divisor).
struct SwingPath {
    double base;
    double sign;
    double shift;
    double divisor;
    double at(double t) const { return base + sign * ((t + shift) * TWO_PI / divisor); }
};
// Images k = trail..0, each as the weapon stood `lag` * k frames ago, seen
// from the pivot; image 0 is the current one. Each is turned by its own
// direction plus `turn`, with alpha alpha0 - alphaStep * k.
void drawSwingTrail(const Shot& s, const SwingPath& path, double radius, double lag, int trail, int alpha0,
                    int alphaStep, double scale, double turn);

// ---- Kinds 1-27, 96 and 97 ----------------------------------------------
void setUpKind1(Shot& s);
void stepKind1(Shot& s);
void drawKind1(const Shot& s);
void setUpKind2(Shot& s);
void stepKind2(Shot& s);
void stepKind3(Shot& s);
void drawMirrored190(const Shot& s);  // kinds 3, 8 and 9
void stepKind4(Shot& s);
void drawKind4(const Shot& s);
void stepKind5(Shot& s);
void drawKind5(const Shot& s);
void setUpKind6(Shot& s);
void stepKind6(Shot& s);
void stepKind7(Shot& s);
void drawKind7(const Shot& s);
void stepKind8(Shot& s);
void stepKind9(Shot& s);
void stepKind10(Shot& s);
void drawKind10(const Shot& s);
void stepKind11(Shot& s);
void drawKind11(const Shot& s);
void setUpKind12(Shot& s);
void stepKind12(Shot& s);
void drawKind12(const Shot& s);
void stepKind13(Shot& s);
void drawFacing210(const Shot& s);  // kinds 13 and 14
void stepKind14(Shot& s);
void stepKind15(Shot& s);
void stepKind16(Shot& s);
void stepKind17(Shot& s);
void drawKind17(const Shot& s);
void stepKind18(Shot& s);
void drawKind18(const Shot& s);
void stepKind19(Shot& s);
void stepKind20(Shot& s);
void drawKind20(const Shot& s);
void stepKind21(Shot& s);
void stepKind22(Shot& s);
void drawKind22(const Shot& s);
void stepKind23(Shot& s);
void drawKind23(const Shot& s);
void setUpKind24(Shot& s);
void stepKind24(Shot& s);
void drawKind24(const Shot& s);
void stepKind25(Shot& s);
void stepKind26(Shot& s);
void drawKind26(const Shot& s);
void stepKind27(Shot& s);
void stepKind96(Shot& s);
void drawKind96(const Shot& s);
void stepKind97(Shot& s);
void drawKind97(const Shot& s);

// ---- Kinds 28-55 ----------------------------------------------------------
void stepKind28(Shot& s);
void setUpKind29(Shot& s);
void stepKind29(Shot& s);
void drawKind29(const Shot& s);
void setUpKind30(Shot& s);
void stepKind30(Shot& s);
void drawKind30(const Shot& s);
void stepKind31(Shot& s);
void drawKind31(const Shot& s);
void stepKind32(Shot& s);
void stepKind33(Shot& s);
void drawKind33(const Shot& s);
void stepKind34(Shot& s);
void drawKind34(const Shot& s);
void stepKind35(Shot& s);
void drawKind35(const Shot& s);
void setUpKind36(Shot& s);
void stepKind36(Shot& s);
void drawKind36(const Shot& s);
void setUpKind37(Shot& s);
void stepKind37(Shot& s);
void drawKind37(const Shot& s);
void stepKind38(Shot& s);
void stepKind39(Shot& s);
void drawKind39(const Shot& s);
void stepKind40(Shot& s);
void drawKind40(const Shot& s);
void stepKind41(Shot& s);
void drawKind41(const Shot& s);
void stepKind42(Shot& s);
void drawKind42(const Shot& s);
void stepKind43(Shot& s);
void stepKind44(Shot& s);
void drawKind44(const Shot& s);
void setUpKind45(Shot& s);
void stepKind45(Shot& s);
void drawKind45(const Shot& s);
void stepKind46(Shot& s);
void drawKind46(const Shot& s);
void stepKind47(Shot& s);
void drawKind47(const Shot& s);
void stepKind48(Shot& s);
void drawKind48(const Shot& s);
void setUpKind49(Shot& s);
void stepKind49(Shot& s);
void drawKind49(const Shot& s);
void stepKind50(Shot& s);
void drawKind50(const Shot& s);
void stepKind51(Shot& s);
void drawKind51(const Shot& s);
void stepKind52(Shot& s);
void drawKind52(const Shot& s);
void stepKind53(Shot& s);
void drawKind53(const Shot& s);
void setUpKind54(Shot& s);
void stepKind54(Shot& s);
void drawKind54(const Shot& s);
// Kind 55 shows frames of a two-image sheet that nothing ever loads; both
// handles stay 0, which the platform draws as nothing.
extern const int neverLoadedPair[2];
void stepKind55(Shot& s);

}  // namespace shotkinds
