#include "platform/transformed_copy.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

// The layout follows the software renderer step by step: the destination
// rectangle truncated to whole pixels; on the stretching path a 16.16 nearest
// stretch of the source to it; on the turning path the same stretch into a
// copy of the rectangle's size, then that copy turned about the centre (the
// turned rectangle bounded at the pixels' centres, a quarter turn exactly,
// any other angle in 16.16 fixed point, each turned pixel sampled at its
// centre), the flips applied to the copy's coordinates.
TransformedCopy::TransformedCopy(const SDL_Rect& src, const SDL_FRect& dst, double degrees, const SDL_FPoint* center,
                                 SDL_RendererFlip flip)
    : src_(src), dst_{int(dst.x), int(dst.y), int(dst.w), int(dst.h)} {
    turns_ = flip != SDL_FLIP_NONE || int(degrees / 360) != degrees / 360;
    flipX_ = (flip & SDL_FLIP_HORIZONTAL) != 0;
    flipY_ = (flip & SDL_FLIP_VERTICAL) != 0;
    bounds_ = dst_;
    if (empty() || src.w <= 0 || src.h <= 0) {
        dst_.w = dst_.h = 0;
        return;
    }
    const int w = dst_.w, h = dst_.h;
    incX_ = uint32_t((src.w << 16) / w);
    incY_ = uint32_t((src.h << 16) / h);
    if (!turns_) return;

    centre_ = center ? *center : SDL_FPoint{dst.w / 2.0f, dst.h / 2.0f};
    const double radians = degrees * (M_PI / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    double xs[4], ys[4];
    const double corners[4][2] = {{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}};
    for (int i = 0; i < 4; ++i) {
        const double sx = corners[i][0] - centre_.x, sy = corners[i][1] - centre_.y;
        xs[i] = cosine * sx - sine * sy + centre_.x;
        ys[i] = sine * sx + cosine * sy + centre_.y;
    }
    const int minX = int(std::floor(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]))));
    const int maxX = int(std::ceil(std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]))));
    const int minY = int(std::floor(std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]))));
    const int maxY = int(std::ceil(std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]))));
    turnedRect_ = SDL_Rect{minX, minY, maxX - minX, maxY - minY};
    // Clockwise on screen: the sampling turns the other way.
    double sinTurn = -sine, cosTurn = cosine;
    int quarter = int(degrees / 90);
    if (quarter == degrees / 90) {
        // A whole number of quarter turns is exact: its size and steps are
        // not taken from the rounded sine and cosine (its place still is).
        quarter %= 4;
        if (quarter < 0) quarter += 4;
        if (quarter & 1) {
            turnedRect_.w = h;
            turnedRect_.h = w;
            cosTurn = 0;
            sinTurn = quarter == 1 ? -1 : 1;
        } else {
            turnedRect_.w = w;
            turnedRect_.h = h;
            cosTurn = quarter == 0 ? 1 : -1;
            sinTurn = 0;
        }
        quarter_ = quarter;
    }
    sin_ = int(sinTurn * 65536.0);
    cos_ = int(cosTurn * 65536.0);
    bounds_ = SDL_Rect{dst_.x + turnedRect_.x, dst_.y + turnedRect_.y, turnedRect_.w, turnedRect_.h};

    if (quarter_ >= 0) {
        // The scaled copy walked from one of its corners, a pixel (colStep)
        // per turned pixel along a row and rowStep from one row to the next.
        const long long pitch = flipY_ ? -w : w;
        const long long step = flipX_ ? -1 : 1;
        long long alongRow = 0, nextRow = 0;
        int signX = 1, signY = 1;
        switch (quarter_) {
        case 0:
            alongRow = step;
            nextRow = pitch - w * alongRow;
            break;
        case 1:
            alongRow = -pitch;
            nextRow = step - alongRow * h;
            signY = -1;
            break;
        case 2:
            alongRow = -step;
            nextRow = -w * alongRow - pitch;
            signX = signY = -1;
            break;
        default:
            alongRow = pitch;
            nextRow = -alongRow * h - step;
            signX = -1;
            break;
        }
        if (flipX_) signX = -signX;
        if (flipY_) signY = -signY;
        start_ = (signX < 0 ? w - 1 : 0) + (signY < 0 ? (long long)(h - 1) * w : 0);
        colStep_ = alongRow;
        rowStep_ = turnedRect_.w * alongRow + nextRow;
    }
}

void TransformedCopy::fill(const SDL_Rect& area, const uint32_t* pixels, int pitch, int originX, int originY,
                           uint32_t* out, int outPitch, uint8_t* inside) const {
    auto source = [&](int u, int v) {
        return pixels[size_t(stretchY(v) - originY) * size_t(pitch) + size_t(stretchX(u) - originX)];
    };
    if (!turns_) {
        std::vector<int> columns(size_t(area.w));
        for (int i = 0; i < area.w; ++i)
            columns[size_t(i)] = int((uint32_t(incX_ / 2) + uint32_t(area.x + i - dst_.x) * incX_) >> 16);
        for (int row = 0; row < area.h; ++row) {
            const int v = area.y + row - dst_.y;
            const uint32_t* from = pixels + size_t(stretchY(v) - originY) * size_t(pitch) + size_t(src_.x - originX);
            uint32_t* to = out + size_t(row) * size_t(outPitch);
            for (int i = 0; i < area.w; ++i) to[i] = from[columns[size_t(i)]];
        }
        return;
    }
    const int w = dst_.w, h = dst_.h;
    const int x0 = area.x - bounds_.x;
    for (int row = 0; row < area.h; ++row) {
        const int y = area.y - bounds_.y + row;
        uint32_t* to = out + size_t(row) * size_t(outPitch);
        uint8_t* drawn = inside ? inside + size_t(row) * size_t(area.w) : nullptr;
        if (quarter_ >= 0) {
            long long index = start_ + y * rowStep_ + x0 * colStep_;
            for (int i = 0; i < area.w; ++i, index += colStep_) {
                to[i] = source(int(index % w), int(index / w));
                if (drawn) drawn[i] = 1;
            }
            continue;
        }
        // The renderer's own sums, in its own types: a double per row, then
        // whole 16.16 steps along it.
        const int cx = int(centre_.x * 65536.0), cy = int(centre_.y * 65536.0);
        const int half = 1 << 15;
        const double srcX = (turnedRect_.x + 0 + 0.5 - centre_.x);
        const double srcY = (turnedRect_.y + y + 0.5 - centre_.y);
        const int rowX = int((cos_ * srcX - sin_ * srcY) + cx - half);
        const int rowY = int((sin_ * srcX + cos_ * srcY) + cy - half);
        uint32_t sdx = uint32_t(rowX) + uint32_t(x0) * uint32_t(cos_);
        uint32_t sdy = uint32_t(rowY) + uint32_t(x0) * uint32_t(sin_);
        for (int i = 0; i < area.w; ++i, sdx += uint32_t(cos_), sdy += uint32_t(sin_)) {
            int dx = int32_t(sdx) >> 16, dy = int32_t(sdy) >> 16;
            const bool in = unsigned(dx) < unsigned(w) && unsigned(dy) < unsigned(h);
            if (in) {
                if (flipX_) dx = w - 1 - dx;
                if (flipY_) dy = h - 1 - dy;
            }
            to[i] = in ? source(dx, dy) : 0;
            if (drawn) drawn[i] = in;
        }
    }
}

void ScratchTexture::release() {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    w = h = 0;
}

namespace {

// The current target's clip, as the renderer applies it to its surface.
bool targetClip(SDL_Renderer* renderer, SDL_Rect& clip, int& targetW, int& targetH) {
    targetW = targetH = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(target, nullptr, nullptr, &targetW, &targetH);
    else
        SDL_GetRendererOutputSize(renderer, &targetW, &targetH);
    const SDL_Rect whole{0, 0, targetW, targetH};
    clip = whole;
    if (SDL_RenderIsClipEnabled(renderer) != SDL_TRUE) return targetW > 0 && targetH > 0;
    SDL_Rect set{};
    SDL_RenderGetClipRect(renderer, &set);
    return SDL_IntersectRect(&set, &whole, &clip) == SDL_TRUE;
}

// A render target's pixels within `rect`, read through the renderer; the
// target and clip drawn to are left as they were.
bool readTarget(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& rect, std::vector<uint32_t>& pixels) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    pixels.resize(size_t(rect.w) * size_t(rect.h));
    bool ok = SDL_SetRenderTarget(renderer, texture) == 0 &&
              SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(), rect.w * 4) == 0;
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return ok;
}

}  // namespace

bool drawTransformedPart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                         double degrees, const SDL_FPoint* center, SDL_RendererFlip flip, ScratchTexture& scratch) {
    const TransformedCopy copy(src, dst, degrees, center, flip);
    // A copy of the source's own size that is not turned is clipped exactly
    // by the renderer itself.
    if (copy.empty() || !(copy.turns() || copy.scales())) return false;
    Uint32 format = 0;
    int access = 0, textureW = 0, textureH = 0;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 alpha = 255, red = 255, green = 255, blue = 255;
    if (SDL_QueryTexture(texture, &format, &access, &textureW, &textureH) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || SDL_GetTextureScaleMode(texture, &scaleMode) != 0 ||
        scaleMode != SDL_ScaleModeNearest || SDL_GetTextureBlendMode(texture, &blend) != 0 ||
        (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE))
        return false;
    SDL_GetTextureAlphaMod(texture, &alpha);
    SDL_GetTextureColorMod(texture, &red, &green, &blue);
    // Unblended and modulated, the renderer modulates before it turns.
    if (copy.turns() && blend == SDL_BLENDMODE_NONE && (alpha & red & green & blue) != 255) return false;
    if (src.x < 0 || src.y < 0 || src.x + src.w > textureW || src.y + src.h > textureH) return false;

    SDL_Rect clip{};
    int targetW = 0, targetH = 0;
    const bool anyClip = targetClip(renderer, clip, targetW, targetH);
    const SDL_Rect& bounds = copy.bounds();
    if (bounds.x >= 0 && bounds.y >= 0 && bounds.x + bounds.w <= targetW && bounds.y + bounds.h <= targetH)
        return false;
    SDL_Rect area{};
    if (!anyClip || SDL_IntersectRect(&bounds, &clip, &area) != SDL_TRUE) return true;  // nothing reaches the target

    // The source's pixels: a streaming texture's in place, a render
    // target's read out.
    const uint32_t* pixels = nullptr;
    int pitch = 0, originX = 0, originY = 0;
    std::vector<uint32_t> read;
    const bool locks = access == SDL_TEXTUREACCESS_STREAMING;
    if (locks) {
        void* locked = nullptr;
        int bytes = 0;
        const SDL_Rect whole{0, 0, textureW, textureH};
        if (SDL_LockTexture(texture, &whole, &locked, &bytes) != 0) return false;
        pixels = static_cast<const uint32_t*>(locked);
        pitch = bytes / 4;
    } else if (access == SDL_TEXTUREACCESS_TARGET) {
        if (!readTarget(renderer, texture, src, read)) return false;
        pixels = read.data();
        pitch = src.w;
        originX = src.x;
        originY = src.y;
    } else {
        return false;
    }

    if (!scratch.texture || scratch.w < area.w || scratch.h < area.h) {
        const int w = std::max(scratch.w, area.w), h = std::max(scratch.h, area.h);
        scratch.release();
        scratch.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (scratch.texture) {
            scratch.w = w;
            scratch.h = h;
        }
    }
    void* out = nullptr;
    int outBytes = 0;
    const SDL_Rect part{0, 0, area.w, area.h};
    if (!scratch.texture || SDL_LockTexture(scratch.texture, &part, &out, &outBytes) != 0) {
        if (locks) SDL_UnlockTexture(texture);
        return false;
    }
    // Unblended, the corners outside a turned picture are left as they
    // were: only the pixels it covers are copied, a row's run at a time.
    const bool runs = copy.turns() && !copy.fillsBounds() && blend == SDL_BLENDMODE_NONE;
    std::vector<uint8_t> inside(runs ? size_t(area.w) * size_t(area.h) : 0);
    copy.fill(area, pixels, pitch, originX, originY, static_cast<uint32_t*>(out), outBytes / 4,
              runs ? inside.data() : nullptr);
    SDL_UnlockTexture(scratch.texture);
    if (locks) SDL_UnlockTexture(texture);

    SDL_SetTextureBlendMode(scratch.texture, blend);
    SDL_SetTextureAlphaMod(scratch.texture, alpha);
    SDL_SetTextureColorMod(scratch.texture, red, green, blue);
    if (!runs) {
        SDL_RenderCopy(renderer, scratch.texture, &part, &area);
        return true;
    }
    for (int row = 0; row < area.h; ++row) {
        const uint8_t* drawn = inside.data() + size_t(row) * size_t(area.w);
        const uint8_t* first = std::find(drawn, drawn + area.w, uint8_t(1));
        if (first == drawn + area.w) continue;
        const uint8_t* last = std::find(first, drawn + area.w, uint8_t(0));
        const int from = int(first - drawn), length = int(last - first);
        const SDL_Rect piece{from, row, length, 1};
        const SDL_Rect to{area.x + from, area.y + row, length, 1};
        SDL_RenderCopy(renderer, scratch.texture, &piece, &to);
    }
    return true;
}

}  // namespace platform
