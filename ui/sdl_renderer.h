// SdlRenderer: draws a widget tree into an SDL_Renderer (a window or an offscreen one).
//
// It only reads the tree. Each widget type has its look: images are pictures from the
// assets folder (a missing one is a placeholder rectangle), texts are shaped run by run
// (sdl_text.h), the controls are drawn with plain shapes over their pictures. Scrolling
// lists cut their rows to their rectangle. Transparency multiplies down the tree.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "ui/asset_paths.h"
#include "ui/font_locator.h"
#include "ui/geometry.h"

namespace ui {

class Widget;
class Image;
class InputField;
class Slider;
class UiCanvas;
class TextPainter;
class PictureCache;

struct RendererSettings {
    /// Where picture keys are looked up.
    std::string assetRoot = defaultAssetRoot();
    /// Font overrides and where to search for fonts.
    FontSettings fonts;
    /// The colour a frame starts from.
    Color background{24, 28, 38, 255};
};

/// The colour of the placeholder drawn for a picture that is missing.
inline constexpr Color kMissingPictureColor{255, 0, 255, 255};

class SdlRenderer {
  public:
    /// Draws with `renderer` (not owned; it must outlive this object). Fonts are found now.
    explicit SdlRenderer(SDL_Renderer* renderer, RendererSettings settings = {});
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Clears the frame to the background colour.
    void clear();
    /// Draws a canvas: its tree scaled to the output (letterboxed to the canvas's shape).
    void draw(const UiCanvas& canvas);
    /// Draws a tree in canvas pixels, with no scaling of its own.
    void draw(const Widget& root);
    /// Saves what has been drawn since `clear()` as a PNG; call it before `present()`.
    /// False (logged) when the pixels cannot be read or the file written.
    bool saveFramePng(const std::string& path);
    /// Shows the frame and ages the text cache.
    void present();

    SDL_Renderer* sdl() const { return renderer_; }
    TextPainter& text() { return *text_; }
    const RendererSettings& settings() const { return settings_; }

  private:
    void drawWidget(const Widget& w, float parentAlpha, const SDL_Rect* clip);
    void drawImage(const Image& image, Rect rect, float alpha, bool dim);
    void drawField(const InputField& field, Rect rect, float alpha);
    void drawSlider(const Slider& slider, Rect rect, float alpha);
    void fill(Rect rect, Color color, float alpha);
    void outline(Rect rect, Color color, float alpha);

    SDL_Renderer* renderer_;
    RendererSettings settings_;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<PictureCache> pictures_;
};

}  // namespace ui
