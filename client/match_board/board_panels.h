// The decision board's fourteen action panels: their titles and decision buttons, in
// `TypeOfActionController` order (panel index = value - 1).
#pragma once

#include <array>

#include "client/match/match_hooks.h"

namespace match_board {

// The defaults describe an unused slot. Tell such a slot by its null name and not by `decision`,
// because f1 is an ordinary enum value.
struct PanelButton {
    const char* name = nullptr;
    const char* caption = nullptr;
    match::DecisionButton decision = match::DecisionButton::f1;
};

struct BoardPanel {
    const char* name;
    const char* title;
    // Fixed at four, the size of the largest panel. Slots a row leaves out keep the PanelButton
    // defaults, so a panel with one button has three with null names.
    std::array<PanelButton, 4> buttons;
};

namespace panels {

using D = match::DecisionButton;

// Shared by several panels whose buttons send different decisions, so the caption alone doesn't
// tell which decision a button stands for.
inline constexpr const char* kChallenge = "چالش";
inline constexpr const char* kAccept = "قبول";

// Rows are found by position, so one inserted or moved shifts the panels after it away from their
// enum values. A surplus row fails to compile, but a missing one doesn't: the last entry would
// have a null name and title. Button names may recur across panels, as a2_Show and f4Show do, each
// time with the same decision.
inline constexpr std::array<BoardPanel, 14> kBoardPanels{{
    {"Wait", "منتظر بمانید...", {}},
    {"DecisionOnYou", "منتظر تصمیم بقیه بازیکنان باشید", {}},
    {"ChallangeOnAsk3Coin", "ادعای بزرگ زاده را باور داری؟", {{{"b2Yes", kChallenge, D::b2Yes}}}},
    {"DeleteOneCart", "یکی از کارت هایت را برای حذف انتخاب کن", {}},
    {"ChallangeOnAsk2Coin",
     "جلوی برداشت دو سکه را می گیری؟",
     {{{"c2NotAllow", "بزرگ زاده دارم", D::c2NotAllow}}}},
    {"ChallangeAssigner2Coin",
     "جلوگیری با بزرگ زاده را باور داری؟",
     {{{"c5Challenge", kChallenge, D::c5Challenge}}}},
    {"KillerCrossPlay",
     "آدمکش به سراغ تو آمده",
     {{{"a2_OK", kAccept, D::a2_OK},
       {"a2_Shahdokht", "شاهدخت دارم", D::a2_Shahdokht},
       {"a2_Show", kChallenge, D::a2_Show}}}},
    {"KillerChallanger", "ادعای آدمکش را باور داری؟", {{{"a2_Show", kChallenge, D::a2_Show}}}},
    {"HaveShahdokhtChallenger",
     "ادعای شاهدخت را باور داری؟",
     {{{"a9Button", kAccept, D::a9Button}, {"a10Button", kChallenge, D::a10Button}}}},
    {"HaveSafirChallenger", "ادعای سفیر را باور داری؟", {{{"s2Yes", kChallenge, D::s2Yes}}}},
    {"FarmandeCrossPlay",
     "فرمانده از تو باج می خواهد",
     {{{"fAcceptBaj", "باج می دهم", D::fAcceptBaj},
       {"f4HaveFarmande", "فرمانده دارم", D::f4HaveFarmande},
       {"f4HaveSafir", "سفیر دارم", D::f4HaveSafir},
       {"f4Show", kChallenge, D::f4Show}}}},
    {"FarmandeChallanger", "ادعای فرمانده را باور داری؟", {{{"f4Show", kChallenge, D::f4Show}}}},
    {"HaveSafirNoBaj",
     "جلوگیری با سفیر را باور داری؟",
     {{{"fAcceptChallenge", kAccept, D::fAcceptChallenge},
       {"f4HaveSafirNoShowCart", kChallenge, D::f4HaveSafirNoShowCart}}}},
    {"HaveFarmandeNoBaj",
     "جلوگیری با فرمانده را باور داری؟",
     {{{"fAcceptChallenge", kAccept, D::fAcceptChallenge},
       {"f4HaveFarmandeNoShowCart", kChallenge, D::f4HaveFarmandeNoShowCart}}}},
}};

}  // namespace panels

using panels::kBoardPanels;

}  // namespace match_board
