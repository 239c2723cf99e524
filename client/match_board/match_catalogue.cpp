/*
 * Supplies the match screen's built-in chat lines and card picture names. FillMatchCatalogue
 * writes them into the client state, list by list, and only where a list is still empty. Lists
 * that were filled earlier therefore win over these defaults, and a repeated call changes nothing.
 */
#include "client/match_board/match_catalogue.h"

namespace match_board {

namespace {

std::vector<std::string> chatLines() {
    return {
        "سلام به همه!",
        "بازی خوبی داشته باشید",
        "نوبت کیه؟",
        "عجله نکن، فکر کن",
        "آفرین، خوب بازی کردی",
        "این یکی رو باور نمی کنم",
        "راست میگه، کارت داره",
        "بلوف می زنی!",
        "مواظب باش",
        "خیلی خوش شانسی",
        "حیف شد",
        "دست خوبی بود",
        "بیا با هم همکاری کنیم",
        "من کاری به تو ندارم",
        "چرا من؟",
        "دفعه بعد جبران می کنم",
        "عالی بود!",
        "کمی سریع تر لطفا",
        "ممنون",
        "خداحافظ، بازی خوبی بود",
    };
}

std::vector<std::string> vipChatLines() {
    return {
        "درود بر بازیکنان ویژه!", "این میز مال منه",        "بازی رو ببین و یاد بگیر",
        "حرکت استادانه ای بود",   "هیچ کس جلودار من نیست",  "کارت هام رو حدس بزن",
        "با شاه بازی نکن",        "سکه هام داره زیاد میشه", "آماده شکست باش",
        "این بازی رو می برم",     "قهرمان اینجاست",         "بازی با کلاس",
        "فکر کردی گولم می زنی؟",  "یک قدم جلوتر از همه",    "آرامش قبل از طوفان",
        "نقشه ام کامل شد",        "از این بهتر نمیشه",      "شانس با منه",
        "احترام به حریف",         "تا بازی بعد، قهرمان ها",
    };
}

// Gives two picture names per role: "killer" yields "cards/killer" and "cards/killer_1". The role
// text becomes part of the name, so it must match the picture's spelling exactly.
std::vector<std::string> faces(const std::string& role) {
    return {"cards/" + role, "cards/" + role + "_1"};
}

}  // namespace

// Each list is tested on its own, so one that is already set doesn't keep the others from being
// filled. A list with even a single entry counts as set and isn't topped up.
void FillMatchCatalogue(client::ClientState& state) {
    if (state.text.empty())
        state.text = chatLines();
    if (state.textVip.empty())
        state.textVip = vipChatLines();
    if (state.bozorgzadeFaces.empty())
        state.bozorgzadeFaces = faces("bozorgzade");
    if (state.killerFaces.empty())
        state.killerFaces = faces("killer");
    if (state.farmandeFaces.empty())
        state.farmandeFaces = faces("farmande");
    if (state.safirFaces.empty())
        state.safirFaces = faces("safir");
    if (state.shahdokhtFaces.empty())
        state.shahdokhtFaces = faces("shahdokht");
    // Unlike the role faces, this list has three pictures, in the order ask, won, lost.
    if (state.cartChallange.empty())
        state.cartChallange = {"cards/challenge_ask", "cards/challenge_won",
                               "cards/challenge_lost"};
}

}  // namespace match_board
