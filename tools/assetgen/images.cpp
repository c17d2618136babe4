// Stand-in pictures. Every sheet keeps exactly the frame grid the game cuts
// it into; what is drawn in a frame only has to say what it is: figures with
// a face looking right (the game mirrors them for the left), translucent
// shapes for effects, textures that tile for the map, readable digits, and
// framed boxes for the windows and the status bar.
//
// Sizes of the whole pictures (the game only says how they are drawn):
// - backgrounds back*.png, darkback, titleback, title1-5 and the endings:
//   640 x 480, the screen (parallax layers are repeated every 640 pixels);
//   title5 is the iris: at scale 0.8 it leaves exactly the margins the black
//   bars then cover, so it is a full-screen black frame with a round hole;
// - whitedot, blackdot, reddot: 1 x 1 (stretched or scaled where used);
// - door, treasure, stalker, fieldblack, canon, hari2: 50 x 50 (their boxes);
//   hari 50 x 25; hari3 100 x 100; ningenking3 400 x 400; step3 300 x 6;
// - resistpoint, blockpoint: 100 x 20 like the frames of weakpoint.png;
// - enemylife: 501 x 20 (drawn up to M / 10 x 5 + 1 pixels for a bar of 500);
// - stetus: 400 x 60, holding every piece cut from it;
// - messewindow: 560 x 160 (stretched into (40, 40)-(600, 200));
//   hukidasi: 490 x 160 (stretched into (120, 30)-(610, 190));
// - equip: 64 x 64, the marker around a 50 x 50 weapon icon;
// - fieldmap: 450 x 450, the 9 x 9 grid of 50-pixel cells;
// - scutin0, scutin1: 400 x 300, centred at (320, 220) above the name;
// - unify_shika, unify_mari, unify_sensei: 632 x 72, the status bar at (4, 405).
#include "tools/assetgen/images.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/asset_list.h"
#include "tools/assetgen/characters.h"
#include "tools/assetgen/encode.h"

namespace assetgen {

namespace {

const Rgba kBlack = rgba(0, 0, 0);

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string baseName(const std::string& file) { return file.substr(0, file.find('.')); }

double hueOf(const std::string& name) { return double(hashName(name) % 360); }

// ---- Frame painters ---------------------------------------------------------

void frameNumber(Canvas& c, const Frame& f) {
    if (f.w < 24 || f.h < 24) return;
    const int scale = f.h >= 90 && f.w >= 90 ? 2 : 1;
    c.outlinedText(f.x + 2 * scale, f.y + 2 * scale, std::to_string(f.index), scale, kWhite, kInk);
}

// A creature: body, legs in step with the frame, and a head whose eyes look
// to the right.
void paintFigure(Canvas& c, const Frame& f, double hue) {
    const double w = f.w, h = f.h;
    const Rgba body = hsv(hue + f.index * 9, 0.65, 0.85);
    const Rgba dark = shade(body, 0.45);
    const double bob = (f.index % 2) * std::max(1.0, h / 25);
    const double ox = f.x, oy = f.y + bob;

    if (std::min(w, h) < 16) {  // tiny sprites: a dot with a highlight
        c.fillEllipse(f.x + w / 2, f.y + h / 2, w / 2 - 0.5, h / 2 - 0.5, body);
        c.fillEllipse(f.x + w * 0.65, f.y + h * 0.35, std::max(1.0, w / 6), std::max(1.0, h / 6), kWhite);
        return;
    }

    double bx, by, brx, bry, hx, hy, hr;
    if (w >= 1.6 * h) {  // long creature: body along x, head at the front
        bx = w * 0.42, by = h * 0.58, brx = w * 0.34, bry = h * 0.28;
        hx = w * 0.78, hy = h * 0.45, hr = h * 0.26;
    } else if (h >= 1.6 * w) {  // tall creature
        bx = w * 0.5, by = h * 0.6, brx = w * 0.34, bry = h * 0.3;
        hx = w * 0.55, hy = h * 0.22, hr = w * 0.3;
    } else {
        bx = w * 0.47, by = h * 0.62, brx = w * 0.3, bry = h * 0.24;
        hx = w * 0.56, hy = h * 0.33, hr = std::min(w, h) * 0.21;
    }
    const double lw = std::max(2.0, std::min(w, h) / 12);
    // Legs swing with the frame number.
    const double swing = ((f.index % 4) - 1.5) * brx * 0.25;
    const double footY = std::min(h - 1.0 - bob, by + bry + h * 0.2);
    c.line(ox + bx - brx * 0.4, oy + by + bry * 0.6, ox + bx - brx * 0.4 + swing, f.y + footY, lw, dark);
    c.line(ox + bx + brx * 0.4, oy + by + bry * 0.6, ox + bx + brx * 0.4 - swing, f.y + footY, lw, dark);
    // Arm raised further on later frames.
    const double armAngle = -kPi / 6 - (f.index % 3) * kPi / 5;
    const double armLen = std::max(brx, bry) * 0.9;
    c.line(ox + bx + brx * 0.5, oy + by - bry * 0.3, ox + bx + brx * 0.5 + std::cos(armAngle) * armLen,
           oy + by - bry * 0.3 + std::sin(armAngle) * armLen, lw, dark);
    // Body and head with a dark rim.
    c.fillEllipse(ox + bx, oy + by, brx + 1.5, bry + 1.5, kInk);
    c.fillEllipse(ox + bx, oy + by, brx, bry, body);
    c.fillEllipse(ox + bx - brx * 0.2, oy + by + bry * 0.2, brx * 0.5, bry * 0.45, shade(body, 1.35));
    c.fillEllipse(ox + hx, oy + hy, hr + 1.5, hr + 1.5, kInk);
    c.fillEllipse(ox + hx, oy + hy, hr, hr, shade(body, 1.15));
    // Eyes on the right half of the head, pupils looking right.
    const double er = std::max(1.5, hr * 0.22);
    for (double ex : {hx + hr * 0.05, hx + hr * 0.55}) {
        c.fillEllipse(ox + ex, oy + hy - hr * 0.15, er, er * 1.2, kWhite);
        c.fillEllipse(ox + ex + er * 0.45, oy + hy - hr * 0.15, er * 0.55, er * 0.7, kInk);
    }
    // Mouth: open on odd frames.
    if (f.index % 2)
        c.fillEllipse(ox + hx + hr * 0.45, oy + hy + hr * 0.45, hr * 0.2, hr * 0.18, kInk);
    else
        c.line(ox + hx + hr * 0.2, oy + hy + hr * 0.45, ox + hx + hr * 0.75, oy + hy + hr * 0.4, std::max(1.0, hr / 8), kInk);
    frameNumber(c, f);
}

// A translucent shape that grows and turns over the frames.
void paintEffect(Canvas& c, const Frame& f, double hue, uint64_t kind) {
    const double t = (f.index + 1.0) / f.count;
    const double cx = f.x + f.w / 2.0, cy = f.y + f.h / 2.0;
    const double rx = f.w / 2.0 * (0.55 + 0.45 * t), ry = f.h / 2.0 * (0.55 + 0.45 * t);
    const Rgba col = hsv(hue, 0.55, 1.0, 200);
    const Rgba core = hsv(hue, 0.15, 1.0, 230);
    // A stretched glow filling the frame's shape.
    for (int k = 6; k >= 1; --k)
        c.fillEllipse(cx, cy, rx * k / 6, ry * k / 6, withAlpha(col, 30 + (6 - k) * 20));
    c.fillEllipse(cx, cy, rx * 0.3, ry * 0.3, core);
    const double r = std::min(rx, ry);
    const double lw = std::max(1.0, std::min(f.w, f.h) / 20.0);
    switch (kind % 3) {
        case 0:  // spokes turning with the frame
            for (int s = 0; s < 6; ++s) {
                double a = s * kPi / 3 + f.index * kPi / 9;
                c.line(cx, cy, cx + std::cos(a) * rx, cy + std::sin(a) * ry, lw, withAlpha(core, 170));
            }
            break;
        case 1:  // rings
            c.ring(cx, cy, r * 0.95, lw * 1.5, withAlpha(core, 190));
            c.ring(cx, cy, r * 0.6 * t + r * 0.2, lw, withAlpha(core, 150));
            break;
        default:  // a slash arc
            for (int s = 0; s < 12; ++s) {
                double a0 = -kPi / 2 + s * kPi / 12 + f.index * 0.3, a1 = a0 + kPi / 12;
                c.line(cx + std::cos(a0) * rx * 0.85, cy + std::sin(a0) * ry * 0.85, cx + std::cos(a1) * rx * 0.85,
                       cy + std::sin(a1) * ry * 0.85, lw * 2, withAlpha(core, 200));
            }
            break;
    }
}

// Ground, wall or stone texture with a period of 25 pixels, so any two
// frames side by side join.
Rgba texel(int x, int y, int kind) {
    const int u = ((x % 25) + 25) % 25, v = ((y % 25) + 25) % 25;
    switch (kind % 4) {
        case 0: {  // earth: speckles
            const bool dot = ((u * 7 + v * 13) % 11) == 0;
            return dot ? rgba(110, 72, 40) : rgba(150, 100, 58);
        }
        case 1: {  // bricks
            const bool mortar = v == 0 || v == 12 || (v < 12 ? u == 0 : u == 12);
            return mortar ? rgba(90, 90, 96) : rgba(168, 84, 64);
        }
        case 2: {  // grey stone
            const bool crack = u == v || u == 24 - v / 2;
            return crack ? rgba(96, 100, 110) : rgba(140, 144, 156);
        }
        default: {  // dark rock
            const bool dot = ((u * 5 + v * 3) % 7) == 0;
            return dot ? rgba(60, 50, 70) : rgba(90, 76, 100);
        }
    }
}

void paintTexture(Canvas& c, int x0, int y0, int w, int h, int kind) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.set(x0 + x, y0 + y, texel(x, y, kind));
}

// One 50 x 50 block with a rim.
void paintBlock(Canvas& c, int x0, int y0, int kind) {
    paintTexture(c, x0, y0, 50, 50, kind);
    c.frameRect(x0, y0, 50, 50, shade(texel(1, 1, kind), 0.5), 3);
    c.fillRect(x0 + 3, y0 + 3, 44, 2, shade(texel(1, 1, kind), 1.4));
}

// The 4 x 4 quarters of an auto-tiled kind: one 100 x 100 picture of a 2 x 2
// block whose outer border is the tile's edge (grass on top of earth).
void paintAutoTile(Canvas& c, int kind) {
    paintTexture(c, 0, 0, 100, 100, kind);
    const Rgba edge = shade(texel(1, 1, kind), 0.45);
    c.frameRect(0, 0, 100, 100, edge, 3);
    if (kind % 4 == 0) {  // earth gets grass along its top
        c.fillRect(0, 0, 100, 8, rgba(70, 160, 60));
        c.fillRect(0, 8, 100, 2, rgba(40, 110, 40));
    }
}

void paintWater(Canvas& c) {
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const int wave = ((x + (y / 6) * 5) % 25 < 3 && y % 12 == 3) ? 60 : 0;
            c.set(x, y, rgba(40 + wave, 110 + wave, 220, 170));
        }
    // Frame 1 is the foam that rims solid ground next to water: a 10 x 10 blot.
    c.fillEllipse(55, 5, 5, 5, rgba(220, 240, 255, 200));
}

void paintDigit(Canvas& c, const Frame& f, Rgba colour) {
    const std::string d = std::to_string(f.index % 10);
    const int scale = std::max(1, std::min(f.w / 6, f.h / 8));
    const int x = f.x + (f.w - Canvas::textWidth(d, scale)) / 2, y = f.y + (f.h - 7 * scale) / 2;
    c.outlinedText(x, y, d, scale, colour, kInk);
}

void paintIcon(Canvas& c, const Frame& f, double hue) {
    const Rgba bg = hsv(hue + f.index * 31, 0.6, 0.7);
    c.fillRect(f.x + 1, f.y + 1, f.w - 2, f.h - 2, bg);
    c.frameRect(f.x, f.y, f.w, f.h, kInk, 1);
    c.frameRect(f.x + 1, f.y + 1, f.w - 2, f.h - 2, shade(bg, 1.5), 2);
    // A weapon-like mark: blade and guard at an angle of their own.
    const double cx = f.x + f.w / 2.0, cy = f.y + f.h / 2.0, r = f.w * 0.32;
    const double a = -kPi / 4 + (f.index % 4) * kPi / 8;
    c.line(cx - std::cos(a) * r, cy - std::sin(a) * r, cx + std::cos(a) * r, cy + std::sin(a) * r, 4, kWhite);
    c.line(cx - std::sin(a) * r * 0.4, cy + std::cos(a) * r * 0.4, cx + std::sin(a) * r * 0.4,
           cy - std::cos(a) * r * 0.4, 3, shade(bg, 0.4));
    frameNumber(c, f);
}

void paintPortrait(Canvas& c, const Frame& f) {
    const double hue = f.index * 47.0;
    c.verticalGradient(f.x, f.y, f.w, f.h, hsv(hue, 0.3, 0.95), hsv(hue, 0.5, 0.6));
    const double cx = f.x + f.w / 2.0, cy = f.y + f.h * 0.55, r = f.w * 0.33;
    c.fillEllipse(cx, cy, r + 2, r + 2, kInk);
    c.fillEllipse(cx, cy, r, r, hsv(hue + 20, 0.35, 1.0));
    c.fillEllipse(cx, cy - r * 0.75, r * 0.95, r * 0.45, hsv(hue + 180, 0.6, 0.5));  // hair
    for (double ex : {cx - r * 0.15, cx + r * 0.4}) {
        c.fillEllipse(ex, cy - r * 0.05, r * 0.13, r * 0.18, kWhite);
        c.fillEllipse(ex + r * 0.05, cy - r * 0.05, r * 0.07, r * 0.11, kInk);
    }
    switch (f.index % 3) {
        case 0: c.line(cx, cy + r * 0.45, cx + r * 0.4, cy + r * 0.45, 2, kInk); break;
        case 1: c.fillEllipse(cx + r * 0.2, cy + r * 0.45, r * 0.18, r * 0.15, kInk); break;
        default: c.line(cx, cy + r * 0.5, cx + r * 0.4, cy + r * 0.4, 2, kInk); break;
    }
    c.frameRect(f.x, f.y, f.w, f.h, kInk, 2);
    frameNumber(c, f);
}

// A framed box: the windows and panels of the game.
void paintBox(Canvas& c, int x, int y, int w, int h, Rgba fill, int alpha = 220) {
    c.fillRect(x, y, w, h, withAlpha(fill, alpha));
    if (w >= 6 && h >= 6) {
        c.frameRect(x, y, w, h, kWhite, 2);
        c.frameRect(x + 2, y + 2, w - 4, h - 4, shade(fill, 0.5), 1);
    } else {
        c.frameRect(x, y, w, h, kWhite, 1);
    }
}

void paintBanner(Canvas& c, const Frame& f, const std::string& label, double hue) {
    paintBox(c, f.x, f.y, f.w, f.h, hsv(hue, 0.6, 0.45), 200);
    int scale = std::max(1, std::min((f.w - 12) / std::max(1, Canvas::textWidth(label, 1)), (f.h - 8) / 7));
    const int x = f.x + (f.w - Canvas::textWidth(label, scale)) / 2, y = f.y + (f.h - 7 * scale) / 2;
    c.outlinedText(x, y, label, scale, hsv(hue + 40, 0.3, 1.0), kInk);
}

// The menu arrows, each pointing the way its frame means: 0 and 1 the "next
// page" markers (down; 1 stands on the light speech bubble), 2 left, 3 up,
// 4 right.
void paintArrow(Canvas& c, const Frame& f) {
    static constexpr double kAngle[5] = {kPi / 2, kPi / 2, kPi, -kPi / 2, 0};
    const double a = kAngle[f.index % 5];
    const double cx = f.x + f.w / 2.0, cy = f.y + f.h / 2.0, r = f.w / 2.0 - 2;
    auto corner = [&](double da, double k) {
        return std::pair{cx + std::cos(a + da) * r * k, cy + std::sin(a + da) * r * k};
    };
    const auto [x1, y1] = corner(0, 1.05);
    const auto [x2, y2] = corner(2.2, 1);
    const auto [x3, y3] = corner(-2.2, 1);
    c.triangle(x1, y1, x2, y2, x3, y3, f.index == 1 ? rgba(255, 220, 80) : kWhite);
    c.outline(kInk);
}

// A panel whose left column (50 pixels wide, full height) holds the playing
// character and whose bottom strip (from row 33) runs under the gauge labels,
// leaving the corner between them clear: the status bar writes the stage name
// there, at (55, 415) with the panel at (0, 400).
void paintLeftPanel(Canvas& c, int x0, int y0, int w, int h, Rgba fill, Character who) {
    constexpr int kColumn = 50, kStrip = 33;
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && (x < kColumn || y >= kStrip);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y)) continue;
            int edge = 3;  // distance to the shape's border, up to 2
            for (int d = 1; d <= 2 && edge == 3; ++d)
                if (!inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) || !inside(x, y + d)) edge = d;
            c.set(x0 + x, y0 + y, edge == 1 ? kWhite : edge == 2 ? shade(fill, 0.5) : withAlpha(fill, 210));
        }
    c.setClip(x0 + 3, y0 + 3, kColumn - 6, h - 6);
    paintCharacterEmblem(c, who, x0 - 4, y0 + 1, 1.5);
    c.resetClip();
}

// ---- Sheets ------------------------------------------------------------------

bool isDigitSheet(const std::string& b) {
    return b == "num" || b == "bnum" || b == "gnum" || b == "rnum" || b == "num2" || b == "num3";
}

bool isEffectSheet(const std::string& b) {
    return startsWith(b, "efect") || startsWith(b, "hit") || b == "charge" || b == "change" || b == "alt" ||
           b == "alt2" || b == "target" || b == "wing" || b == "senseihit" || b == "great";
}

Rgba digitColour(const std::string& b) {
    if (b == "bnum") return rgba(110, 170, 255);
    if (b == "gnum") return rgba(120, 240, 120);
    if (b == "rnum") return rgba(255, 100, 100);
    if (b == "num") return rgba(255, 240, 120);
    return kWhite;
}

void paintSheetFrame(Canvas& c, const std::string& b, const Frame& f) {
    const double hue = hueOf(b);
    if (paintCharacterFrame(c, b, f)) return;
    if (isDigitSheet(b)) {
        paintDigit(c, f, digitColour(b));
    } else if (b == "weakpoint") {
        paintBanner(c, f, f.index == 1 ? "WEAK!" : "WEAK", 0 + f.index * 20);
    } else if (isEffectSheet(b)) {
        paintEffect(c, f, hue, hashName(b) >> 8);
    } else if (b == "face") {
        paintPortrait(c, f);
    } else if (b == "mskill" || b == "mariskill" || b == "senseiskill" || b == "fieldback" || b == "messe") {
        if (b == "fieldback") {
            paintBlock(c, f.x, f.y, f.index);
            c.fillRect(f.x, f.y, f.w, f.h, hsv(90 + f.index * 100, 0.6, 0.6, 110));
        } else if (b == "messe") {
            paintFigure(c, f, f.index * 20.0);
        } else {
            paintIcon(c, f, hue);
        }
    } else if (b == "stageclear") {
        static const char* labels[] = {"STAGE", "CLEAR", "GREAT", "TIME"};
        paintBanner(c, f, labels[f.index % 4], 45);
    } else if (b == "cutin") {
        // A portrait strip: the figure on the left, a band of colour behind.
        paintBox(c, f.x, f.y + 20, f.w, f.h - 40, hsv(f.index * 25.0, 0.7, 0.5), 210);
        paintFigure(c, Frame{f.x + 10, f.y, 150, 150, f.index, f.count}, f.index * 25.0);
        c.outlinedText(f.x + 180, f.y + 60, "CUT-IN " + std::to_string(f.index), 4, kWhite, kInk);
    } else if (b == "nextmenu") {
        paintArrow(c, f);
    } else if (b == "object") {
        if (f.index == 0) {  // money
            c.fillEllipse(f.x + 10, f.y + 10, 9, 9, rgba(140, 100, 0));
            c.fillEllipse(f.x + 10, f.y + 10, 7, 7, rgba(255, 210, 40));
        } else {  // item
            paintBox(c, f.x + 2, f.y + 2, 16, 16, rgba(180, 60, 200));
        }
    } else if (b == "step") {
        c.fillRect(f.x, f.y, f.w, f.h, f.index ? rgba(200, 120, 60) : rgba(130, 130, 150));
        c.frameRect(f.x, f.y, f.w, f.h, kInk, 1);
    } else if (b == "tyougauge") {
        if (f.index == 0)
            c.fillRect(f.x, f.y, f.w, f.h, rgba(30, 30, 40, 220));
        else
            c.frameRect(f.x, f.y, f.w, f.h, kWhite, 1);
    } else if (b == "maristatus" || b == "senseistatus") {
        const bool mari = b == "maristatus";
        const Rgba fill = mari ? rgba(150, 40, 90) : rgba(70, 50, 130);
        const Character who = mari ? Character::Mari : Character::Teacher;
        if (f.index == 0) {  // the left panel, drawn at (0, 400) under the stage name
            paintLeftPanel(c, f.x, f.y, f.w, f.h, fill, who);
        } else {
            paintBox(c, f.x, f.y, f.w, f.h, fill, 200);
            paintCharacterEmblem(c, who, f.x + 4, f.y + 2, 2.4);
        }
    } else if (b == "goal") {
        const Rgba col = hsv(50 + f.index * 40, 0.7, 1.0, 220);
        for (int k = 0; k < 5; ++k) {
            double a = -kPi / 2 + k * 2 * kPi / 5;
            c.line(f.x + 25, f.y + 25, f.x + 25 + std::cos(a) * 22, f.y + 25 + std::sin(a) * 22, 5, col);
        }
        c.fillEllipse(f.x + 25, f.y + 25, 9, 9, withAlpha(kWhite, 230));
    } else {
        paintFigure(c, f, hue);
    }
}

Canvas makeSheet(const assets::SheetFile& s) {
    const std::string b = baseName(s.file);
    if (startsWith(b, "map0")) {
        // Texture of map00..map07: earth with grass for the common ground
        // (map01), bricks, stone and dark rock for the others; map04 is water.
        static const int kTexture[8] = {2, 0, 1, 1, 0, 2, 3, 3};
        Canvas c(s.across * s.w, s.down * s.h);
        const int map = b[4] - '0';
        if (map == 4)
            paintWater(c);
        else if (s.count == 16)
            paintAutoTile(c, kTexture[map]);
        else
            paintBlock(c, 0, 0, kTexture[map]);
        return c;
    }
    Canvas c(s.across * s.w, s.down * s.h);
    for (int i = 0; i < s.count; ++i) {
        Frame f{(i % s.across) * s.w, (i / s.across) * s.h, s.w, s.h, i, s.count};
        c.setClip(f.x, f.y, f.w, f.h);
        paintSheetFrame(c, b, f);
    }
    c.resetClip();
    return c;
}

// ---- Whole pictures --------------------------------------------------------------

// Stroke katakana for the title caption, in a 10 x 10 box.
void paintCaption(Canvas& c, double x, double y, double size, Rgba col) {
    using Stroke = std::vector<std::pair<double, double>>;
    const std::vector<std::vector<Stroke>> glyphs = {
        {{{2, 2}, {8, 2}}, {{1, 5}, {9, 5}}, {{5, 2}, {5, 8}, {6, 9}, {9, 9}}},  // mo
        {{{3, 2}, {3, 6}, {1, 9}}, {{6, 1}, {6, 9}, {9, 6}}},                       // ru
        {{{0.5, 6.5}, {3, 3.5}, {9.5, 9}}, {{7, 1}, {7.8, 2.6}}, {{8.8, 0.6}, {9.6, 2.2}}},  // be
        {{{3, 1}, {7, 1}}, {{2, 4}, {8, 4}, {7.5, 6.5}, {4, 9.5}}},                 // ra
    };
    const double k = size / 10, lw = size / 9;
    for (size_t g = 0; g < glyphs.size(); ++g) {
        const double gx = x + g * size * 1.15;
        for (int pass = 0; pass < 2; ++pass)
            for (const Stroke& s : glyphs[g])
                for (size_t p = 1; p < s.size(); ++p)
                    c.line(gx + s[p - 1].first * k, y + s[p - 1].second * k, gx + s[p].first * k, y + s[p].second * k,
                           pass ? lw : lw + 6, pass ? col : kInk);
    }
}

// Sky, hills and clouds; the same picture scrolls in several backgrounds.
void paintLandscape(Canvas& c, double hue, uint64_t seed, bool opaqueSky) {
    Random rnd(seed);
    if (opaqueSky) c.verticalGradient(0, 0, 640, 480, hsv(hue, 0.45, 0.95), hsv(hue + 30, 0.2, 1.0));
    // Hills repeat every 640 pixels so the layer joins itself when scrolled.
    const int waves = rnd.range(2, 5);
    const double base = 300 + rnd.range(0, 80), amp = 30 + rnd.range(0, 40);
    const Rgba hill = hsv(hue + 120, 0.5, opaqueSky ? 0.55 : 0.45);
    for (int x = 0; x < 640; ++x) {
        const int top = int(base + amp * std::sin(x * waves * 2 * kPi / 640));
        c.fillRect(x, top, 1, 480 - top, hill);
        c.fillRect(x, top, 1, 3, shade(hill, 1.3));
    }
    for (int k = 0; k < 4; ++k) {  // clouds
        const double cx = rnd.range(40, 600), cy = rnd.range(30, 200);
        c.fillEllipse(cx, cy, 50, 18, withAlpha(kWhite, 200));
        c.fillEllipse(cx + 30, cy - 10, 30, 16, withAlpha(kWhite, 200));
    }
}

// The field map: light land a darkened cell stands out against, in four
// kinds with their marks (meadow tufts, forest trees, sand dots, water waves).
void paintFieldMap(Canvas& c, uint64_t seed) {
    Random rnd(seed);
    static const Rgba kLand[] = {rgba(150, 214, 108), rgba(96, 178, 86), rgba(228, 206, 140), rgba(110, 170, 236)};
    for (int cy = 0; cy < 9; ++cy)
        for (int cx = 0; cx < 9; ++cx) {
            const int kind = rnd.range(0, 3), x = cx * 50, y = cy * 50;
            const Rgba land = kLand[kind], mark = shade(land, 0.62);
            c.fillRect(x, y, 50, 50, land);
            for (int k = 0; k < 5; ++k) {
                const double mx = x + 8 + rnd.range(0, 34), my = y + 8 + rnd.range(0, 34);
                switch (kind) {
                    case 0:  // a tuft of grass
                        c.line(mx - 2, my + 2, mx, my - 2, 1.2, mark);
                        c.line(mx, my - 2, mx + 2, my + 2, 1.2, mark);
                        break;
                    case 1:  // a tree
                        c.fillEllipse(mx, my, 4.5, 4.5, mark);
                        c.fillRect(int(mx), int(my) + 4, 2, 3, rgba(110, 80, 50));
                        break;
                    case 2:  // a pebble
                        c.fillEllipse(mx, my, 1.5, 1.5, mark);
                        break;
                    default:  // a wave
                        c.line(mx - 4, my, mx, my - 2, 1.2, shade(land, 1.35));
                        c.line(mx, my - 2, mx + 4, my, 1.2, shade(land, 1.35));
                        break;
                }
            }
            c.frameRect(x, y, 50, 50, withAlpha(kInk, 70), 1);
        }
}

void paintHari(Canvas& c, int x, int y, int w, int h) {
    const int teeth = std::max(1, w / 10);
    for (int i = 0; i < teeth; ++i) {
        const double tx = x + i * double(w) / teeth;
        c.triangle(tx, y + h, tx + double(w) / teeth / 2, y, tx + double(w) / teeth, y + h, rgba(200, 200, 215));
        c.line(tx + double(w) / teeth / 2, y, tx + double(w) / teeth, y + h, 1, rgba(90, 90, 110));
    }
}

// The pieces that the game cuts from the status-bar sheet.
void paintStetus(Canvas& c) {
    paintLeftPanel(c, 0, 0, 80, 54, rgba(40, 60, 120), Character::Deer);
    paintBox(c, 80, 0, 80, 54, rgba(40, 60, 120), 210);     // right panel
    c.outlinedText(205, 2, "HP", 2, rgba(255, 230, 90), kInk);   // (203, 0, 26, 16)
    c.outlinedText(205, 20, "MP", 2, rgba(120, 255, 140), kInk);  // (203, 19, 26, 15)
    c.triangle(274, 35, 300, 43, 274, 52, rgba(255, 240, 80));     // cursor (273, 34, 28, 19)
    c.frameRect(330, 0, 15, 51, kWhite, 1);                        // bar frame
    c.fillRect(345, 0, 15, 51, rgba(20, 20, 30, 220));             // bar back
    c.fillRect(360, 0, 25, 15, rgba(20, 20, 30, 220));             // cell back
    c.frameRect(360, 15, 25, 15, kWhite, 1);                       // cell frame
}

Canvas makePicture(const std::string& file) {
    const std::string b = baseName(file);
    const double hue = hueOf(b);
    auto sized = [](int w, int h) { return Canvas(w, h); };

    if (b == "whitedot" || b == "blackdot" || b == "reddot") {
        Canvas c = sized(1, 1);
        c.fill(b == "whitedot" ? kWhite : b == "blackdot" ? kBlack : rgba(255, 0, 0));
        return c;
    }
    if (b == "resistpoint" || b == "blockpoint") {
        Canvas c = sized(100, 20);
        paintBanner(c, Frame{0, 0, 100, 20, 0, 1}, b == "resistpoint" ? "RESIST" : "BLOCK", b == "resistpoint" ? 200 : 0);
        return c;
    }
    if (b == "door") {
        Canvas c = sized(50, 50);
        c.fillRect(5, 0, 40, 50, rgba(120, 70, 30));
        c.frameRect(5, 0, 40, 50, kInk, 2);
        c.fillRect(24, 2, 2, 48, rgba(80, 45, 20));
        c.fillEllipse(36, 28, 3, 3, rgba(255, 220, 80));
        return c;
    }
    if (b == "treasure") {
        Canvas c = sized(50, 50);
        paintBox(c, 5, 15, 40, 30, rgba(170, 110, 30), 255);
        c.fillRect(5, 24, 40, 3, rgba(250, 210, 60));
        c.fillRect(22, 22, 6, 8, rgba(250, 210, 60));
        return c;
    }
    if (b == "enemylife") {
        Canvas c = sized(501, 20);
        c.frameRect(0, 0, 501, 20, kWhite, 2);
        for (int x = 50; x < 500; x += 50) c.fillRect(x, 2, 1, 16, withAlpha(kWhite, 120));
        return c;
    }
    if (b == "stetus") {
        Canvas c = sized(400, 60);
        paintStetus(c);
        return c;
    }
    if (b == "messewindow") {
        Canvas c = sized(560, 160);
        paintBox(c, 0, 0, 560, 160, rgba(20, 30, 90), 200);
        return c;
    }
    if (b == "hukidasi") {
        Canvas c = sized(490, 160);
        paintBox(c, 12, 0, 478, 160, rgba(250, 250, 240), 230);
        c.triangle(0, 30, 14, 20, 14, 44, rgba(250, 250, 240, 230));  // the tail toward the face
        return c;
    }
    if (b == "equip") {
        Canvas c = sized(64, 64);
        c.frameRect(0, 0, 64, 64, rgba(255, 220, 60), 3);
        return c;
    }
    if (b == "fieldmap") {
        Canvas c = sized(450, 450);
        paintFieldMap(c, hashName(b));
        return c;
    }
    if (b == "fieldblack") {
        // The cover of a cell: drawn at 150 of 255 over a hidden cell and
        // at 50 over an open one, so the hatching shows only where the way
        // is still closed.
        Canvas c = sized(50, 50);
        c.fill(rgba(8, 8, 20));
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                if ((x + y) % 10 < 3) c.set(x, y, rgba(86, 86, 112));
        return c;
    }
    if (b == "stalker" || b == "canon" || b == "ningenking3") {
        const int n = b == "ningenking3" ? 400 : 50;
        Canvas c = sized(n, n);
        if (b == "canon") {
            c.fillRect(5, 20, 40, 30, rgba(70, 70, 80));
            c.fillRect(25, 25, 25, 10, rgba(40, 40, 50));
            c.frameRect(5, 20, 40, 30, kInk, 2);
        } else {
            paintFigure(c, Frame{0, 0, n, n, 0, 1}, hue);
        }
        return c;
    }
    if (b == "hari" || b == "hari2" || b == "hari3") {
        const int w = b == "hari3" ? 100 : 50, h = b == "hari" ? 25 : w;
        Canvas c = sized(w, h);
        paintHari(c, 0, 0, w, h);
        return c;
    }
    if (b == "step3") {
        Canvas c = sized(300, 6);
        c.fill(rgba(130, 130, 150));
        c.frameRect(0, 0, 300, 6, kInk, 1);
        return c;
    }
    if (b == "scutin0" || b == "scutin1") {
        Canvas c = sized(400, 300);
        c.glow(200, 150, 190, hsv(b == "scutin0" ? 280 : 50, 0.6, 1.0, 230));
        paintFigure(c, Frame{100, 50, 200, 200, b == "scutin1", 2}, b == "scutin0" ? 280 : 50);
        return c;
    }
    if (startsWith(b, "unify_")) {
        Canvas c = sized(632, 72);
        paintBox(c, 0, 0, 632, 72, hsv(hue, 0.5, 0.35), 230);
        return c;
    }
    // Full-screen pictures.
    Canvas c = sized(640, 480);
    if (b == "title1") {  // the caption
        paintCaption(c, 110, 120, 90, rgba(255, 240, 200));
    } else if (b == "title2") {
        paintLandscape(c, 140, hashName(b), false);
    } else if (b == "title3") {
        paintLandscape(c, 210, hashName(b), true);
    } else if (b == "title4") {
        const std::string s = "PRESS BUTTON";
        c.outlinedText((640 - Canvas::textWidth(s, 3)) / 2, 380, s, 3, kWhite, kInk);
    } else if (b == "title5") {  // the iris: black with a round hole
        c.fill(kBlack);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (std::hypot(x + 0.5 - 320, y + 0.5 - 240) < 200) c.set(x, y, rgba(0, 0, 0, 0));
    } else if (b == "darkback") {
        c.fill(rgba(0, 0, 20));
    } else if (b == "titleback") {
        c.verticalGradient(0, 0, 640, 480, rgba(20, 20, 60), rgba(80, 40, 90));
    } else {
        // Backgrounds: fixed ones opaque, parallax layers (the B variants and
        // the far layers) with a transparent sky.
        const bool layer = b.back() == 'B' || b == "back3" || b == "back6" || b == "back9";
        paintLandscape(c, hue, hashName(b), !layer);
        if (layer) return c;
        std::string label = b;
        for (char& ch : label) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        c.outlinedText(8, 8, label, 1, withAlpha(kWhite, 160), withAlpha(kInk, 160));
    }
    return c;
}

Canvas makeEnding(int r, int col) {
    Canvas c(640, 480);
    paintLandscape(c, r * 120 + col * 20, hashName(assets::endingFile(r, col)), true);
    return c;
}

}  // namespace

int writeImages(const std::string& folder, const std::function<void(const std::string&)>& onError) {
    int written = 0;
    auto save = [&](const std::string& file, const Canvas& canvas) {
        if (writeFile(folder + "/" + file, encodePng(canvas)))
            ++written;
        else
            onError(file);
    };
    for (const assets::SheetFile& s : assets::kSheetFiles) save(s.file, makeSheet(s));
    for (const char* p : assets::kPictureFiles) save(p, makePicture(p));
    for (int r = 0; r < assets::kEndingRows; ++r)
        for (int col = 0; col < assets::kEndingColumns; ++col) save(assets::endingFile(r, col), makeEnding(r, col));
    return written;
}

}  // namespace assetgen
