// A small RGBA canvas with the few drawing operations the stand-in pictures
// need: boxes, ellipses, lines, glows, and a built-in block font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

Rgba rgba(int r, int g, int b, int a = 255);
// Hue 0-360, saturation and value 0-1.
Rgba hsv(double h, double s, double v, int a = 255);
Rgba shade(Rgba c, double factor);  // darker below 1, lighter above
Rgba withAlpha(Rgba c, int a);

// What every painter of the pack shares: the dark ink of outlines and
// lettering, white, and pi.
inline constexpr Rgba kInk{20, 16, 28, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr double kPi = 3.14159265358979323846;

class Canvas {
public:
    Canvas(int w, int h);

    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<uint8_t>& pixels() const { return px_; }  // RGBA rows
    Rgba at(int x, int y) const;

    // Every drawing call is clipped to the clip rectangle (the whole canvas
    // by default), so a frame of a sheet can be drawn without touching its
    // neighbours.
    void setClip(int x, int y, int w, int h);
    void resetClip();

    void set(int x, int y, Rgba c);    // replaces
    void blend(int x, int y, Rgba c);  // "over" compositing
    void fill(Rgba c);
    void fillRect(int x, int y, int w, int h, Rgba c);
    void frameRect(int x, int y, int w, int h, Rgba c, int thickness = 1);
    void fillEllipse(double cx, double cy, double rx, double ry, Rgba c);
    void ring(double cx, double cy, double r, double width, Rgba c);
    // Soft round glow: alpha falls from the centre to the radius.
    void glow(double cx, double cy, double r, Rgba c);
    void line(double x1, double y1, double x2, double y2, double width, Rgba c);
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Rgba c);
    void verticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
    // Rings what is drawn inside the clip rectangle with a one-pixel line of
    // c: every clear pixel of the clip that touches a drawn one (diagonals
    // too) takes c. Called twice, a dark then a light colour, it gives a
    // figure an outline that shows on any background.
    void outline(Rgba c);

    // Block font: digits, upper-case letters and a few signs; scale is the
    // size of one font pixel. Returns the width drawn.
    int text(int x, int y, const std::string& s, int scale, Rgba c);
    static int textWidth(const std::string& s, int scale);
    // Text with a one-font-pixel dark outline.
    void outlinedText(int x, int y, const std::string& s, int scale, Rgba c, Rgba outline);

private:
    bool inClip(int x, int y) const;
    int w_, h_;
    int cx0_, cy0_, cx1_, cy1_;
    std::vector<uint8_t> px_;
};

// Deterministic pseudo-random numbers from a seed (a file name's hash).
class Random {
public:
    explicit Random(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t next();
    double unit();                 // [0, 1)
    int range(int lo, int hi);     // lo..hi inclusive
private:
    uint64_t s_;
};

uint64_t hashName(const std::string& s);

}  // namespace assetgen
