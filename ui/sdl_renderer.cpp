/*
 * Walks a widget tree depth first and paints each visible widget with SDL calls, parents before
 * children so that children land on top. Opacity and the clip rectangle are handed down as
 * arguments, while the draw colour and the clip set on the SDL renderer are shared state, set
 * again as the walk goes on. A frame runs clear, draw, optionally saveFramePng, then present,
 * which also ages the text painter's caches.
 */
#include "ui/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/log.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/picture_cache.h"
#include "ui/scroll_list.h"
#include "ui/sdl_text.h"
#include "ui/slider.h"
#include "ui/text.h"
#include "ui/toggle.h"
#include "ui/ui_canvas.h"

namespace ui {

namespace {

constexpr Color kControlTrack{90, 96, 110, 255};
constexpr Color kControlFill{236, 180, 60, 255};
constexpr Color kControlHandle{250, 250, 250, 255};
constexpr Color kFieldBackground{250, 250, 250, 255};
constexpr Color kFieldBorder{120, 124, 136, 255};
constexpr Color kPlaceholderText{150, 150, 150, 255};

// Clamps first so the result stays in 0..255, then rounds to nearest: 255 at alpha 0.5 gives
// 127.5, stored as 128.
std::uint8_t scaled(std::uint8_t value, float alpha) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * value));
}

SDL_Rect toSdl(Rect r) {
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    const int right = static_cast<int>(std::ceil(r.x + r.w));
    const int bottom = static_cast<int>(std::ceil(r.y + r.h));
    return {left, top, right - left, bottom - top};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, RendererSettings settings)
    : renderer_(renderer), settings_(std::move(settings)) {
    text_ = std::make_unique<TextPainter>(locateFonts(settings_.fonts));
    pictures_ = std::make_unique<PictureCache>(renderer_, settings_.assetRoot);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Defined here because the unique_ptr members need TextPainter and PictureCache complete to delete
// them, and the header only declares them.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::clear() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color c = settings_.background;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::draw(const UiCanvas& canvas) {
    const Vec2 size = canvas.size();
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(size.x), static_cast<int>(size.y));
    draw(canvas.root());
}

void SdlRenderer::draw(const Widget& root) {
    drawWidget(root, 1.0f, nullptr);
    // The last widget's clip would otherwise stay on the renderer and cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_);
    text_->endFrame();
}

bool SdlRenderer::saveFramePng(const std::string& path) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
        engine::logLine(std::string("ui: cannot size the frame: ") + SDL_GetError());
        return false;
    }
    // Read the whole output, not only the logical viewport, in output pixels.
    int logicalW = 0;
    int logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    // A logical size of 0 by 0 switches scaling off, so the pixels read match a surface of the
    // output size.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok =
        surface != nullptr && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                   surface->pixels, surface->pitch) == 0;
    if (!ok)
        engine::logLine(std::string("ui: cannot read the frame: ") + SDL_GetError());
    if (ok && IMG_SavePNG(surface, path.c_str()) != 0) {
        engine::logLine("ui: cannot write " + path + ": " + IMG_GetError());
        ok = false;
    }
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    // Zero means no logical size was set, so there is nothing to put back.
    if (logicalW > 0 && logicalH > 0)
        SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    return ok;
}

void SdlRenderer::fill(Rect rect, Color color, float alpha) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, scaled(color.a, alpha));
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::outline(Rect rect, Color color, float alpha) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, scaled(color.a, alpha));
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderDrawRectF(renderer_, &r);
}

void SdlRenderer::drawImage(const Image& image, Rect rect, float alpha, bool dim) {
    Color tint = image.tint();
    // Dimming keeps three fifths of each colour channel, so 255 becomes 153; opacity is left
    // alone.
    if (dim)
        tint = {static_cast<std::uint8_t>(tint.r * 3 / 5),
                static_cast<std::uint8_t>(tint.g * 3 / 5),
                static_cast<std::uint8_t>(tint.b * 3 / 5), tint.a};
    // An image without a picture key is a plain tinted rectangle, not a missing picture.
    if (image.pictureKey().empty()) {
        fill(rect, tint, alpha);
        return;
    }
    SDL_Texture* texture = pictures_->get(image.pictureKey(), static_cast<int>(std::ceil(rect.w)),
                                          static_cast<int>(std::ceil(rect.h)));
    if (texture == nullptr) {
        // A missing picture shows where it should be instead of leaving a hole.
        fill(rect, kMissingPictureColor, alpha * 0.6f);
        outline(rect, kMissingPictureColor, alpha);
        SDL_RenderDrawLineF(renderer_, rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
        SDL_RenderDrawLineF(renderer_, rect.x + rect.w, rect.y, rect.x, rect.y + rect.h);
        return;
    }
    // Both settings stay on a texture after the copy, so they are set on each draw; otherwise an
    // earlier tint could carry over.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, scaled(tint.a, alpha));
    const SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
    if (image.rotation() == 0)
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, image.rotation(), nullptr,
                          SDL_FLIP_NONE);
}

void SdlRenderer::drawField(const InputField& field, Rect rect, float alpha) {
    fill(rect, kFieldBackground, alpha);
    outline(rect, field.focused() ? kControlFill : kFieldBorder, alpha);
    const bool empty = field.text().empty();
    TextStyle style;
    style.size = field.fontSize();
    style.color = empty ? kPlaceholderText : field.textColor();
    // Leaves 8 pixels on each side, so a field 200 wide gives its text 184; the max keeps a field
    // narrower than 16 from getting a negative width.
    const Rect inner{rect.x + 8, rect.y, std::max(0.0f, rect.w - 16), rect.h};
    text_->draw(
        renderer_,
        text_->layoutCached(empty ? field.placeholder() : field.text(), field.baseDirection()),
        style, inner, alpha, field.focused() && !empty);
    // An empty focused field shows its caret where typing starts, not after the placeholder.
    if (field.focused() && empty)
        text_->draw(renderer_, text_->layoutCached("", field.baseDirection()), style, inner, alpha,
                    true);
}

// The track is the middle third of the height, and the knob is a square as tall as the slider,
// centred on the value. For a slider of 300 by 30 at 0.5 the fill is 150 wide and the knob spans
// 135 to 165; at 0 the knob starts 15 left of the rectangle.
void SdlRenderer::drawSlider(const Slider& slider, Rect rect, float alpha) {
    const Rect track{rect.x, rect.y + rect.h / 3, rect.w, rect.h / 3};
    fill(track, kControlTrack, alpha);
    fill({track.x, track.y, track.w * slider.normalized(), track.h}, kControlFill, alpha);
    const float knob = rect.h;
    fill({rect.x + rect.w * slider.normalized() - knob / 2, rect.y, knob, knob}, kControlHandle,
         alpha);
}

// A null `clip` means no limit. A widget that is hidden, inactive or destroyed takes its whole
// subtree with it, and alpha multiplies on the way down: 0.5 inside 0.5 draws at 0.25.
void SdlRenderer::drawWidget(const Widget& w, float parentAlpha, const SDL_Rect* clip) {
    if (!w.active() || !w.visible() || w.destroyed())
        return;
    const float alpha = parentAlpha * w.alpha();
    const Rect rect = w.screenRect();
    // Set for each widget because an earlier sibling's subtree may have left a narrower clip
    // behind.
    SDL_RenderSetClipRect(renderer_, clip);

    // Button is tested before Image because a button is also an Image; the other order would lose
    // the dimming.
    if (const auto* button = dynamic_cast<const Button*>(&w)) {
        drawImage(*button, rect, alpha, !button->interactable());
    } else if (const auto* image = dynamic_cast<const Image*>(&w)) {
        drawImage(*image, rect, alpha, false);
    } else if (const auto* text = dynamic_cast<const Text*>(&w)) {
        text_->draw(renderer_, text->lines(), text->style(), rect, alpha);
    } else if (const auto* field = dynamic_cast<const InputField*>(&w)) {
        drawField(*field, rect, alpha);
    } else if (const auto* slider = dynamic_cast<const Slider*>(&w)) {
        drawSlider(*slider, rect, alpha);
    } else if (const auto* toggle = dynamic_cast<const Toggle*>(&w)) {
        outline(rect, kControlHandle, alpha);
        if (toggle->isOn())
            fill({rect.x + rect.w / 4, rect.y + rect.h / 4, rect.w / 2, rect.h / 2}, kControlFill,
                 alpha);
    }

    std::optional<SDL_Rect> childClip;
    if (w.clipsChildren()) {
        SDL_Rect own = toSdl(rect);
        if (clip != nullptr) {
            SDL_Rect both;
            if (!SDL_IntersectRect(&own, clip, &both))
                return;  // nothing of the children can show
            own = both;
        }
        childClip = own;
    }
    // Points into this call's childClip when there is one, so it is good for the recursion below
    // but must not be kept after it.
    const SDL_Rect* forChildren = childClip ? &*childClip : clip;
    for (const auto& child : w.children())
        drawWidget(*child, alpha, forChildren);
}

}  // namespace ui
