/*
 * Turns a claim value into the words shown at a seat. `ClaimText` reads a table by the enum's
 * number and `SecondClaimText` adds a second line for a few values. `IsDoubleClaim` is worked out
 * from that second line, so the two cannot disagree.
 */
#include "client/match_board/user_gamer.h"

#include <array>

namespace match_board {

namespace {

constexpr const char* kShowBozorgzade = "بزرگ زاده نداری، کارتت رو نشون بده";
constexpr const char* kAskTwo = "دو سکه از خزانه میخواهم";
constexpr const char* kKillerClaim = "آدمکش دارم و آدم می کشم!";
constexpr const char* kShowKiller = "آدمکش نداری؛ کارتت رو نشون بده";
constexpr const char* kShowShahdokht = "شاهدخت نداری؛ کارتت رو نشون بده";
constexpr const char* kShowSafir = "سفیر نداری؛ کارتت رو نشون بده";
constexpr const char* kFarmandeClaim = "فرمانده دارم و باج می خواهم!";
constexpr const char* kShowFarmande = "فرمانده نداری؛ کارتت رو نشون بده";

// The position is the enum's number, so the order must follow `TypeOfUserGamer`: 7 gives
// `kKillerClaim`. A new value needs a text and a larger size; a size without its text leaves a
// null pointer, which `std::string` must not be built from.
constexpr std::array<const char*, 25> kTexts{
    "",
    "بزرگ زاده دارم، 3 سکه میخواهم",
    kShowBozorgzade,
    kAskTwo,
    "من بزرگ زاده دارم اجازه برداشت 2 سکه نمی دهم",
    kShowBozorgzade,
    kAskTwo,
    kKillerClaim,
    "من شاهدخت دارم و نمی میرم",
    kShowKiller,
    kShowShahdokht,
    kKillerClaim,
    kShowKiller,
    "سفیر دارم کارت ها رو تعویض می کنم",
    kShowSafir,
    kFarmandeClaim,
    "فرمانده دارم؛ باج نمی دهم",
    "سفیر دارم؛ باج نمی دهم",
    kShowFarmande,
    kShowSafir,
    kFarmandeClaim,
    kShowFarmande,
    kShowSafir,
    "آماده استراکو باشید",
    "یک کارتت رو حذف کن!",
};

}  // namespace

std::string ClaimText(TypeOfUserGamer type) {
    const auto i = static_cast<std::size_t>(type);
    // A negative value becomes a huge index and so ends as an empty text as well.
    return i < kTexts.size() ? kTexts[i] : "";
}

std::string SecondClaimText(TypeOfUserGamer type) {
    switch (type) {
        case TypeOfUserGamer::challangerUserAsk2CoinSameTurner:
            return kShowBozorgzade;
        case TypeOfUserGamer::killerChallangerShahdokhtTurnerSame:
            return kShowShahdokht;
        case TypeOfUserGamer::FarmandeChallangerAssignerSame:
            return "نداری ،کارتت رو نشون بده!";
        default:
            return {};
    }
}

bool IsDoubleClaim(TypeOfUserGamer type) {
    return !SecondClaimText(type).empty();
}

}  // namespace match_board
