/*
 * Classifies a ledger kind by two separate lookups, one for its label and one for its direction.
 * Both compare the text exactly, and a miss leaves the default: an empty label, or a raise. A new
 * kind that lowers the balance therefore needs an entry in both tables.
 */
#include "admin/connection/ledger_labels.h"

#include <array>
#include <utility>

namespace admin {

namespace {

struct Labelled {
    std::string_view type;
    std::string_view label;
};

constexpr std::array kLabels{
    Labelled{"0", "ناشناخته"},
    Labelled{"1", "برنده بازی"},
    Labelled{"2", "برنده بازی نفر دوم"},
    Labelled{"5", "افزایش سکه گردونه رایگان"},
    Labelled{"7", "افزایش سکه پشتیبانی"},
    Labelled{"8", "افزایش سکه کد هدیه"},
    Labelled{"11", "افزایش اشتراک گردونه رایگان"},
    Labelled{"13", "افزایش اشتراک پشتیبانی"},
    Labelled{"14", "کاهش سکه انصراف از بازی"},
    Labelled{"15", "کاهش سکه مشارکت در بازی"},
    Labelled{"16", "کاهش سکه تغییر نام"},
    Labelled{"17", "کاهش سکه خرید محیط بازی"},
    Labelled{"18", "کاهش سکه خرید پشت کارت"},
    Labelled{"19", "کاهش سکه خرید ظاهر کارت"},
    Labelled{"20", "کاهش سکه خرید استیکر"},
    Labelled{"21", "برگشت سکه سرور خاموش شده"},
    Labelled{"22", "افزایش سکه ، کد هدیه"},
};

constexpr std::array<std::string_view, 7> kLowering{"14", "15", "16", "17", "18", "19", "20"};

}  // namespace

LedgerReason LedgerReasonOf(std::string_view type) {
    LedgerReason reason;
    // No early exit is needed, as each kind is listed once. "16" gets its label here and raise =
    // false below; "21" gets a label and stays a raise.
    for (const auto& entry : kLabels) {
        if (entry.type == type)
            reason.label = entry.label;
    }
    for (const auto lowering : kLowering) {
        if (lowering == type)
            reason.raise = false;
    }
    return reason;
}

}  // namespace admin
