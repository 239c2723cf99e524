// Image: a picture drawn over the widget's rectangle.
#pragma once

#include <string>

#include "ui/widget.h"

namespace ui {

class Image : public Widget {
  public:
    explicit Image(std::string name, std::string pictureKey = {})
        : Widget(std::move(name)), pictureKey_(std::move(pictureKey)) {}

    /// The picture's key: a path under the assets folder without extension
    /// ("cards/back"). An empty key draws a plain rectangle in the tint colour.
    const std::string& pictureKey() const { return pictureKey_; }
    void setPictureKey(std::string key) { pictureKey_ = std::move(key); }

    /// Multiplies the picture's colours; its alpha multiplies the widget's transparency.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }

    /// How far the picture is turned clockwise about its centre, in degrees. Only the
    /// picture turns: the rectangle, hit tests and the children keep their layout.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

  private:
    std::string pictureKey_;
    Color tint_;
    float rotation_ = 0;
};

}  // namespace ui
