#include "ui/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/log.h"
#include "ui/asset_paths.h"

namespace ui {

namespace {

// SVGs are rasterised at their drawn size rounded up to this step, so a picture that is
// scaled by a tween reuses a few textures instead of making one per frame.
constexpr int kSvgSizeStep = 64;

int roundUp(int pixels) {
    const int positive = std::max(1, pixels);
    return (positive + kSvgSizeStep - 1) / kSvgSizeStep * kSvgSizeStep;
}

bool isSvg(const std::string& path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string assetRoot)
    : renderer_(renderer), root_(std::move(assetRoot)) {}

PictureCache::~PictureCache() {
    for (auto& [key, texture] : textures_)
        SDL_DestroyTexture(texture);
}

SDL_Texture* PictureCache::get(std::string_view key, int width, int height) {
    if (missing_.find(key) != missing_.end())
        return nullptr;
    const std::optional<std::string> path = resolvePicture(root_, key);
    if (!path) {
        engine::logLine("ui: no picture for key \"" + std::string(key) + "\"");
        missing_.emplace(key);
        return nullptr;
    }
    const bool svg = isSvg(*path);
    // A PNG is one texture whatever its drawn size; an SVG one per size.
    if (svg) {
        width = roundUp(width);
        height = roundUp(height);
    }
    const auto cacheKey = std::make_tuple(std::string(key), svg ? width : 0, svg ? height : 0);
    if (auto it = textures_.find(cacheKey); it != textures_.end())
        return it->second;

    SDL_Surface* surface = nullptr;
    if (svg) {
        SDL_RWops* file = SDL_RWFromFile(path->c_str(), "rb");
        if (file != nullptr) {
            surface = IMG_LoadSizedSVG_RW(file, width, height);
            SDL_RWclose(file);
        }
    } else {
        surface = IMG_Load(path->c_str());
    }
    SDL_Texture* texture =
        surface != nullptr ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    if (texture == nullptr) {
        engine::logLine("ui: cannot load picture " + *path + ": " + IMG_GetError());
        missing_.emplace(key);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_[cacheKey] = texture;
    return texture;
}

}  // namespace ui
