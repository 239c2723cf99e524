// InputField: a line of text the user types, with a placeholder and input rules.
//
// Typing appends at the end and Backspace removes the last character: fields hold a
// phone number, a code or a name, and the caret stays at the end of the text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "ui/text_layout.h"
#include "ui/widget.h"

namespace ui {

/// What the field accepts.
enum class ContentType {
    Standard,  ///< any text without line breaks
    Digits,    ///< only digits: ASCII, Persian (U+06F0..U+06F9) and Arabic-Indic (U+0660..U+0669)
};

class InputField : public Widget {
  public:
    using Widget::Widget;

    const std::string& text() const { return text_; }
    /// Replaces the text, passed through the field's rules (refused characters dropped,
    /// cut to the maximum length); the change callback runs when the text changes.
    void setText(std::string_view text, bool notify = true);
    /// Appends typed text under the same rules (the keyboard route calls it).
    void insert(std::string_view typed);
    /// Removes the last character.
    void backspace();
    /// Ends an edit (Enter, or the focus leaving): runs the end-edit callback.
    void submit();

    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string text) { placeholder_ = std::move(text); }
    /// The most characters (code points) the field keeps; 0 means no limit.
    std::size_t maxLength() const { return maxLength_; }
    void setMaxLength(std::size_t characters);
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType type);

    int fontSize() const { return fontSize_; }
    void setFontSize(int pixels) { fontSize_ = pixels > 0 ? pixels : 1; }
    Color textColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    BaseDirection baseDirection() const { return base_; }
    void setBaseDirection(BaseDirection base) { base_ = base; }

    void setOnValueChanged(std::function<void(const std::string&)> h) { onChanged_ = std::move(h); }
    void setOnEndEdit(std::function<void(const std::string&)> h) { onEndEdit_ = std::move(h); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    /// Whether typing goes here; the canvas sets it when the field is pressed.
    bool focused() const { return focused_; }
    void setFocused(bool focused) { focused_ = focused; }

    bool takesPointer() const override { return true; }

  private:
    std::string filtered(std::string_view text) const;
    void change(std::string text, bool notify);

    std::string text_;
    std::string placeholder_;
    std::size_t maxLength_ = 0;
    ContentType contentType_ = ContentType::Standard;
    int fontSize_ = 24;
    Color textColor_{0, 0, 0, 255};
    BaseDirection base_ = BaseDirection::RightToLeft;
    std::function<void(const std::string&)> onChanged_;
    std::function<void(const std::string&)> onEndEdit_;
    bool interactable_ = true;
    bool focused_ = false;
};

}  // namespace ui
