// Seat frames and table themes, and the seat controllers that wear them.
//
// Each of the five seats ("me", "w", "x", "y", "z") builds its frame once per match
// screen from the theme its player chose (0 classic, 1 snake, 2 metal, 3 interstellar,
// 4 fire, 5 icy; any other number builds the classic frame) and lays the seat's cards
// out in its card row, face up on the own seat and face down on the others (turned
// towards the table's middle: y and w by -90 degrees, x and z by +90), emptying the
// row before every redraw. Three themes scroll a star texture. The frame of an
// opponent carries the button that reports that player's name.
#pragma once

#include <array>
#include <string>

#include "client/connection/client_state.h"
#include "client/match/match_hooks.h"
#include "client/match_board/card_catalogue.h"
#include "ui/animator.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/particles.h"
#include "ui/text.h"

namespace match_board {

/// `UserType` of the frames: the seat letters.
enum class UserType { w = 0, x = 1, y = 2, z = 3, me = 4 };

/// The letter's text ("w", "x", "y", "z", "me").
std::string LetterText(UserType type);

/// The frame designs in theme order.
enum class FrameDesign { boxClassic, SnakeBox, BoxMetal, InterstellarBox, BoxFire, boxIcy };

/// How fast a design's star texture scrolls, per second (0 for the designs without).
float StarSpeed(FrameDesign design);

/// A seat frame: the widgets the seat's player is drawn into.
class SeatFrame : public ui::Image {
  public:
    explicit SeatFrame(FrameDesign design);

    /// Binds the frame to the seat letter `str`; any other text binds nothing.
    bool init(const std::string& str);
    /// The report button: reports the player of an opponent seat; nothing on the own.
    void AlertUser();
    void update(double dt) override;

    FrameDesign design() const { return design_; }
    bool bound() const { return bound_; }
    UserType userType = UserType::me;
    ui::Text* userNumber;
    ui::Text* userName;
    ui::Text* coinUse;
    ui::Text* xpUser;
    ui::Image* imgUserOnline;
    ui::Image* userAvatar;
    ui::Animator* Light;
    ui::Animator* SelectUser;
    std::array<ui::Particles*, 4> sides;  // right, left, top, down
    ui::Image* stars = nullptr;           // metal, interstellar and fire only
    float starOffset = 0;                 // the texture's vertical offset so far
    ui::Image* wifi;
    ui::Image* die;
    ui::Button* alert;

  private:
    FrameDesign design_;
    bool bound_ = false;
};

/// One seat of the table: its frame and its card row.
class SeatController : public ui::Widget {
  public:
    SeatController(UserType letter, const client::ClientState& state,
                   const CartRepository& repository);

    /// Builds and binds the frame for theme `type` (template 0 for a number past the six).
    void createBoxWithType(int type);
    /// One card view; an empty id adds nothing. `look` is the card face model on the
    /// own seat, the seat player's card back id on the others.
    void addNewCard(const std::string& indexer, int look);
    /// Removes every card view from the row.
    void ResetCarts();
    /// Writes the seat's player into the frame and lays its cards out again.
    void Refresh(const match::TableSeat& seat);

    UserType letter() const { return letter_; }
    SeatFrame* frame() const { return frame_; }
    ui::Widget& cardRow() { return *cardRow_; }

  private:
    UserType letter_;
    const client::ClientState& state_;
    const CartRepository& cardRepo_;
    SeatFrame* frame_ = nullptr;
    ui::Widget* cardRow_;
};

}  // namespace match_board
