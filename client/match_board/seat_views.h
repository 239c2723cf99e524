// The seven seat views of the decision board: claim, double claim, exchange, the loss
// of one of two cards, of the only card, of both cards, and waiting.
//
// A view is made from its class, placed in a seat box and filled once by `init` with
// the player's seat record (fields joined by ";": id, name, coins, hand, out mark,
// avatar, card back, ...) and seat number; it does not update itself afterwards. The
// board's reveal and lost-card steps change some of its pictures and animations: they
// find, by name, the view's first animation controller "Anim", the claimed card
// "cartImage", the lost-card pictures "CartBoxHolderDeletedMustChanged" (and "...2"
// for the second of two), the sticker holder "StickerHolderMain" and the line holder
// "MessageHolderMain".
#pragma once

#include <string>
#include <vector>

#include "client/connection/client_state.h"
#include "client/match/game_state.h"
#include "client/match_board/user_gamer.h"
#include "ui/animator.h"
#include "ui/image.h"
#include "ui/particles.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace match_board {

/// What every view reads besides its record.
struct SeatViewContext {
    const client::ClientState& state;  // the picture lists and `Connection.id`
    const match::GameState& game;      // acting player, target, challenger, the seats
};

/// A seat box's size; every view fills its box.
inline constexpr ui::Vec2 kSeatBoxSize{216, 300};

/// The part every view shares: the player, the holders of its bubbles, "Anim" first.
class SeatView : public ui::Widget {
  public:
    explicit SeatView(std::string name);

    std::string userID;
    int userIndex = 0;
    ui::Animator* Anim;
    ui::Image* userAvatar;
    ui::Text* userNumber;
    ui::Text* userCoin;
    ui::Text* userName;
    ui::Widget* userMessageConnectionBox;
    ui::Text* userMessageConnection;
    ui::Widget* userStickerConnectionBox;
    ui::Animator* userStickerConnection;
    ui::Particles* turnBase;

  protected:
    /// Adds the sticker and line holders last, so they draw over the rest of the view;
    /// every view's constructor ends with it.
    void addBubbles();
    /// The record split at ";" (empty fields to 7 at least).
    static std::vector<std::string> Fields(const std::string& userDetails);
    /// Id, seat number, turn halo, avatar, coins and name.
    void fillCommon(const SeatViewContext& c, const std::vector<std::string>& f,
                    const std::string& index, bool withHalo = true);
    /// This seat's card back picture.
    static std::string Back(const SeatViewContext& c, const std::vector<std::string>& f);
    ui::Image& picture(const std::string& name, ui::Rect rect);
    ui::Text& words(const std::string& name, ui::Rect rect, int size);
};

/// The small inset naming the player a claim is aimed at.
struct Pointer {
    ui::Widget* box = nullptr;
    ui::Image* avatar = nullptr;
    ui::Text* number = nullptr;
    /// Shows the inset for `userId` (avatar and seat number from the state).
    void Show(const SeatViewContext& c, const std::string& userId) const;
};

/// The avatar id of the last record of `userId` in the state; 0 when there is none.
int findUserAvatarindexWithUserID(const match::GameState& game, const std::string& userId);

/// Claim and double claim views: the hand in `cart1`, `cart2`.
class ClaimSeatView : public SeatView {
  public:
    explicit ClaimSeatView(std::string name);
    ui::Image* cart1;
    ui::Image* cart2;
    ui::Image* cartImage;
    ui::Image* cartImageFront;
    ui::Particles* userAvatarParticle;

  protected:
    void fillCards(const SeatViewContext& c, const std::vector<std::string>& f);
    Pointer addPointer(const std::string& suffix, ui::Rect rect);
};

class HandleGame_prefabGamer : public ClaimSeatView {
  public:
    HandleGame_prefabGamer();
    void init(const SeatViewContext& c, const std::string& userDetails, const std::string& index,
              TypeOfUserGamer type, int forceActive);
    ui::Text* actionRuleDec;
    Pointer userAssigner;
    TypeOfUserGamer shown = TypeOfUserGamer::none;  // the value of the last init
};

class HandleGame_prefabGamerDuble : public ClaimSeatView {
  public:
    HandleGame_prefabGamerDuble();
    void init(const SeatViewContext& c, const std::string& userDetails, const std::string& index,
              TypeOfUserGamer type);
    ui::Text* actionRuleDec1;
    ui::Text* actionRuleDec2;
    Pointer userAssigner1;
    Pointer userAssigner2;
    TypeOfUserGamer shown = TypeOfUserGamer::none;
};

class HandleGame_prefabChangeCart : public SeatView {
  public:
    HandleGame_prefabChangeCart();
    void init(const SeatViewContext& c, const std::string& userDetails, const std::string& index);
    ui::Image* imageNumber1;
    ui::Image* imageNumber2;
    std::vector<ui::Image*> img;  // img1 to img5
};

/// The three card-loss views; `kind` 1 one of two cards, 2 the only card, 3 both.
class HandleGame_prefabDelete : public SeatView {
  public:
    explicit HandleGame_prefabDelete(int kind);
    void init(const SeatViewContext& c, const std::string& userDetails, const std::string& index);
    int kind() const { return kind_; }
    ui::Image* imageNumber1 = nullptr;
    ui::Image* imageNumber1Front = nullptr;
    ui::Image* imageNumber2 = nullptr;
    ui::Image* imageNumber2Front = nullptr;

  private:
    int kind_;
};

class HandleGame_prefabWait : public SeatView {
  public:
    HandleGame_prefabWait();
    void init(const SeatViewContext& c, const std::string& userDetails, const std::string& index);
    ui::Image* cart1;
    ui::Image* cart2;
    ui::Image* imageNumber1;
    ui::Image* imageNumber2;
    ui::Widget* cartHolder;
    ui::Image* imageDie;
};

/// The text of a player who is out.
inline constexpr const char* kOutText = "من از بازی حذف شدم ، بازی خوبی داشته باشید.";

}  // namespace match_board
