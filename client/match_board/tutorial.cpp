/*
 * Runs the tour as a state machine around `counter`. `ClickHandler` writes the current step into
 * `view` and either moves `counter` on or leaves it for a lobby hook, which sets its own step and
 * calls `ClickHandler` again. `StartFakeGame` carries the tour from the room choice into the match
 * scene; from there `matchStep` hands the same `counter` to `TutorialInGame`. `guideActive` says
 * that the tour runs at all, `practice_` that its match is being loaded or played.
 */
#include "client/match_board/tutorial.h"

#include "client/connection/connection.h"
#include "client/match_board/sample_states.h"

namespace match_board {

namespace {

// Seconds the match scene gets to load before `StartFakeGame` looks for its controller; if there
// is none by then, the practice is called off.
constexpr double kPracticeLoadWait = 3;

}  // namespace

Tutorial::Tutorial(platform::KeyValueStore& store, Hooks hooks)
    : store_(store), hooks_(std::move(hooks)) {}

void Tutorial::awake() {
    // The first copy is the tour; later ones stay unregistered until their scene ends.
    if (!engine::InstanceSlot<Tutorial>::Register(this))
        return;
    registered_ = true;
    dontDestroyOnLoad();
    // The match controller gets `script_`, whose `guideActive` is true only during the practice,
    // while the lobby gets the tour itself.
    engine::InstanceSlot<match::MatchTour>::Register(&script_);
    engine::InstanceSlot<lobby::LobbyTour>::Register(this);
}

void Tutorial::start() {
    // A missing key reads as 0, so a first start runs the tour; `Close` writes the 1 that stops
    // this.
    if (store_.GetInt(kStoreKey, 0) == 0)
        guideActive = true;
}

void Tutorial::onDestroy() {
    // A copy that never registered must not empty the slots of the one that did.
    if (!registered_)
        return;
    engine::InstanceSlot<lobby::LobbyTour>::Unregister(this);
    engine::InstanceSlot<match::MatchTour>::Unregister(&script_);
    engine::InstanceSlot<Tutorial>::Unregister(this);
    registered_ = false;
}

TutorialInGame* Tutorial::inGame() const {
    if (hooks_.matchFound && !hooks_.matchFound())
        return nullptr;
    return engine::InstanceSlot<TutorialInGame>::Instance();
}

void Tutorial::matchStep() {
    // `counter` goes by reference, because the match part moves step 7 on to 8 itself.
    if (TutorialInGame* part = inGame())
        part->ClickHandler(counter, guideActive);
}

// The flags fall before the home scene loads. Otherwise `HomeScreenStarted` would find the tour
// active and begin again at step 0.
void Tutorial::Close() {
    store_.SetInt(kStoreKey, 1);
    view.tipBox = false;
    guideActive = false;
    practice_ = false;
    if (hooks_.loadScene)
        hooks_.loadScene(client::kHomeSceneName);
}

void Tutorial::ClickHandler() {
    auto loaded = [](const std::function<bool()>& screen) { return screen && screen(); };
    switch (counter) {
        case 0:
            view.next = view.tipBox = view.backdrop = true;
            view.tip = "سلام!  اوومدم بازی رو یادت بدم.";
            counter = 1;
            break;
        // `counter` stays at 1 and the next button goes away: the way on is `OnlineGameButton`,
        // which jumps to 3.
        case 1:
            view.next = view.backdrop = false;
            if (loaded(hooks_.homeLoaded)) {
                view.tip = "بازی کارتی و معمایی استراکو \n بزن روی بازی آنلاین تا شروع کنیم.";
                view.homeFinger = true;
            }
            break;
        case 3:
            view.next = view.backdrop = true;
            view.tip = "اینجا می تونی سطح بازیت رو با پاداش و امتیازهای مختلف انتخاب کنی.";
            counter = 4;
            break;
        // `counter` stays at 4 until `RulesButton` sets 5; meanwhile `RoomTypeTouched` swallows
        // touches on the room types.
        case 4:
            view.next = view.backdrop = false;
            view.tip = "قبلش روی دکمه آموزش بازی بزن تا قوانین بازی رو یاد بگیری.";
            if (loaded(hooks_.roomChoiceLoaded))
                view.roomFinger2 = true;
            break;
        case 5:
            view.tipBox = false;
            break;
        case 6:
            view.tipBox = true;
            view.backdrop = false;
            view.tip = "برای دیدن محیط بازی ؛ بازی مبتدی رو انتخاب کن.";
            if (loaded(hooks_.roomChoiceLoaded))
                view.roomFinger = true;
            break;
        // `counter` stays at 7 while the scene loads; the match part raises it once
        // `StartFakeGame` calls `matchStep`.
        case 7:
            view.next = view.tipBox = true;
            view.backdrop = view.b = false;
            view.tip = "این پایین محیط بازی شماست.";
            startRoutine(StartFakeGame());
            break;
        // Steps with a fixed tip and a match part share this block. Step 14 is not among them:
        // after 13 the next button is hidden, and `BozorgzadeTapped` plays 14 when the claim is
        // pressed.
        case 8:
        case 11:
        case 12:
        case 13:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
        case 20: {
            static const std::map<int, const char*> kTips = {
                {8, "دو تا کارتت رو می تونی مشاهده کنی."},
                {11, "هر بازیکنی که نوبتش باشه دورش روشن میشه."},
                {12,
                 "هر کسی نوبتش باشه این صفحه براش باز میشه تا یکی از کارهایی که دوست داره "
                 "رو انجام بده.\n(می تونی حقیقت بازی کنی یا بلوف بزنی)"},
                {13, "مثلا الان با ادعای داشتن کارت بزرگ زاده؛ درخواست سه سکه کن."},
                {15,
                 "جعبه تصمیم گیری هات اینجاست، بسته به شرایط بازی یه سری دکمه اینجا برات "
                 "میاد که می تونی با اونها در بازی مشارکت کنی. \n (باید قوانین بازی رو یاد "
                 "داشته باشی)"},
                {16, "با نگه داشتن این دکمه می تونی صفحه اصلی بازی رو مشاهده کنی."},
                {17, "با زدن این دکمه هم می تونی با بازیکنان وارد مکالمه بشی."},
                {18, "با نگه داشتن این دکمه می تونی خلاصه قوانین بازی رو ببینی."},
                {19,
                 "کارت هایی که داخل بازی هم حذف میشه اینجا نشون داده میشه یادت باشه که از "
                 "هر کارتی فقط 3 عدد وجود داره."},
                {20, "تمام!"},
            };
            // `at` throws on a missing key, so a case label added above needs its entry in `kTips`
            // too.
            view.tip = kTips.at(counter);
            if (counter == 13)
                view.next = false;
            if (counter >= 15)
                view.backdrop = false;
            if (counter == 19)
                view.textFrameDown += 100;
            if (counter == 20)
                view.nextLabel = "پایان";
            // Must come before the increment: at step 11 the match part has to see 11, the step
            // whose tip is showing, not 12.
            matchStep();
            ++counter;
            break;
        }
        // Steps 9 and 10 change only the tip. They skip `matchStep`, so the arrow raised at step 8
        // stays up until 11.
        case 9:
            view.tip = "سکه هایی که جمع کردی رو می تونی ببینی.";
            counter = 10;
            break;
        case 10:
            view.tip =
                "فارغ از نتیجه بازی هر اقدامی که انجام بدی امتیاز داره، با جمع آوری امتیاز می "
                "تونی سطح کاربریت (لولت) رو افزایش بدی.";
            counter = 11;
            break;
        case 21:
            Close();
            break;
        default:  // 2, 14 and anything else: nothing
            break;
    }
}

engine::Routine Tutorial::StartFakeGame() {
    // Set before the scene loads: the match screen's own start keeps a match without a
    // room on screen only for the practice.
    practice_ = true;
    if (hooks_.loadScene)
        hooks_.loadScene(client::kGameSceneName);
    // The tour can end or the match scene can close during this wait, so `practice_` is read again
    // afterwards.
    co_await engine::WaitSeconds{kPracticeLoadWait};
    if (!practice_)
        co_return;  // left while it loaded
    if (hooks_.matchFound && hooks_.matchFound()) {
        view.tipBox = view.next = true;
        if (hooks_.playGameFake)
            hooks_.playGameFake(SampleStateA(hooks_.localId ? hooks_.localId() : ""));
        // `counter` is still 7 here. The match part lifts the player's own seat and sets 8, the
        // step the next click shows.
        matchStep();
    } else {
        practice_ = false;
    }
}

// `guideActive` is left alone, so `HomeScreenStarted` can take the tour up again from step 0.
void Tutorial::PracticeLeft() {
    if (!practice_)
        return;
    practice_ = false;
    view.tipBox = false;
}

lobby::TourPointers Tutorial::Pointers() const {
    if (!guideActive)
        return {};
    return {view.homeFinger, view.roomFinger, view.roomFinger2};
}

// Counts on `counter` being 14, as step 13 leaves it: `matchStep` then plays the match part's case
// 14, and the increment leads to 15.
bool Tutorial::BozorgzadeTapped() {
    if (!guideActive)
        return false;
    if (TutorialInGame* part = inGame())
        part->CleanAndStage(401, SampleStateB());
    view.tip =
        "وقتی یه بازیکن نوبت خودش رو بازی می کنه،این صفحه باز میشه که داخلش لیست بازیکن ها و "
        "اتفاقات بازی مشاهده میشه (دارایی های سایر بازیکنان کنارشون دیده میشه).\n(سایر بازیکنان "
        "و شما می تونید بسته به شرایط در بازی مشارکت کنید)";
    matchStep();
    view.textFrameDown += 700;
    ++counter;
    // Step 13 hid the next button to make the player press the claim; from here on the tour moves
    // by clicks again.
    view.next = true;
    return true;
}

void Tutorial::HomeScreenStarted() {
    if (!guideActive)
        return;
    view.homeFinger = false;  // a new home screen: its pointer waits for step 1
    view.tipBox = true;
    counter = 0;
    ClickHandler();
}

// Works after a finished tour too, as it sets `guideActive` itself. The store is not touched, so a
// replay broken off by closing the game does not come back at the next start.
void Tutorial::TourButton() {
    counter = 0;
    guideActive = true;
    ClickHandler();
    view.tipBox = true;
}

void Tutorial::OnlineGameButton() {
    if (!guideActive)
        return;
    view.homeFinger = view.roomFinger = view.roomFinger2 = false;
    counter = 3;
    ClickHandler();
}

void Tutorial::RulesButton() {
    if (!guideActive)
        return;
    view.roomFinger2 = false;  // the rules are open: that pointer has done its work
    counter = 5;
    ClickHandler();
}

void Tutorial::RulesClosed() {
    if (!guideActive)
        return;
    counter = 6;
    ClickHandler();
}

bool Tutorial::RoomTypeTouched() {
    if (!guideActive)
        return false;
    // The rules come first: the touch counts as taken, but nothing moves.
    if (counter == 4)
        return true;
    view.roomFinger = false;
    counter = 7;
    ClickHandler();
    // Has to follow `ClickHandler`, since step 7 switches the tip box on; `StartFakeGame` shows it
    // again once the match is up.
    view.tipBox = false;
    return true;
}

}  // namespace match_board
