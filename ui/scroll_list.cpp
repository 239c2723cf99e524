/*
 * Stacks rows along one axis inside a content widget and scrolls by moving that widget. Adding,
 * clearing, spacing and scrolling all end in relayout(), which clamps the scroll and places
 * everything from the rows' current sizes. update() moves a smooth scroll on and lays out again
 * each time it is called. Positions and lengths are measured along the axis, so both directions
 * share the same arithmetic.
 */
#include "ui/scroll_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ui {

ScrollList::ScrollList(std::string name, ScrollAxis axis) : Widget(std::move(name)), axis_(axis) {
    content_ = &add<Widget>("Content");
}

Widget& ScrollList::addRow() {
    if (!template_)
        throw std::logic_error("scroll list " + name() + " has no row template");
    std::unique_ptr<Widget> row = template_();
    if (!row)
        throw std::logic_error("row template of " + name() + " made no row");
    row->setScale({1, 1});
    Widget& placed = content_->adopt(std::move(row));
    relayout();
    return placed;
}

std::vector<Widget*> ScrollList::rows() const {
    std::vector<Widget*> out;
    for (const auto& c : content_->children()) {
        // Destroyed rows can stay among the children until they are swept; skipping them here
        // keeps counts and layout right at once.
        if (!c->destroyed())
            out.push_back(c.get());
    }
    return out;
}

std::size_t ScrollList::rowCount() const {
    return rows().size();
}

void ScrollList::clear() {
    for (Widget* row : rows())
        row->destroy();
    relayout();
}

void ScrollList::setSpacing(float spacing) {
    spacing_ = spacing;
    relayout();
}

void ScrollList::setPadding(float padding) {
    padding_ = padding;
    relayout();
}

float ScrollList::contentLength() const {
    // Padding counts at both ends and spacing only between rows: three rows of 40 with spacing 10
    // and padding 5 give 5 + 40 + 10 + 40 + 10 + 40 + 5 = 150. A viewport of 100 then allows a
    // scroll of 50.
    float length = padding_;
    bool first = true;
    for (Widget* row : rows()) {
        if (!first)
            length += spacing_;
        length += along(row->layoutSize());
        first = false;
    }
    return length + padding_;
}

float ScrollList::maxScroll() const {
    return std::max(0.0f, contentLength() - along(layoutSize()));
}

void ScrollList::setScroll(float offset) {
    smoothSpeed_ = 0;
    scroll_ = std::clamp(offset, 0.0f, maxScroll());
    relayout();
}

void ScrollList::scrollTo(float offset, float pixelsPerSecond) {
    smoothTarget_ = std::clamp(offset, 0.0f, maxScroll());
    // A speed of zero or less leaves the scroll where it is and ends any smooth scroll.
    smoothSpeed_ = std::max(0.0f, pixelsPerSecond);
}

void ScrollList::scrollRowIntoView(std::size_t index, float pixelsPerSecond) {
    const std::vector<Widget*> live = rows();
    if (index >= live.size())
        return;
    // Row positions are relative to the content, so the current scroll does not affect them.
    // Taking off the padding makes row 0 map to scroll 0.
    scrollTo(along(live[index]->position()) - padding_, pixelsPerSecond);
}

bool ScrollList::lastRowReached(const Widget& marker) const {
    const std::vector<Widget*> live = rows();
    if (live.empty())
        return false;
    return along(live.back()->screenRect().center()) <= along(marker.screenRect().center());
}

void ScrollList::update(double dt) {
    if (smoothSpeed_ > 0) {
        const float step = smoothSpeed_ * static_cast<float>(dt);
        const float gap = smoothTarget_ - scroll_;
        // Landing exactly on the target avoids overshoot: at speed 100 and dt 0.1 the step is 10,
        // so a gap of 7 ends the scroll.
        if (std::fabs(gap) <= step) {
            scroll_ = smoothTarget_;
            smoothSpeed_ = 0;
        } else {
            scroll_ += gap > 0 ? step : -step;
        }
    }
    // Rows may have been destroyed or resized since the last frame.
    scroll_ = std::clamp(scroll_, 0.0f, maxScroll());
    relayout();
}

void ScrollList::relayout() {
    scroll_ = std::clamp(scroll_, 0.0f, maxScroll());
    float at = padding_;
    float across = 0;
    for (Widget* row : rows()) {
        row->setAnchor({0, 0});
        row->setPivot({0, 0});
        const Vec2 size = row->layoutSize();
        if (axis_ == ScrollAxis::Vertical) {
            row->setPosition({0, at});
            across = std::max(across, size.x);
        } else {
            row->setPosition({at, 0});
            across = std::max(across, size.y);
        }
        at += along(size) + spacing_;
    }
    const float length = contentLength();
    content_->setAnchor({0, 0});
    content_->setPivot({0, 0});
    if (axis_ == ScrollAxis::Vertical) {
        // The content is at least as wide as the viewport, even with narrow rows or none.
        content_->setSize({std::max(across, layoutSize().x), length});
        // A scroll of 30 puts the content at -30, which lifts the rows.
        content_->setPosition({0, -scroll_});
    } else {
        content_->setSize({length, std::max(across, layoutSize().y)});
        content_->setPosition({-scroll_, 0});
    }
}

}  // namespace ui
