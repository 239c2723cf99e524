// ChatBox: the match screen's chat button, its box of stickers and canned lines, and
// the lockout after a send.
//
// Touching a sticker or a line sends code 38 ("room,user,<index> ,<kind>": the index
// followed by one blank, kind 0 sticker, 1 line, 2 VIP line), closes the box and locks
// the chat: the button's filler grows for five seconds, and on the sixth one-second
// tick after the send the chat opens again. The box never opens while the lockout or
// the guided tour runs. Only indexes travel; the texts are the catalogue's
// (`Connection.text`, `Connection.textVip`, match_catalogue.h). While a match controller
// is bound it holds whether the box shows and the lockout (match_hooks.h); the box
// follows it, and counts its own lockout only without one.
#pragma once

#include <functional>
#include <string>

#include "client/connection/client_state.h"
#include "engine/component.h"
#include "protocol/net_message.h"
#include "ui/animator.h"
#include "ui/button.h"
#include "ui/scroll_list.h"
#include "ui/widget.h"

namespace match_board {

/// The code 38 text of a chat event the player sends.
std::string ChatText(const std::string& roomId, const std::string& userId, int index, int kind);

/// Event kinds of code 38.
namespace chat_kind {
inline constexpr int kSticker = 0;
inline constexpr int kLine = 1;
inline constexpr int kVipLine = 2;
}  // namespace chat_kind

/// A sticker of the chat box; `indexItem` is its 1-based catalogue position.
class ItemSticker : public ui::Button {
  public:
    ItemSticker(std::string name, int indexItem, std::string picture);
    int indexItem() const { return indexItem_; }
    ui::Animator& Ani() { return *ani_; }

  private:
    int indexItem_;
    ui::Animator* ani_;
};

class ChatBox : public engine::Component {
  public:
    struct Hooks {
        std::function<void(protocol::Net_Message)> send;  // the connection's reliable sender
        std::function<bool()> tourRuns;                   // the guided tour is on
    };

    /// Builds the chat button and the (hidden) box under `parent`.
    ChatBox(ui::Widget& parent, client::ClientState& state, Hooks hooks);

    /// The chat button: shows the box and rebuilds the sticker list, unless locked.
    void OpenCommunicate();
    /// Hides the box and stops every sticker animation in it.
    void CloseCommunicate();

    /// The lockout runs (the match controller's while one is bound).
    bool communicateOnScreen() const;
    int communicateTime() const { return communicateTime_; }
    /// The lockout filler, 0 to 1.
    float communicateFill() const;
    ui::Widget& communicate() { return *communicate_; }
    ui::Widget& chatButton() { return *chatButton_; }

    void update() override;

    static constexpr double kInterval = 1;

  private:
    void buildBox(ui::Widget& parent);
    void buildLines(ui::ScrollList& list, bool vip);
    void rebuildStickers();
    void showBox();
    void send(int index, int kind);
    void secondTick();
    void showFill();

    client::ClientState& state_;
    Hooks hooks_;
    ui::Widget* communicate_ = nullptr;
    ui::Widget* BoxStickerList_ = nullptr;
    ui::Widget* vipAccessTextBox_ = nullptr;
    ui::Button* chatButton_ = nullptr;
    ui::Widget* filler_ = nullptr;
    bool communicateOnScreen_ = false;
    int communicateTime_ = 0;
    float fill_ = 0;
    double nextTime_ = 0;
};

}  // namespace match_board
