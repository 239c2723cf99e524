/*
 * Implements the widget tree: layout, lookup, lifetime and the per-frame tick. Rectangles, scales
 * and alpha are worked out on demand by walking the parent_ links, with nothing cached, so a
 * change to an ancestor shows at the next query. Parents own their children, and destroy() only
 * sets a flag that lookups respect until sweepDestroyed() frees the widget. tick() goes from
 * parent to child, running a widget's tweens before its update().
 */
#include "ui/widget.h"

#include <algorithm>

namespace ui {

Widget::Widget(std::string name) : name_(std::move(name)) {}

Widget::~Widget() = default;

void Widget::setRect(float x, float y, float w, float h) {
    anchor_ = {0, 0};
    pivot_ = {0, 0};
    position_ = {x, y};
    size_ = {w, h};
}

void Widget::setFillParent(bool fill, float inset) {
    fillParent_ = fill;
    fillInset_ = inset;
}

// Recurses up through filling parents to the first widget with a size of its own. The result is
// before scaling and never negative: an inset of 60 in a parent 100 wide gives 0, not -20.
Vec2 Widget::layoutSize() const {
    if (!fillParent_ || parent_ == nullptr)
        return size_;
    const Vec2 outer = parent_->layoutSize();
    return {std::max(0.0f, outer.x - 2 * fillInset_), std::max(0.0f, outer.y - 2 * fillInset_)};
}

Vec2 Widget::worldScale() const {
    Vec2 s = scale_;
    for (const Widget* p = parent_; p != nullptr; p = p->parent_)
        s = s * p->scale_;
    return s;
}

Rect Widget::screenRect() const {
    Rect parentRect{0, 0, 0, 0};
    Vec2 parentScale{1, 1};
    if (parent_ != nullptr) {
        parentRect = parent_->screenRect();
        parentScale = parent_->worldScale();
    }
    // Position and inset are in the parent's units and take only the parent's scale; the size
    // takes this widget's own scale as well.
    const Vec2 ownScale = parentScale * scale_;
    // A filling widget is scaled from its inset top-left corner, as the pivot plays no part here.
    if (fillParent_ && parent_ != nullptr) {
        const Vec2 inset = Vec2{fillInset_, fillInset_} * parentScale;
        const Vec2 scaledSize = layoutSize() * ownScale;
        return {parentRect.x + inset.x, parentRect.y + inset.y, scaledSize.x, scaledSize.y};
    }
    const Vec2 anchorPoint{parentRect.x + anchor_.x * parentRect.w,
                           parentRect.y + anchor_.y * parentRect.h};
    const Vec2 pivotPoint = anchorPoint + position_ * parentScale;
    const Vec2 scaledSize = size_ * ownScale;
    // Keeps the pivot in place whatever the scale. With anchor and pivot (1,1), position (-10,-10)
    // and size 100x40 in an unscaled 1280x720 parent, the pivot lands on (1270,710) and the
    // top-left on (1170,670); at scale 2 the top-left is (1070,630).
    const Vec2 topLeft = pivotPoint - pivot_ * scaledSize;
    return {topLeft.x, topLeft.y, scaledSize.x, scaledSize.y};
}

void Widget::setAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float Widget::effectiveAlpha() const {
    float a = alpha_;
    for (const Widget* p = parent_; p != nullptr; p = p->parent_)
        a *= p->alpha_;
    return a;
}

void Widget::setActive(bool active) {
    active_ = active;
}

bool Widget::activeInTree() const {
    for (const Widget* w = this; w != nullptr; w = w->parent_) {
        if (!w->active_)
            return false;
    }
    return true;
}

bool Widget::shownInTree() const {
    for (const Widget* w = this; w != nullptr; w = w->parent_) {
        if (!w->active_ || !w->visible_)
            return false;
    }
    return true;
}

// `child` must not be null. Widgets stay where they are on the heap when children_ grows, so
// references handed out by add() remain valid.
Widget& Widget::adopt(std::unique_ptr<Widget> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

Widget* Widget::child(std::string_view name) const {
    for (const auto& c : children_) {
        if (!c->destroyed_ && c->name_ == name)
            return c.get();
    }
    return nullptr;
}

Widget* Widget::find(std::string_view path) const {
    const Widget* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        at = at->child(head);
        if (at == nullptr)
            return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Still at `this` only if the path was empty, which counts as not found.
    return at == this ? nullptr : const_cast<Widget*>(at);
}

// A child's whole subtree is searched before its next sibling, so a deep match under an early
// child beats a later direct child. Destroyed subtrees are skipped.
Widget* Widget::findDeep(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->destroyed_)
            continue;
        if (c->name_ == name)
            return c.get();
        if (Widget* below = c->findDeep(name))
            return below;
    }
    return nullptr;
}

// Collects names upwards, then joins them in reverse; called on the root, it returns an empty
// string.
std::string Widget::path() const {
    std::vector<const Widget*> chain;
    for (const Widget* w = this; w->parent_ != nullptr; w = w->parent_)
        chain.push_back(w);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty())
            out += '/';
        out += (*it)->name_;
    }
    return out;
}

void Widget::destroy() {
    destroyed_ = true;
}

bool Widget::dying() const {
    for (const Widget* w = this; w != nullptr; w = w->parent_) {
        if (w->destroyed_)
            return true;
    }
    return false;
}

// Marked children go first, together with their subtrees, and then the survivors are searched. The
// widget it is called on is not removed even if marked, since its parent owns it.
void Widget::sweepDestroyed() {
    std::erase_if(children_, [](const std::unique_ptr<Widget>& c) { return c->destroyed_; });
    for (const auto& c : children_)
        c->sweepDestroyed();
}

bool Widget::takesPointer() const {
    return blocksPointer_ || static_cast<bool>(onPointerDown_) || static_cast<bool>(onPointerUp_);
}

void Widget::pointerDown(Vec2 point) {
    if (onPointerDown_)
        onPointerDown_(point);
}

void Widget::pointerUp(Vec2 point) {
    if (onPointerUp_)
        onPointerUp_(point);
}

// Clears the channel before adding the new tween, which keeps the one-per-channel rule. The
// replaced tween's completion callback is dropped without being run.
Tween& Widget::startTween(std::unique_ptr<Tween> tween) {
    std::erase_if(tweens_, [&](const std::unique_ptr<Tween>& t) {
        if (t->channel() != tween->channel())
            return false;
        // A shake cut short puts the widget back where it rests; otherwise the next
        // tween would take the mid-swing position for its start (and a shake, for home).
        if (t->kind_ == Tween::Kind::Shake && t->started_)
            t->write(*this, t->start_);
        return true;
    });
    tweens_.push_back(std::move(tween));
    return *tweens_.back();
}

Tween& Widget::tweenPosition(Vec2 target, double seconds) {
    return startTween(std::unique_ptr<Tween>(
        new Tween(TweenChannel::Position, Tween::Kind::MoveTo, target, seconds)));
}

Tween& Widget::tweenScale(Vec2 target, double seconds) {
    return startTween(std::unique_ptr<Tween>(
        new Tween(TweenChannel::Scale, Tween::Kind::MoveTo, target, seconds)));
}

// Alpha travels in the x component of the tween's Vec2.
Tween& Widget::tweenAlpha(float target, double seconds) {
    return startTween(std::unique_ptr<Tween>(
        new Tween(TweenChannel::Alpha, Tween::Kind::MoveTo, {target, 0}, seconds)));
}

Tween& Widget::shakePosition(Vec2 strength, double seconds) {
    return startTween(std::unique_ptr<Tween>(
        new Tween(TweenChannel::Position, Tween::Kind::Shake, strength, seconds)));
}

void Widget::advanceTweens(double dt) {
    if (tweens_.empty())
        return;
    // Advancing runs no outside code; the callbacks run only once the finished tweens have
    // left the list, so one may start the next tween on the same channel.
    std::vector<std::function<void()>> completions;
    for (auto& t : tweens_) {
        if (t->advance(*this, dt)) {
            if (t->onComplete_)
                completions.push_back(std::move(t->onComplete_));
            // Leaves a null slot instead of erasing, so the loop over tweens_ stays valid; the
            // slots are removed together below.
            t.reset();
        }
    }
    std::erase(tweens_, nullptr);
    for (auto& done : completions)
        done();
}

void Widget::tick(double dt) {
    if (!active_ || destroyed_)
        return;
    advanceTweens(dt);
    update(dt);
    // By index, because an update() may add children and reallocate the vector. A child appended
    // to this widget during the loop is ticked in the same frame, and no entry vanishes as
    // destroy() only marks.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->tick(dt);
}

}  // namespace ui
