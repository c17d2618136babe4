// Scaled, turned and flipped pictures on SDL's software renderer, at a cost in
// proportion to what of them reaches the target.
//
// Left to itself, the software renderer makes a whole scaled copy of such a
// picture (and a whole turned copy of that) before it clips it to the target:
// the iris after the title draws a 640 x 480 picture six times enlarged, and
// SDL cleared and filled 44 MB for each of those frames to show 1.2 MB of it.
// Here the part that reaches the target is worked out pixel by pixel, with
// the renderer's own arithmetic (its nearest-pixel stretch, its fixed-point
// turn, its bounds), into a scratch texture of that part's size, which is
// then blended as the renderer would have blended its whole copy. So every
// pixel drawn is the pixel SDL would have drawn.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// How SDL's software renderer lays out one copy of `src` into `dst`, turned
// by `degrees` clockwise about `center` (relative to dst; null: its middle)
// and flipped by `flip`.
class TransformedCopy {
public:
    TransformedCopy(const SDL_Rect& src, const SDL_FRect& dst, double degrees, const SDL_FPoint* center,
                    SDL_RendererFlip flip);

    // Whether the renderer takes its turning path (any flip, or an angle
    // that is not a whole number of turns) rather than its stretching one.
    bool turns() const { return turns_; }
    // Whether the renderer scales the source on its stretching path.
    bool scales() const { return !turns_ && (dst_.w != src_.w || dst_.h != src_.h); }
    // Whether anything is drawn at all.
    bool empty() const { return dst_.w <= 0 || dst_.h <= 0; }
    // The rectangle of the target its pixels may land in.
    const SDL_Rect& bounds() const { return bounds_; }
    // Whether the turning path keeps every pixel of its bounds (an angle of
    // a whole number of quarter turns); otherwise the corners outside the
    // turned picture are left as they were.
    bool fillsBounds() const { return quarter_ >= 0; }

    // Fills `out` (pitch in pixels) with the target's pixels of `area`
    // (within bounds()), taken from `pixels`: the source's pixels from
    // (originX, originY) on, `pitch` pixels a row. `inside` (one a pixel,
    // may be null) tells whether the renderer draws each; the pixels it does
    // not draw are 0, fully transparent.
    void fill(const SDL_Rect& area, const uint32_t* pixels, int pitch, int originX, int originY, uint32_t* out,
              int outPitch, uint8_t* inside) const;

private:
    // A pixel of the whole scaled copy (W x H) to its source pixel.
    int stretchX(int u) const { return src_.x + int((uint32_t(incX_ / 2) + uint32_t(u) * incX_) >> 16); }
    int stretchY(int v) const { return src_.y + int((uint32_t(incY_ / 2) + uint32_t(v) * incY_) >> 16); }
    SDL_Rect src_{};
    SDL_Rect dst_{};     // as the renderer truncates it
    SDL_Rect bounds_{};  // where the pixels land
    bool turns_ = false;
    bool flipX_ = false, flipY_ = false;
    uint32_t incX_ = 0, incY_ = 0;  // the stretch's 16.16 steps
    int quarter_ = -1;              // 0-3 quarter turns, or -1 for another angle
    // Quarter turns: the scaled copy's index of turned pixel (x, y) is
    // start + y * rowStep + x * colStep.
    long long start_ = 0, rowStep_ = 0, colStep_ = 0;
    // Other angles: the 16.16 fixed-point turn.
    int sin_ = 0, cos_ = 0;
    SDL_FPoint centre_{};
    SDL_Rect turnedRect_{};  // the turned copy's rectangle about dst's corner
};

// A texture of at least a given size to fill and blend from, kept from one
// draw to the next.
struct ScratchTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    void release();
};

// Draws the copy of `src` of `texture` (its blend mode, alpha and colour as
// set for this draw) on the renderer's target, as SDL_RenderCopyExF would
// draw it, when the software renderer would make a whole transformed copy
// of it that does not fit the target; true when drawn. False leaves the
// draw to SDL: a copy that fits the target (SDL's own cost is then in
// proportion to what it draws), a texture whose pixels cannot be read here,
// or a blending that is not reproduced here.
bool drawTransformedPart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                         double degrees, const SDL_FPoint* center, SDL_RendererFlip flip, ScratchTexture& scratch);

}  // namespace platform
