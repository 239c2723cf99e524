/*
 * Folds what the canvases would show into one 64-bit hash. DrawSignature() starts with the output
 * size, then walks each canvas from its root; addWidget() feeds in position, transparency,
 * clipping and the look of the widget's kind, parents before children. The values go into one
 * running Hasher, so their order counts as well as their content.
 */
#include "ui/draw_signature.h"

#include <cstring>
#include <string_view>

#include "ui/button.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/slider.h"
#include "ui/text.h"
#include "ui/toggle.h"

namespace ui {

namespace {

/// FNV-1a, 64 bits: fast, and plenty to tell one frame from the next.
class Hasher {
  public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= p[i];
            value_ *= 0x100000001b3ULL;
        }
    }
    // Hashes the object's raw bytes, so T has to be a plain value without padding or pointers. A
    // std::string would match this template exactly, which is why callers wrap texts in
    // std::string_view.
    template <class T>
    void add(const T& plain) {
        bytes(&plain, sizeof plain);
    }
    // The length goes first so neighbouring texts cannot run together: "ab", "c" and "a", "bc"
    // feed in different bytes.
    void add(std::string_view text) {
        add(text.size());
        bytes(text.data(), text.size());
    }
    void add(const Rect& r) {
        add(r.x);
        add(r.y);
        add(r.w);
        add(r.h);
    }
    void add(const Color& c) {
        const std::uint8_t parts[] = {c.r, c.g, c.b, c.a};
        bytes(parts, sizeof parts);
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

void addWidget(const Widget& w, Hasher& h) {
    // A hidden widget takes its whole subtree out of the hash.
    if (!w.active() || !w.visible() || w.destroyed())
        return;
    h.add(w.screenRect());
    h.add(w.alpha());
    h.add(w.clipsChildren());
    // Button must be tested before Image, its base class, or a button would be hashed as an image
    // and interactable() would be lost.
    if (const auto* button = dynamic_cast<const Button*>(&w)) {
        h.add('B');
        h.add(std::string_view(button->pictureKey()));
        h.add(button->tint());
        h.add(button->interactable());
    } else if (const auto* image = dynamic_cast<const Image*>(&w)) {
        h.add('I');
        h.add(std::string_view(image->pictureKey()));
        h.add(image->tint());
        h.add(image->rotation());
    } else if (const auto* text = dynamic_cast<const Text*>(&w)) {
        h.add('T');
        h.add(std::string_view(text->text()));
        h.add(text->fontSize());
        h.add(text->color());
        h.add(text->alignment());
        h.add(text->verticalAlignment());
        h.add(text->overflow());
        h.add(text->baseDirection());
    } else if (const auto* field = dynamic_cast<const InputField*>(&w)) {
        h.add('F');
        h.add(std::string_view(field->text()));
        h.add(std::string_view(field->placeholder()));
        h.add(field->focused());
        h.add(field->fontSize());
        h.add(field->textColor());
        h.add(field->baseDirection());
    } else if (const auto* slider = dynamic_cast<const Slider*>(&w)) {
        h.add('S');
        h.add(slider->normalized());
    } else if (const auto* toggle = dynamic_cast<const Toggle*>(&w)) {
        h.add('O');
        h.add(toggle->isOn());
    }
    // The count tells a nested child from a sibling. Hidden children are counted too.
    h.add(w.children().size());
    for (const auto& child : w.children())
        addWidget(*child, h);
}

}  // namespace

std::uint64_t DrawSignature(const std::vector<UiCanvas*>& bottomToTop, Vec2 output) {
    Hasher h;
    h.add(output.x);
    h.add(output.y);
    for (const UiCanvas* canvas : bottomToTop) {
        h.add(canvas->size().x);
        h.add(canvas->size().y);
        addWidget(canvas->root(), h);
    }
    return h.value();
}

}  // namespace ui
