// Particles: a particle effect reduced to whether it is playing.
#pragma once

#include "ui/widget.h"

namespace ui {

class Particles : public Widget {
  public:
    using Widget::Widget;

    /// Starts (or restarts) the effect.
    void play() {
        playing_ = true;
        ++plays_;
    }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// How many times play() was called.
    int playCount() const { return plays_; }

  private:
    bool playing_ = false;
    int plays_ = 0;
};

}  // namespace ui
