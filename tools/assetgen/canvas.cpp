/*
 * Software RGBA drawing for generated assets: colour helpers build Rgba values, and Canvas keeps
 * w×h pixels as four bytes each, row by row, with a clip box that every write checks. Shapes test
 * each pixel's centre (x + 0.5, y + 0.5) against their outline and pass hits to blend, which
 * composites with integer arithmetic. The clip set by setClip stays in force for all later drawing
 * until resetClip. Text is drawn as filled squares from a 5×7 glyph table, and Random and hashName
 * give repeatable numbers from a seed or a name.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace assetgen {

Rgba rgba(int r, int g, int b, int a) {
    // Each component is clamped, so rgba(300, -5, 0, 255) gives 255, 0, 0, 255.
    auto c = [](int v) { return uint8_t(std::clamp(v, 0, 255)); };
    return {c(r), c(g), c(b), c(a)};
}

Rgba hsv(double h, double s, double v, int a) {
    // Wraps any hue into [0, 360), so -30 becomes 330 and 720 becomes 0.
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0);
    // c is the chroma, x the second-largest component and m the lift added to all three; e.g. h =
    // 90, s = v = 1 gives c = 1, x = 0.5, m = 0, and sector 1 below yields (128, 255, 0).
    double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    // Since h < 360, the sector is 0 to 5, so the default branch handles only sector 5.
    switch (int(h / 60.0)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return rgba(int(std::lround((r + m) * 255)), int(std::lround((g + m) * 255)), int(std::lround((b + m) * 255)), a);
}

Rgba shade(Rgba c, double f) {
    // f ≤ 1 darkens by scaling, truncated; f > 1 moves toward white by f − 1, capped at 1, so f =
    // 1.5 takes r = 100 to 177. Alpha is kept either way.
    if (f <= 1) return rgba(int(c.r * f), int(c.g * f), int(c.b * f), c.a);
    double t = std::min(f - 1, 1.0);
    return rgba(int(c.r + (255 - c.r) * t), int(c.g + (255 - c.g) * t), int(c.b + (255 - c.b) * t), c.a);
}

Rgba withAlpha(Rgba c, int a) {
    c.a = uint8_t(std::clamp(a, 0, 255));
    return c;
}

// Pixels start as transparent black, and the clip covers the whole canvas.
Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h * 4, 0) { resetClip(); }

Rgba Canvas::at(int x, int y) const {
    // Reads ignore the clip; only positions off the canvas return transparent black.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    const uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The box is intersected with the canvas; when it lies outside, the upper bound ends up at or
// below the lower bound and inClip rejects every point.
void Canvas::setClip(int x, int y, int w, int h) {
    cx0_ = std::max(0, x);
    cy0_ = std::max(0, y);
    cx1_ = std::min(w_, x + w);
    cy1_ = std::min(h_, y + h);
}

void Canvas::resetClip() { setClip(0, 0, w_, h_); }

bool Canvas::inClip(int x, int y) const { return x >= cx0_ && y >= cy0_ && x < cx1_ && y < cy1_; }

// Replaces all four bytes, alpha included, with no blending.
void Canvas::set(int x, int y, Rgba c) {
    if (!inClip(x, y)) return;
    uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void Canvas::blend(int x, int y, Rgba c) {
    if (!inClip(x, y) || c.a == 0) return;
    uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
    // An opaque source or an empty destination is simply copied, which also keeps the division
    // below away from zero.
    if (c.a == 255 || p[3] == 0) {
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        return;
    }
    // Integer "over" so the output does not depend on floating-point details.
    const int sa = c.a, da = p[3] * (255 - sa) / 255, oa = sa + da;
    p[0] = uint8_t((c.r * sa + p[0] * da) / oa);
    p[1] = uint8_t((c.g * sa + p[1] * da) / oa);
    p[2] = uint8_t((c.b * sa + p[2] * da) / oa);
    p[3] = uint8_t(oa);
}

void Canvas::fill(Rgba c) {
    // Uses set, so it replaces pixels inside the clip rather than compositing over them.
    for (int y = cy0_; y < cy1_; ++y)
        for (int x = cx0_; x < cx1_; ++x) set(x, y, c);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
    // The loop bounds are clipped in advance, so only visible pixels are visited; a zero or
    // negative w or h draws nothing.
    for (int j = std::max(y, cy0_); j < std::min(y + h, cy1_); ++j)
        for (int i = std::max(x, cx0_); i < std::min(x + w, cx1_); ++i) blend(i, j, c);
}

void Canvas::frameRect(int x, int y, int w, int h, Rgba c, int t) {
    // The top and bottom bands span the full width, and the sides fill only the rows between them,
    // so translucent corners are not blended twice.
    fillRect(x, y, w, t, c);
    fillRect(x, y + h - t, w, t, c);
    fillRect(x, y + t, t, h - 2 * t, c);
    fillRect(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, Rgba c) {
    // A pixel is covered when its centre satisfies the normalised ellipse equation dx² + dy² ≤ 1.
    if (rx <= 0 || ry <= 0) return;
    int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
    int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) blend(x, y, c);
        }
}

void Canvas::ring(double cx, double cy, double r, double width, Rgba c) {
    // The box is padded by one pixel; a pixel is covered when its centre's distance from the
    // middle lies in [r − width, r].
    int y0 = int(std::floor(cy - r - 1)), y1 = int(std::ceil(cy + r + 1));
    int x0 = int(std::floor(cx - r - 1)), x1 = int(std::ceil(cx + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= r && d >= r - width) blend(x, y, c);
        }
}

void Canvas::glow(double cx, double cy, double r, Rgba c) {
    if (r <= 0) return;
    int y0 = int(std::floor(cy - r)), y1 = int(std::ceil(cy + r));
    int x0 = int(std::floor(cx - r)), x1 = int(std::ceil(cx + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            // Alpha falls off as (1 − d)², so at half the radius a source alpha of 200 becomes 50.
            if (d < 1.0) blend(x, y, withAlpha(c, int(c.a * (1.0 - d) * (1.0 - d) + 0.5)));
        }
}

void Canvas::line(double x1, double y1, double x2, double y2, double width, Rgba c) {
    const double hw = width / 2;
    int xa = int(std::floor(std::min(x1, x2) - hw)), xb = int(std::ceil(std::max(x1, x2) + hw));
    int ya = int(std::floor(std::min(y1, y2) - hw)), yb = int(std::ceil(std::max(y1, y2) + hw));
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
            double px = x + 0.5, py = y + 0.5;
            // t projects the pixel centre onto the segment and is clamped to its ends, which gives
            // round caps; a zero-length line draws a disc of radius width / 2.
            double t = len2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0) : 0.0;
            double ex = x1 + t * dx - px, ey = y1 + t * dy - py;
            if (ex * ex + ey * ey <= hw * hw) blend(x, y, c);
        }
}

void Canvas::triangle(double x1, double y1, double x2, double y2, double x3, double y3, Rgba c) {
    int xa = int(std::floor(std::min({x1, x2, x3}))), xb = int(std::ceil(std::max({x1, x2, x3})));
    int ya = int(std::floor(std::min({y1, y2, y3}))), yb = int(std::ceil(std::max({y1, y2, y3})));
    auto side = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double a = side(x1, y1, x2, y2, px, py), b = side(x2, y2, x3, y3, px, py), d = side(x3, y3, x1, y1, px, py);
            // Accepting all three signs non-negative or all non-positive makes the vertex order
            // irrelevant, and pixels exactly on an edge count as inside.
            if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) blend(x, y, c);
        }
}

void Canvas::verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    for (int j = 0; j < h; ++j) {
        // Interpolates with j / (h − 1) in integers, so the first row is exactly top and the last
        // exactly bottom; for h = 1 the max keeps the divisor at 1.
        auto mix = [&](uint8_t a, uint8_t b) { return int(a + (int(b) - int(a)) * j / std::max(1, h - 1)); };
        fillRect(x, y + j, w, 1, rgba(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)));
    }
}

void Canvas::outline(Rgba c) {
    // A neighbour counts as drawn when it lies in the clip with alpha ≥ 128; only fully
    // transparent pixels can become outline.
    auto drawn = [this](int x, int y) { return inClip(x, y) && px_[(size_t(y) * w_ + x) * 4 + 3] >= 128; };
    // Positions are gathered first and written afterwards, so outline pixels added during the scan
    // cannot make the outline grow further.
    std::vector<std::pair<int, int>> ring;
    for (int y = cy0_; y < cy1_; ++y)
        for (int x = cx0_; x < cx1_; ++x) {
            if (px_[(size_t(y) * w_ + x) * 4 + 3] != 0) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx) touches = (dx || dy) && drawn(x + dx, y + dy);
            if (touches) ring.emplace_back(x, y);
        }
    for (const auto& [x, y] : ring) set(x, y, c);
}

namespace {

// 5 x 7 glyphs, one string of five '#' or '.' per row.
const std::map<char, std::array<const char*, 7>>& glyphs() {
    static const std::map<char, std::array<const char*, 7>> g = {
        {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
        {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
        {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
        {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
        {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
        {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
        {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
        {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
        {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
        {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
        {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
        {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
        {'>', {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."}},
        {'<', {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."}},
        {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    };
    return g;
}

}  // namespace

int Canvas::textWidth(const std::string& s, int scale) {
    // Each glyph takes 5 columns plus a 1-column gap, scaled, with the trailing gap dropped: "AB"
    // at scale 2 is 2 × 6 × 2 − 2 = 22.
    return s.empty() ? 0 : int(s.size()) * 6 * scale - scale;
}

int Canvas::text(int x, int y, const std::string& s, int scale, Rgba c) {
    int cx = x;
    for (char ch : s) {
        auto it = glyphs().find(ch);
        // Characters missing from the table, lowercase letters for example, draw nothing but still
        // advance the pen.
        if (it != glyphs().end())
            for (int r = 0; r < 7; ++r)
                for (int col = 0; col < 5; ++col)
                    if (it->second[r][col] == '#') fillRect(cx + col * scale, y + r * scale, scale, scale, c);
        cx += 6 * scale;
    }
    // Returns the full width whatever the clip cut off.
    return textWidth(s, scale);
}

void Canvas::outlinedText(int x, int y, const std::string& s, int scale, Rgba c, Rgba outline) {
    // The outline colour is stamped at the eight offsets of ±o around the text, and the text is
    // drawn on top last; scales 1 to 3 all give o = 1.
    const int o = std::max(1, scale / 2);
    for (int dy = -o; dy <= o; dy += o)
        for (int dx = -o; dx <= o; dx += o)
            if (dx || dy) text(x + dx, y + dy, s, scale, outline);
    text(x, y, s, scale, c);
}

uint64_t Random::next() {
    // splitmix64
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits divided by 2^53 give a value in [0, 1).
double Random::unit() { return double(next() >> 11) / double(1ull << 53); }

// Both ends are included: range(1, 6) takes the result modulo 6 and adds 1.
int Random::range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }

// Folds each byte of the name into the hash in turn, so equal names always give equal hashes.
uint64_t hashName(const std::string& s) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace assetgen
