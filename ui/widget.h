// The widget tree: what a screen is made of, independent of any window.
//
// Every widget has a name, a rectangle laid out inside its parent, a local scale and
// transparency, an active and a visible flag, and owned children. The tree updates, lays
// out and answers input without SDL, so tests drive screens by widget name; the SDL
// renderer (sdl_renderer.h) only reads it.
//
// Layout: a widget sits at `position` from an anchor point of its parent's rectangle
// (`anchor` (0,0) is the parent's top-left corner, (1,1) its bottom-right), and its own
// `pivot` point (same convention, on its own rectangle) is the one placed there. `size`
// is in the parent's units; `scale` multiplies the widget and everything under it, around
// the pivot.
//
// Lifetime: `destroy()` only marks a widget; the canvas removes marked widgets at the end
// of its update (or `sweepDestroyed()` does), so a button may destroy itself, or the list
// it sits in, from its own click handler.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/geometry.h"
#include "ui/tween.h"

namespace ui {

class Widget {
  public:
    explicit Widget(std::string name);
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // ---- layout -------------------------------------------------------------------------

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    /// Top-left anchored placement in one call: position (x, y), size (w, h).
    void setRect(float x, float y, float w, float h);
    /// Stretches the widget over its parent, `inset` in from every edge (in the parent's
    /// units); anchor, pivot, position and size are then ignored. False turns it off.
    void setFillParent(bool fill, float inset = 0);
    bool fillsParent() const { return fillParent_; }
    /// The size used for layout: `size`, or the parent's minus the insets when filling it.
    Vec2 layoutSize() const;

    /// The widget's rectangle on the canvas, after every ancestor's layout and scale.
    Rect screenRect() const;
    /// The product of the scales from the root down to this widget.
    Vec2 worldScale() const;

    // ---- transparency and state ----------------------------------------------------------

    /// Local transparency, 0 (invisible) to 1 (opaque); it multiplies down the tree.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    /// This widget's alpha times every ancestor's.
    float effectiveAlpha() const;

    /// An inactive widget and its subtree neither update, nor draw, nor take input.
    bool active() const { return active_; }
    void setActive(bool active);
    /// A hidden widget still updates (its tweens and timers run) but neither draws nor
    /// takes input, and neither do its children.
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Active, and every ancestor active.
    bool activeInTree() const;
    /// Active and visible, and every ancestor too: the widget would be drawn.
    bool shownInTree() const;

    // ---- tree ---------------------------------------------------------------------------

    Widget* parent() const { return parent_; }
    /// Children in drawing order (later ones draw over earlier ones); destroyed ones stay
    /// listed until the next sweep.
    const std::vector<std::unique_ptr<Widget>>& children() const { return children_; }

    /// Creates a child of type T (its constructor gets `args`) as the last child.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned));
        return ref;
    }
    /// Makes `child` the last child of this widget.
    Widget& adopt(std::unique_ptr<Widget> child);

    /// The first live direct child of that name, or nullptr.
    Widget* child(std::string_view name) const;
    /// A live descendant by a path of names joined by "/" ("Panel/Ok"), or nullptr.
    Widget* find(std::string_view path) const;
    /// The first live descendant of that name, depth first in drawing order, or nullptr.
    Widget* findDeep(std::string_view name) const;
    template <class T>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }
    template <class T>
    T* findDeep(std::string_view name) const {
        return dynamic_cast<T*>(findDeep(name));
    }
    /// Names from the root down to this widget joined by "/" (the root's own name left out).
    std::string path() const;

    /// Marks this widget (and so its subtree) for removal; see the lifetime note above.
    void destroy();
    bool destroyed() const { return destroyed_; }
    /// True when this widget or an ancestor is marked destroyed.
    bool dying() const;
    /// Deletes every marked widget under this one, deepest first.
    void sweepDestroyed();

    // ---- input --------------------------------------------------------------------------

    /// Whether a pointer press on this widget stops here (it is the hit-test target).
    /// Buttons and the other controls always do; any widget does once it has a pointer
    /// handler or `setBlocksPointer(true)`.
    virtual bool takesPointer() const;
    void setBlocksPointer(bool blocks) { blocksPointer_ = blocks; }
    /// Handlers for raw pointer presses and releases on this widget (canvas coordinates).
    void setOnPointerDown(std::function<void(Vec2)> handler) {
        onPointerDown_ = std::move(handler);
    }
    void setOnPointerUp(std::function<void(Vec2)> handler) { onPointerUp_ = std::move(handler); }
    /// Whether the children are cut to this widget's rectangle (drawing and hit tests).
    virtual bool clipsChildren() const { return false; }

    /// The pointer went down on this widget.
    virtual void pointerDown(Vec2 point);
    /// The pointer moved while this widget held the press.
    virtual void pointerDrag(Vec2 point) { (void)point; }
    /// The pointer went up after pressing this widget (anywhere).
    virtual void pointerUp(Vec2 point);
    /// Press and release both landed on this widget.
    virtual void click() {}

    // ---- per frame ----------------------------------------------------------------------

    /// Called every frame for an active widget, after its tweens moved; `dt` in seconds.
    virtual void update(double dt) { (void)dt; }

    /// Moves `position` to `target` over `seconds` (replaces a running position tween).
    /// The returned tween is valid until it ends or is replaced: set it up right away.
    Tween& tweenPosition(Vec2 target, double seconds);
    Tween& tweenScale(Vec2 target, double seconds);
    Tween& tweenScale(float target, double seconds) {
        return tweenScale({target, target}, seconds);
    }
    Tween& tweenAlpha(float target, double seconds);
    /// Swings the position around where it is by up to `strength`, fading over `seconds`,
    /// and puts it back; replaces a running position tween.
    Tween& shakePosition(Vec2 strength, double seconds);
    /// Stops every tween of this widget where it stands, without completion callbacks.
    void killTweens() { tweens_.clear(); }
    bool tweening() const { return !tweens_.empty(); }

    /// One frame of this subtree: tweens, then update(), then the children; inactive
    /// subtrees are skipped. The canvas calls it; tests without a canvas may too.
    void tick(double dt);

  private:
    Tween& startTween(std::unique_ptr<Tween> tween);
    void advanceTweens(double dt);

    std::string name_;
    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    Vec2 anchor_;
    Vec2 pivot_;
    Vec2 position_;
    Vec2 size_;
    Vec2 scale_{1, 1};
    float alpha_ = 1;
    bool active_ = true;
    bool visible_ = true;
    bool destroyed_ = false;
    bool blocksPointer_ = false;
    bool fillParent_ = false;
    float fillInset_ = 0;
    std::function<void(Vec2)> onPointerDown_;
    std::function<void(Vec2)> onPointerUp_;
};

}  // namespace ui
