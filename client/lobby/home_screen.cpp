/*
 * Lays out the home scene at fixed coordinates and hands back plain pointers to the widgets that
 * the scene's code fills, shows or wires up later. The pointers do not own anything, so they hold
 * only while the tree under the root does. BuildHomeScreen makes the fixed part, including empty
 * containers for the prize and invitation rows. The two row functions fill those containers later,
 * once per entry, and their callers reach the parts of a row by name, so a name changed here must
 * change there too.
 */
#include "client/lobby/home_screen.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

namespace {

// The left column spans x 60 to 320 and the right one 960 to 1220. A step of 80 with buttons 64
// high leaves a gap of 16 between rows.
constexpr float kColumnWidth = 260;
constexpr float kRowHeight = 64;
constexpr float kRowStep = 80;
constexpr float kLeftColumn = 60;
constexpr float kRightColumn = 960;

// Rows count from 0: row 0 starts at y 150 and row 5 at 550, ending at 614.
ui::Button& columnButton(ui::Widget& root, const char* name, const char* caption, float x,
                         int row) {
    return AddButton(root, name, caption,
                     {x, 150 + kRowStep * static_cast<float>(row), kColumnWidth, kRowHeight});
}

/// A small round badge just left of `button`, clear of its caption.
ui::Image& badge(ui::Widget& button, const char* name) {
    // The badge is a child of the button, so its place is relative to it: from -42 it ends 6 short
    // of the button's left edge, and 14 down centres its 36 in the height of 64. In the left
    // column it still starts at x 18.
    auto& mark = button.add<ui::Image>(name, "ui/badge");
    mark.setRect(-42, 14, 36, 36);
    mark.setVisible(false);
    return mark;
}

/// A closed full-screen panel: an opaque cover and a centred panel of `size`.
ui::Widget& panelBox(ui::Widget& root, const char* name, ui::Vec2 size, const char* title) {
    // The cover is what gets shown and hidden, but the inner panel is returned so that callers can
    // add to it. They reach the cover through parent(), which is what the HomeWidgets box pointers
    // hold.
    auto& cover = AddCover(root, name);
    cover.setVisible(false);
    auto& panel = AddCentredPanel(cover, "Panel", size);
    AddLabel(panel, "Title", title, {40, 20, size.x - 80, 60}, style::kTitleSize, style::kGold);
    return panel;
}

}  // namespace

HomeWidgets BuildHomeScreen(ui::Widget& root) {
    HomeWidgets w;
    auto& background = root.add<ui::Image>("Background", "ui/login_background");
    background.setFillParent(true);

    w.userName = &AddFittedLabel(root, "UserName", {900, 20, 350, 50}, style::kTitleSize,
                                 style::kCream, ui::TextAlign::Right);
    w.coins = &AddFittedLabel(root, "Coins", {900, 74, 350, 40}, style::kBodySize, style::kGold,
                              ui::TextAlign::Right);
    w.openQuit = &AddButton(root, "OpenQuitGame", "خروج", {30, 24, 150, 60});
    w.exitAccount = &AddButton(root, "ExitAccount", "خروج از حساب", {200, 24, 230, 60});

    w.startGame = &AddButton(root, "startGame", "", {470, 290, 340, 120});
    w.startGame->setInteractable(false);
    // AddButton makes the caption as a child named "Caption". It is kept as a pointer of its own
    // so that the text can change without another lookup.
    w.startGameText = w.startGame->find<ui::Text>("Caption");
    w.startGameText->setText("بازی آنلاین");
    w.startGameText->setFontSize(style::kTitleSize + 6);
    // Centred on the button at x 640 and ending at y 284, just above the button's top edge at 290.
    w.fingerStartGame = &AddTourPointer(root, "fingerStartGame", {610, 232, 60, 52}, 0);

    w.goShop = &columnButton(root, "GoShop", "فروشگاه", kLeftColumn, 0);
    w.goWheel = &columnButton(root, "GoWheel", "گردونه شانس", kLeftColumn, 1);
    w.wheelActivetBox = &badge(*w.goWheel, "wheelActivetBox");
    w.dailyGiftBox = &columnButton(root, "dailyGiftBox", "جایزه روزانه", kLeftColumn, 2);
    // A hidden button keeps its row: the buttons below have fixed positions and do not move up.
    // The same holds for sayCommentBox.
    w.dailyGiftBox->setVisible(false);
    w.referral = &columnButton(root, "StartAddFrame", "دعوت دوستان", kLeftColumn, 3);
    w.share = &columnButton(root, "StartInvite", "اشتراک گذاری", kLeftColumn, 4);
    w.sayCommentBox = &columnButton(root, "sayCommentBox", "امتیاز بدهید", kLeftColumn, 5);
    w.sayCommentBox->setVisible(false);

    w.goAccount = &columnButton(root, "GoAccount", "پروفایل", kRightColumn, 0);
    w.goFriend = &columnButton(root, "GoFriend", "دوستان", kRightColumn, 1);
    w.goScore = &columnButton(root, "GoScore", "جدول امتیازات", kRightColumn, 2);
    w.createCustomRoom = &columnButton(root, "CreateCustomRoom", "اتاق دوستانه", kRightColumn, 3);
    w.invitations = &columnButton(root, "StartGetInviteParty", "دعوت‌ها", kRightColumn, 4);
    w.invitedCountBox = &badge(*w.invitations, "invitedCountBox");
    // The label is a child of the badge and fills it, so showing or hiding the badge takes the
    // number along.
    w.invitedCountText = &AddLabel(*w.invitedCountBox, "invitedCountText", "", {0, 0, 36, 36},
                                   style::kSmallSize, style::kInk);
    w.invitedCountText->setBaseDirection(ui::BaseDirection::LeftToRight);
    w.guide = &columnButton(root, "StartGuide", "راهنما", kRightColumn, 5);

    // The two answers lie symmetrically in the width of 620: 80 to 280 and 340 to 540, with 80
    // free at each side.
    auto& quit =
        panelBox(root, "QuitGameBox", {620, 300}, "از بازی خارج می‌شوید؟");
    w.QuitGameBox = quit.parent();
    w.quitYes = &AddButton(quit, "QuitGame", "بله", {340, 190, 200, 70});
    w.quitNo = &AddButton(quit, "QuitCancel", "خیر", {80, 190, 200, 70});

    auto& referral = panelBox(root, "referralBox", {1000, 560}, "دعوت از دوستان");
    w.referralBox = referral.parent();
    AddLabel(referral, "UserIDTitle", "کد معرف شما:", {620, 90, 300, 50}, style::kBodySize,
             style::kCream, ui::TextAlign::Right);
    w.UserID =
        &AddLabel(referral, "UserID", "", {380, 90, 240, 50}, style::kBodySize, style::kGold);
    // Fixes the reading order of the id on a screen whose other texts are Persian and run right to
    // left.
    w.UserID->setBaseDirection(ui::BaseDirection::LeftToRight);
    AddLabel(referral, "counterTitle", "دعوت شده‌ها:", {160, 90, 200, 50},
             style::kBodySize, style::kCream, ui::TextAlign::Right);
    w.counter =
        &AddLabel(referral, "counter", "", {80, 90, 80, 50}, style::kBodySize, style::kGold);
    auto& prizeRows = referral.add<ui::Widget>("prizeRows");
    // Sized for ten prize rows: two columns reach 450 + 430 = 880, and the fifth row ends at 4 *
    // 66 + 60 = 324.
    prizeRows.setRect(60, 146, 880, 326);
    w.prizeRows = &prizeRows;
    w.referralClose = &AddButton(referral, "referralClose", "بستن", {400, 484, 200, 64});

    auto& invites = panelBox(root, "inviteBox", {900, 560}, "دعوت به بازی دوستانه");
    w.inviteBox = invites.parent();
    auto& inviteRows = invites.add<ui::Widget>("inviteRows");
    // Four invitation rows fit: the fourth ends at 3 * 80 + 70 = 310.
    inviteRows.setRect(50, 100, 800, 370);
    w.inviteRows = &inviteRows;
    w.inviteClose = &AddButton(invites, "inviteClose", "بستن", {350, 484, 200, 64});

    auto& news = panelBox(root, "sNewsBox", {900, 520}, "");
    w.sNewsBox = news.parent();
    // The panel is made with an empty title, and its label is looked up here so that each news
    // item can set its own.
    w.newsTitle = news.find<ui::Text>("Title");
    w.newsBody =
        &AddLabel(news, "newsBody", "", {60, 100, 780, 280}, style::kBodySize, style::kCream);
    w.newsButton = &AddButton(news, "newsButton", "", {480, 420, 300, 70});
    w.newsButton->setVisible(false);
    w.newsClose = &AddButton(news, "newsClose", "بستن", {120, 420, 300, 70});
    return w;
}

ui::Widget& AddPrizeRow(ui::Widget& rows, std::size_t index) {
    // Two columns of five rows.
    const float x = index % 2 == 0 ? 450 : 0;
    // The integer division puts two neighbours on one line, the even index on the right so that
    // the ladder reads right to left. Index 2 lands at x 450, y 66 and index 3 at x 0, y 66.
    const float y = static_cast<float>(index / 2) * 66;
    auto& row = rows.add<ui::Image>("prize" + std::to_string(index), "ui/toast");
    row.setRect(x, y, 430, 60);
    AddLabel(row, "prizeName", "", {170, 6, 220, 50}, style::kSmallSize + 2, style::kCream,
             ui::TextAlign::Right);
    AddLabel(row, "valueOfCoinOrVip", "", {60, 6, 110, 50}, style::kSmallSize + 2, style::kGold);
    auto& picture = row.add<ui::Image>("prizePicture");
    picture.setRect(10, 8, 46, 46);
    auto& reached = row.add<ui::Image>("activated", "ui/selected");
    reached.setRect(396, 17, 28, 28);
    // Stays hidden until drawPrizeRow compares the counter with the row's index.
    reached.setVisible(false);
    return row;
}

// Reads from right to left: picture, name, accept, decline. The picture starts as "ui/avatar_0",
// which stays when the inviter's avatar number is not usable.
ui::Widget& AddInvitationRow(ui::Widget& rows, std::size_t index) {
    auto& row = rows.add<ui::Image>("invite" + std::to_string(index), "ui/toast");
    row.setRect(0, static_cast<float>(index) * 80, 800, 70);
    auto& avatar = row.add<ui::Image>("ownerAvatar", "ui/avatar_0");
    avatar.setRect(726, 6, 58, 58);
    AddFittedLabel(row, "ownerName", {360, 10, 350, 50}, style::kBodySize, style::kCream,
                   ui::TextAlign::Right);
    AddButton(row, "accept", "قبول", {190, 8, 150, 54});
    AddButton(row, "decline", "رد", {20, 8, 150, 54});
    return row;
}

}  // namespace lobby
