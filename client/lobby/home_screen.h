// The widgets of the home scene ("1-Home"), built into a canvas.
//
// The hub: the user's name and coins at the top, the online-game button in the
// middle (dimmed until the start tick enables it), the scene buttons in two columns
// with their badges (free wheel spin, invitations), and the full-screen panels that
// open over it one at a time: the quit box, the referral frame with its prize
// ladder, the invitation list, the news box and the daily gift (daily_gift_screen.h).
#pragma once

#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace lobby {

struct HomeWidgets {
    ui::Text* userName = nullptr;
    ui::Text* coins = nullptr;

    ui::Button* startGame = nullptr;
    ui::Text* startGameText = nullptr;
    ui::Image* fingerStartGame = nullptr;  // the tour's pointer on the online-game button

    ui::Button* goShop = nullptr;
    ui::Button* goWheel = nullptr;
    ui::Image* wheelActivetBox = nullptr;
    ui::Button* dailyGiftBox = nullptr;
    ui::Button* referral = nullptr;
    ui::Button* share = nullptr;
    ui::Button* sayCommentBox = nullptr;
    ui::Button* goAccount = nullptr;
    ui::Button* goFriend = nullptr;
    ui::Button* goScore = nullptr;
    ui::Button* createCustomRoom = nullptr;
    ui::Button* invitations = nullptr;
    ui::Image* invitedCountBox = nullptr;
    ui::Text* invitedCountText = nullptr;
    ui::Button* guide = nullptr;
    ui::Button* exitAccount = nullptr;
    ui::Button* openQuit = nullptr;

    ui::Widget* QuitGameBox = nullptr;
    ui::Button* quitYes = nullptr;
    ui::Button* quitNo = nullptr;

    ui::Widget* referralBox = nullptr;
    ui::Text* UserID = nullptr;
    ui::Text* counter = nullptr;
    ui::Widget* prizeRows = nullptr;  // _PrizePrefabTransform
    ui::Button* referralClose = nullptr;

    ui::Widget* inviteBox = nullptr;
    ui::Widget* inviteRows = nullptr;
    ui::Button* inviteClose = nullptr;

    ui::Widget* sNewsBox = nullptr;
    ui::Text* newsTitle = nullptr;
    ui::Text* newsBody = nullptr;
    ui::Button* newsButton = nullptr;
    ui::Button* newsClose = nullptr;
};

/// Builds the scene under `root` with every panel closed and every badge hidden.
HomeWidgets BuildHomeScreen(ui::Widget& root);

/// One row of the referral ladder under `rows` at `index`: "prizeName", "activated",
/// "valueOfCoinOrVip", "prizePicture".
ui::Widget& AddPrizeRow(ui::Widget& rows, std::size_t index);

/// One invitation row under `rows` at `index`: "ownerName", "ownerAvatar", "accept",
/// "decline".
ui::Widget& AddInvitationRow(ui::Widget& rows, std::size_t index);

}  // namespace lobby
