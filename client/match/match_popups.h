// What the match screen's pop-ups show, as plain state: the screen draws it, the
// tests read it.
#pragma once

#include <array>
#include <string>

namespace match {

/// Indexes of `pupUpsTypes`: the pop-ups a decision opens.
enum class PopupType : std::size_t {
    targetChoice = 7,
    exchangePicker = 9,
    newTurnMenu = 10,
    decisionBoard = 12,
};
inline constexpr std::size_t kPopupTypes = 13;

/// Indexes of `pupUps`: the match screen's general pop-ups.
enum class GeneralPopup : std::size_t {
    startUp0 = 0,
    startUp1 = 1,  // "waiting for the others" until the match starts
    winner = 2,
    miniMessage = 3,  // left alone by cleaning
    playerList = 11,
};
inline constexpr std::size_t kGeneralPopups = 12;

/// One countdown: its text and its slider (0 to 1; a value above 1 shows full).
struct CountdownView {
    std::string text;
    float slider = 0;
};

/// The header of the target choice or the exchange picker.
struct PickerHeader {
    std::string actionName;   // the target choice only
    std::string number;       // the local player's seat number
    int avatar = 0;           // index into the avatar pictures
    std::string cardPicture;  // the role face (or the card back for a strako)
};

struct MatchPopups {
    std::array<bool, kPopupTypes> types{};
    std::array<bool, kGeneralPopups> general{};
    bool loser = false;       // `pupUpsEsenssial[0]`
    bool panelloser = false;  // the loser panel inside it
    bool buttonBox = false;   // the action buttons of the screen
    bool userAlertNameConfirm = false;
    bool communicate = false;  // the chat box
    bool vipAccessTextBox = true;
    float popupBoxY = 0;  // 0 in place, 2000 slid out of view
    float guidY = 4000;   // the rules summary: 0 shown, 4000 out of view

    CountdownView type7, type9, type10, type12;
    PickerHeader type7Header, type9Header;
    bool btnAdamKosh = false;  // the killer button of the menu is usable
    bool btnStrakon = false;   // the strako button of the menu is usable

    // The winner pop-up.
    std::string cupReward, coinReward, xpReward;
    bool logoWinner = true;
    bool userWinner = false;
    int userWinnerAvatar = 0;
    std::string userWinnerNumber, userWinnerName, userWinnerText;
    // The loser pop-up.
    std::string cupRewardLoser, coinRewardLoser, xpRewardLoser;

    bool shows(PopupType type) const { return types[static_cast<std::size_t>(type)]; }
    bool shows(GeneralPopup popup) const { return general[static_cast<std::size_t>(popup)]; }
};

}  // namespace match
