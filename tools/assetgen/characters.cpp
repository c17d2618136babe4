#include "tools/assetgen/characters.h"

#include <cmath>
#include <optional>

namespace assetgen {

namespace {

const Rgba kRim = rgba(255, 255, 255);  // the outer outline every playable figure wears

// Draws in the 30 x 30 box of a figure that looks right: local coordinates,
// moved to (ox, oy) and scaled.
class Pen {
public:
    Pen(Canvas& c, double ox, double oy, double scale = 1) : c_(c), ox_(ox), oy_(oy), s_(scale) {}
    void ellipse(double x, double y, double rx, double ry, Rgba col) {
        c_.fillEllipse(ox_ + x * s_, oy_ + y * s_, rx * s_, ry * s_, col);
    }
    void line(double x1, double y1, double x2, double y2, double w, Rgba col) {
        c_.line(ox_ + x1 * s_, oy_ + y1 * s_, ox_ + x2 * s_, oy_ + y2 * s_, w * s_, col);
    }
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Rgba col) {
        c_.triangle(ox_ + x1 * s_, oy_ + y1 * s_, ox_ + x2 * s_, oy_ + y2 * s_, ox_ + x3 * s_, oy_ + y3 * s_, col);
    }
    // A limb of length len from (x, y) at angle a (0 forward, positive down);
    // returns its end.
    std::pair<double, double> limb(double x, double y, double a, double len, double w, Rgba col) {
        const double ex = x + std::cos(a) * len, ey = y + std::sin(a) * len;
        line(x, y, ex, ey, w, col);
        return {ex, ey};
    }

private:
    Canvas& c_;
    double ox_, oy_, s_;
};

// A blade held at (x, y), pointing at angle a, with its cross-guard.
void blade(Pen& p, double x, double y, double a, double len, Rgba metal) {
    const double nx = -std::sin(a), ny = std::cos(a);
    p.line(x, y, x + std::cos(a) * len, y + std::sin(a) * len, 2.2, metal);
    p.line(x + std::cos(a) * 2, y + std::sin(a) * 2, x + std::cos(a) * (len - 1), y + std::sin(a) * (len - 1), 0.8,
           kWhite);
    p.line(x - nx * 2.2, y - ny * 2.2, x + nx * 2.2, y + ny * 2.2, 1.6, rgba(240, 200, 60));
}

// ---- The deer hero: antlers, a red scarf, two legs and a sword ----------------

struct DeerPose {
    double footBack = -3, footFront = 3;  // feet's x from the hips
    double lift = 0;                      // feet raised (a step or a jump)
    double lean = 0;                      // head and shoulders pushed forward
    double arm = 1.2;                     // front arm's angle (0 forward, positive down)
    std::optional<double> sword = {};     // the sword's angle, when drawn
    double scarf = 0;                     // flutter of the scarf's end
};

const Rgba kDeerBody = rgba(200, 128, 58);
const Rgba kDeerHead = rgba(214, 146, 74);
const Rgba kDeerDark = rgba(118, 66, 30);
const Rgba kCream = rgba(250, 228, 184);
const Rgba kAntler = rgba(246, 236, 204);
const Rgba kScarf = rgba(226, 36, 44);

void deerAntlers(Pen& p, double hx, double hy) {
    p.line(hx - 1.5, hy - 3.5, hx - 3.5, hy - 7, 1.5, kAntler);
    p.line(hx - 2.6, hy - 5.3, hx - 0.8, hy - 7.2, 1.3, kAntler);
    p.line(hx + 0.8, hy - 3.6, hx + 2.4, hy - 6.8, 1.5, kAntler);
    p.line(hx + 1.7, hy - 5.4, hx + 4, hy - 6.2, 1.3, kAntler);
}

void deerHead(Pen& p, double hx, double hy) {
    p.ellipse(hx - 4, hy - 2.6, 2.3, 1.2, kDeerDark);  // ear
    deerAntlers(p, hx, hy);
    p.ellipse(hx, hy, 4.5, 4, kDeerHead);
    p.ellipse(hx + 4, hy + 1.2, 2.6, 2, kCream);  // muzzle
    p.ellipse(hx + 6, hy + 0.7, 1, 1, kInk);      // nose
    p.ellipse(hx + 1.5, hy - 1, 1.4, 1.5, kWhite);
    p.ellipse(hx + 2, hy - 1, 0.8, 1, kInk);
}

void paintDeer(Pen& p, const DeerPose& d) {
    const double lx = d.lean;
    // Back arm and back leg first, behind the body.
    p.limb(13 + lx, 16, d.arm + 0.5, 5.5, 2.4, kDeerDark);
    p.line(13, 21, 13 + d.footBack, 27 - d.lift, 3, kDeerDark);
    p.ellipse(13 + d.footBack, 27 - d.lift, 1.8, 1, kInk);
    // Scarf's end flying behind the neck.
    p.triangle(13 + lx, 12.5, 13 + lx, 15, 6.5 + lx, 15.5 + d.scarf, kScarf);
    // Body with its cream belly.
    p.ellipse(14.5 + lx * 0.4, 18.5, 5, 5.5, kDeerBody);
    p.ellipse(16.5 + lx * 0.4, 19.5, 2.5, 3.4, kCream);
    p.line(16, 21, 16 + d.footFront, 27 - d.lift, 3, kDeerBody);
    p.ellipse(16 + d.footFront, 27 - d.lift, 1.8, 1, kInk);
    deerHead(p, 18 + lx, 10);
    p.ellipse(16 + lx, 13.6, 4, 1.6, kScarf);
    // Front arm, and the sword in its hand.
    const auto [hx, hy] = p.limb(16 + lx, 16, d.sword ? *d.sword : d.arm, 5.5, 2.6, kDeerHead);
    if (d.sword) blade(p, hx, hy, *d.sword, 12, rgba(214, 226, 240));
    p.ellipse(hx, hy, 1.4, 1.4, kDeerHead);
}

// The hero curled up and rolling: the antlers turn round with the frame.
void paintDeerBall(Pen& p, double a) {
    const double cx = 15, cy = 16;
    for (double side : {-0.38, 0.38}) {
        const double b = a + side;
        p.line(cx + std::cos(b) * 6, cy + std::sin(b) * 6, cx + std::cos(b) * 12, cy + std::sin(b) * 12, 1.6, kAntler);
    }
    p.ellipse(cx, cy, 8.5, 8.5, kDeerBody);
    p.ellipse(cx - std::cos(a) * 2.5, cy - std::sin(a) * 2.5, 4.5, 4.5, kCream);
    p.line(cx + std::cos(a + kPi / 2) * 8, cy + std::sin(a + kPi / 2) * 8, cx + std::cos(a) * 4,
           cy + std::sin(a) * 4, 2.4, kScarf);
    p.ellipse(cx + std::cos(a) * 5, cy + std::sin(a) * 5, 1.3, 1.3, kInk);  // the eye looking out
}

// Standing, walking and jumping: the four frames of the walk cycle, the
// fourth (a knee raised) also the rising jump.
DeerPose deerWalk(int i) {
    switch (i % 4) {
        case 0: return {.footBack = -3, .footFront = 3, .arm = 1.3};
        case 1: return {.footBack = -1, .footFront = 1, .arm = 1.0, .scarf = 1};
        case 2: return {.footBack = 3, .footFront = -3, .arm = 1.5};
        default: return {.footBack = -2, .footFront = 3, .lift = 3, .arm = -0.4, .scarf = 1.5};
    }
}

// The attack: the sword from behind the head down to the front.
DeerPose deerAttack(int i) {
    static constexpr double kSword[4] = {-2.0, -0.8, 0.0, 0.55};
    static constexpr double kLean[4] = {-0.5, 1, 2, 1.5};
    return {.footBack = -3, .footFront = 4, .lean = kLean[i % 4], .sword = kSword[i % 4], .scarf = double(i % 2)};
}

// ---- The teacher: an old deer in a robe, floating, with a staff ----------------

const Rgba kRobe = rgba(104, 66, 178);
const Rgba kRobeDark = rgba(66, 38, 120);
const Rgba kTrim = rgba(250, 206, 70);
const Rgba kOldFur = rgba(178, 154, 124);

void paintTeacher(Pen& p, int i) {
    const double by = std::sin(i * kPi / 3) * 1.0;  // floating bob
    // The staff with its glowing head.
    p.line(24, 6 + by, 24, 27 + by * 0.5, 2, rgba(132, 84, 40));
    p.ellipse(24, 5 + by, 2.3, 2.3, rgba(255, 232, 110));
    // The robe flaring out to the hem, its tail trailing behind.
    p.triangle(8, 19 + by, 2.5, 24 + by, 9, 26 + by, kRobeDark);
    p.triangle(11, 13 + by, 19, 13 + by, 22, 26 + by, kRobe);
    p.triangle(11, 13 + by, 6, 26 + by, 22, 26 + by, kRobe);
    p.line(6.5, 25.3 + by, 21.5, 25.3 + by, 1.6, kTrim);
    p.line(15, 14 + by, 15, 25 + by, 1, kRobeDark);
    // Head: grey fur, large antlers, bushy brows and a long white beard.
    const double hx = 16, hy = 9.5 + by;
    p.ellipse(hx - 4, hy - 2.4, 2.2, 1.1, rgba(130, 110, 90));
    p.line(hx - 1.5, hy - 3.2, hx - 5, hy - 6.5, 1.5, kAntler);
    p.line(hx - 3.4, hy - 4.9, hx - 3, hy - 7.3, 1.3, kAntler);
    p.line(hx - 4.4, hy - 5.8, hx - 7, hy - 5.6, 1.3, kAntler);
    p.line(hx + 1, hy - 3.4, hx + 3.6, hy - 7, 1.5, kAntler);
    p.line(hx + 2.4, hy - 5.3, hx + 5.4, hy - 5.6, 1.3, kAntler);
    p.ellipse(hx, hy, 4.3, 3.8, kOldFur);
    p.ellipse(hx + 3.8, hy + 1, 2.4, 1.8, rgba(214, 198, 172));
    p.ellipse(hx + 5.8, hy + 0.5, 0.9, 0.9, kInk);
    p.triangle(hx - 0.5, hy + 2, hx + 5, hy + 2.2, hx + 1, hy + 10.5, rgba(246, 246, 246));
    p.ellipse(hx + 1.6, hy - 1.9, 2, 0.9, rgba(246, 246, 246));
    p.line(hx + 0.6, hy - 0.5, hx + 2.6, hy - 0.5, 1, kInk);
    // The sleeve reaching to the staff.
    p.line(18, 15.5 + by, 23, 17 + by, 3, kRobe);
    p.ellipse(23.5, 17 + by, 1.5, 1.5, kOldFur);
}

// ---- Mari: a girl with long red hair, a skirt and a long blade ---------------

enum class Legs { Stand, StepA, StepB, Air, Crouch, Hover };

struct MariPose {
    Legs legs = Legs::Stand;
    double arm = 1.2;    // front arm's angle
    bool blade = false;  // the blade along the arm
    bool glow = false;   // a spell at the hand
    double lean = 0;
};

// The 21 frames: stand, walk, air, wind-up, the level and the rising swings,
// the hop, the recoveries, the spin, the hover, the spells.
const MariPose kMariPoses[21] = {
    {Legs::Stand, 1.2},
    {Legs::StepA, 0.9},
    {Legs::Air, -0.4},
    {Legs::Stand, -2.4, true, false, -1},
    {Legs::Stand, 0.0, true, false, 1},
    {Legs::StepB, 0.35, true, false, 1.5},
    {Legs::Air, -0.8},
    {Legs::Crouch, 0.9, true},
    {Legs::Crouch, 1.1},
    {Legs::Air, -0.9, true},
    {Legs::Air, -1.4, true},
    {Legs::Air, 2.6, true},
    {Legs::Hover, -0.3},
    {Legs::Hover, -0.5},
    {Legs::Stand, -1.3, false, true},
    {Legs::Stand, 0.1, false, true, 1},
    {Legs::Crouch, -2.0, true},
    {Legs::Stand, 0.6, true, false, 1},
    {Legs::Stand, -0.6, false, true},
    {Legs::StepB, 1.1},
    {Legs::Air, 0.3},
};

const Rgba kHair = rgba(160, 28, 58);
const Rgba kSkin = rgba(252, 222, 194);
const Rgba kSkirt = rgba(222, 58, 140);
const Rgba kStocking = rgba(58, 42, 72);

void paintMari(Pen& p, const MariPose& m, int i) {
    const double lx = m.lean;
    const double drop = m.legs == Legs::Crouch ? 2 : 0;
    const double flutter = (i % 2) * 1.2;
    // Legs and boots: (hip x, foot x, foot y) of the back and the front leg.
    struct Leg {
        double hip, fx, fy;
    };
    Leg back{14, 13, 27}, front{16.5, 17.5, 27};
    switch (m.legs) {
        case Legs::StepA: back = {14, 11.5, 27}, front = {16.5, 19.5, 26}; break;
        case Legs::StepB: back = {14, 16.5, 26.5}, front = {16.5, 13.5, 27}; break;
        case Legs::Air: back = {14, 11, 24.5}, front = {16.5, 19, 24}; break;
        case Legs::Crouch: back = {14, 10.5, 27}, front = {16.5, 20.5, 27}; break;
        case Legs::Hover: back = {14.5, 14.5, 27}, front = {16, 16.5, 26.5}; break;
        default: break;
    }
    for (const Leg& l : {back, front}) {
        p.line(l.hip, 20 + drop, l.fx, l.fy, 2.2, kStocking);
        p.ellipse(l.fx + 0.6, l.fy - 0.2, 1.7, 1.1, rgba(122, 62, 40));
    }
    // Long hair streaming behind.
    p.triangle(12 + lx, 6 + drop, 4 + lx - flutter, 17 + drop + flutter, 13 + lx, 16 + drop, kHair);
    p.ellipse(12 + lx, 11 + drop, 3.6, 5.5, kHair);
    // Skirt, bodice and the ribbon at the chest.
    p.triangle(12.5 + lx * 0.5, 16 + drop, 8.5, 23 + drop * 0.5, 21.5, 23 + drop * 0.5, kSkirt);
    p.triangle(18.5 + lx * 0.5, 16 + drop, 12.5 + lx * 0.5, 16 + drop, 21.5, 23 + drop * 0.5, kSkirt);
    p.line(9, 22.6 + drop * 0.5, 21, 22.6 + drop * 0.5, 1.1, kWhite);
    p.ellipse(15.5 + lx * 0.6, 14.5 + drop, 3, 3.4, rgba(244, 240, 252));
    p.ellipse(17.3 + lx * 0.6, 13.8 + drop, 1.2, 1, kScarf);
    // Head: face, hair over the top, the bow, the eye.
    const double hx = 16.5 + lx, hy = 8.8 + drop;
    p.ellipse(hx + 0.5, hy + 0.3, 4, 4, kSkin);
    p.ellipse(hx - 1.2, hy - 2.8, 4.2, 2.2, kHair);
    p.ellipse(hx - 3.3, hy, 1.6, 3.2, kHair);
    p.ellipse(hx - 4.2, hy - 4.2, 1.6, 1.2, rgba(255, 236, 120));
    p.ellipse(hx + 2.2, hy + 0.2, 1.2, 1.5, kWhite);
    p.ellipse(hx + 2.6, hy + 0.3, 0.8, 1.1, rgba(60, 70, 170));
    p.line(hx + 2, hy + 2.8, hx + 3.4, hy + 2.6, 0.9, rgba(200, 80, 90));
    // Sleeved arm, with the blade or a spell in the hand.
    const auto [ex, ey] = p.limb(16 + lx * 0.6, 13 + drop, m.arm, 5, 2.2, shade(kSkirt, 0.8));
    p.ellipse(ex, ey, 1.2, 1.2, kSkin);
    if (m.blade) blade(p, ex, ey, m.arm, 13, rgba(226, 214, 246));
    if (m.glow) p.ellipse(ex + std::cos(m.arm) * 1.5, ey + std::sin(m.arm) * 1.5, 2.2, 2.2, rgba(255, 150, 220));
}

// ---- Sheets --------------------------------------------------------------------

void outlineFigure(Canvas& c) {
    c.outline(kInk);
    c.outline(kRim);
}

MariPose mariWalk(int i) {
    static const int kFrames[4] = {0, 1, 0, 19};
    return kMariPoses[kFrames[i % 4]];
}

void paintStanding(Pen& p, Character who, int i) {
    switch (who) {
        case Character::Deer: paintDeer(p, deerWalk(i)); break;
        case Character::Teacher: paintTeacher(p, i); break;
        case Character::Mari: paintMari(p, mariWalk(i), i); break;
    }
}

}  // namespace

bool paintCharacterFrame(Canvas& c, const std::string& sheet, const Frame& f) {
    Pen p(c, f.x, f.y);
    if (sheet == "shika01" || sheet == "mapchara") {
        paintDeer(p, deerWalk(f.index));
    } else if (sheet == "shika02") {
        paintDeer(p, deerAttack(f.index));
    } else if (sheet == "shika03") {
        if (f.index == 0)  // the dash: leaning into the run, the scarf flying
            paintDeer(p, {.footBack = -6, .footFront = 5, .lift = 1, .lean = 2.5, .arm = 0.3, .scarf = 2});
        else
            paintDeerBall(p, -kPi / 2 + (f.index - 1) * kPi / 4);
    } else if (sheet == "shikasensei" || sheet == "senseimapchara") {
        paintTeacher(p, f.index);
    } else if (sheet == "mari01") {
        paintMari(p, kMariPoses[f.index % 21], f.index);
    } else if (sheet == "marimapchara") {
        paintMari(p, mariWalk(f.index), f.index);
    } else {
        return false;
    }
    outlineFigure(c);
    return true;
}

void paintCharacterEmblem(Canvas& c, Character who, double x, double y, double scale) {
    Pen p(c, x, y, scale);
    paintStanding(p, who, 0);
    outlineFigure(c);
}

}  // namespace assetgen
