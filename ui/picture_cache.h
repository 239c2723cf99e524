// Pictures as SDL textures, loaded once per key from the assets folder.
//
// PNG files are loaded as they are; SVG files are rasterised by SDL2_image at the size
// they are drawn at, so they stay sharp (one texture per drawn size).
#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace ui {

class PictureCache {
  public:
    PictureCache(SDL_Renderer* renderer, std::string assetRoot);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// The texture of a picture key drawn `width` x `height` pixels, or nullptr when the
    /// key has no file or the file cannot be read (logged once per key).
    SDL_Texture* get(std::string_view key, int width, int height);

  private:
    SDL_Renderer* renderer_;
    std::string root_;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> textures_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace ui
