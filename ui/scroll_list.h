// ScrollList: rows made from a row template, stacked inside a scrolling viewport.
//
// Each row is made by the template, placed under the list's content at scale 1, and
// filled by the caller from one record. The list is emptied by destroying every row.
// The viewport is the list's own rectangle: rows outside it are cut off and cannot be
// clicked. A paged list asks for its next page when its last row has risen to a marker
// widget of the screen (`lastRowReached`).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "ui/widget.h"

namespace ui {

/// The direction rows stack and the list scrolls in.
enum class ScrollAxis { Vertical, Horizontal };

class ScrollList : public Widget {
  public:
    using RowTemplate = std::function<std::unique_ptr<Widget>()>;

    explicit ScrollList(std::string name, ScrollAxis axis = ScrollAxis::Vertical);

    ScrollAxis axis() const { return axis_; }
    void setRowTemplate(RowTemplate rowTemplate) { template_ = std::move(rowTemplate); }
    /// Makes a row from the template and appends it; throws std::logic_error when the
    /// list has no template.
    Widget& addRow();
    /// The same row, as the template's type T (throws std::bad_cast for another type).
    template <class T>
    T& addRow() {
        return dynamic_cast<T&>(addRow());
    }
    /// The live rows, first to last.
    std::vector<Widget*> rows() const;
    std::size_t rowCount() const;
    /// Destroys every row (they go at the canvas's next sweep; none counts from now on).
    void clear();

    /// Gap between rows and before the first one, in the list's units.
    float spacing() const { return spacing_; }
    void setSpacing(float spacing);
    float padding() const { return padding_; }
    void setPadding(float padding);

    /// How far the content is scrolled, 0 (first row at the start) to `maxScroll()`.
    float scroll() const { return scroll_; }
    /// Sets the scroll position, clamped; stops a smooth scroll.
    void setScroll(float offset);
    void scrollBy(float delta) { setScroll(scroll_ + delta); }
    /// The largest scroll: the content's length beyond the viewport (0 if it fits).
    float maxScroll() const;
    /// Moves the scroll smoothly towards `offset` (clamped) at `pixelsPerSecond`.
    void scrollTo(float offset, float pixelsPerSecond);
    /// Smoothly scrolls until the row of that index is at the viewport's start (as far as
    /// the content allows); an index past the end does nothing.
    void scrollRowIntoView(std::size_t index, float pixelsPerSecond);
    bool smoothScrolling() const { return smoothSpeed_ > 0; }

    /// True when there is a last row and its centre is at or above the centre of
    /// `marker` on screen (at or left of it for a horizontal list).
    bool lastRowReached(const Widget& marker) const;

    /// The widget the rows live under (it moves as the list scrolls).
    Widget& content() { return *content_; }

    bool takesPointer() const override { return true; }
    bool clipsChildren() const override { return true; }
    void update(double dt) override;

    /// Places the rows and the content again (adding, clearing and scrolling do it; call
    /// it after changing a row's size outside a frame).
    void relayout();

  private:
    float contentLength() const;
    float along(Vec2 v) const { return axis_ == ScrollAxis::Vertical ? v.y : v.x; }

    ScrollAxis axis_;
    Widget* content_;
    RowTemplate template_;
    float spacing_ = 0;
    float padding_ = 0;
    float scroll_ = 0;
    float smoothTarget_ = 0;
    float smoothSpeed_ = 0;
};

}  // namespace ui
