/*
 * Runs the room choice and the wait for a match. Pressing a card checks price and membership, then
 * swaps the type list for the seat list and sends the request; stopping or a refusal swaps them
 * back. Types, seats, environments and the current choices live in the registered connection,
 * while this class keeps only the slides, the wait clock and the matching flag. Methods that need
 * the connection look it up anew and do nothing without it.
 */
#include "client/lobby/main_manager.h"

#include "client/connection/connection.h"
#include "client/connection/level_helper.h"
#include "client/connection/text_fields.h"
#include "client/lobby/common/lobby_requests.h"
#include "client/lobby/lobby_tour.h"
#include "client/net/scene_registry.h"
#include "engine/engine.h"
#include "engine/random.h"

namespace lobby {

using client::Connection;
using protocol::NetMsg_Main;

namespace {

using Registry = client::SceneRegistry<client::MainSceneManager>;

constexpr std::size_t kCardCount = 3;
constexpr std::size_t kSeatCount = 5;
// The middle one of the five seats, counted from 0.
constexpr int kOwnSeat = 2;
constexpr float kSlideStep = 274;  // a slide's width and the gap after it

// Joins the player's own values in the field order name, avatar, xp, cup, id, for example
// "player,3,250,40,17".
std::string ownSeatData(const Connection& c) {
    return c.userName + "," + c.selectedAvatar + "," + c.xp + "," + c.cup + "," + c.id;
}

}  // namespace

// Covers an object that goes without `onDestroy`, which otherwise clears the flag first. A refused
// duplicate never has the flag set, so it cannot unregister the live manager.
MainManager::~MainManager() {
    if (registered_)
        Registry::Unregister(this);
}

// The registry holds the interface type, so a registered manager of another class gives nullptr
// here.
MainManager* MainManager::Instance() {
    return dynamic_cast<MainManager*>(Registry::Instance());
}

// The widgets exist before registration, so whoever finds the manager through the registry finds
// its screen built. A refused duplicate leaves before any button is wired, and `start` and
// `update` skip it too.
void MainManager::awake() {
    w_ = BuildMainScreen(canvas_.root(), kCardCount, kSeatCount);
    StartMatchMakingUI(false);
    if (!Registry::Register(this)) {
        destroy();
        return;
    }
    registered_ = true;
    w_.backBtn->setOnClick([this] { GoHome(); });
    w_.stopMatchMaking->setOnClick([this] { StopMatchMaking(); });
    // The tiles are rebuilt at each opening, so they show what the player owns and has selected at
    // that moment.
    w_.enButton->setOnClick([this] {
        InitEns();
        w_.enBox->setVisible(true);
    });
    w_.enClose->setOnClick([this] { w_.enBox->setVisible(false); });
    w_.rulesButton->setOnClick([this] { HandleTutorial(); });
    w_.rulesClose->setOnClick([this] { HandleTutorialAfterCloseBrifGuide(); });
    for (std::size_t i = 0; i < w_.cards.size(); ++i)
        w_.cards[i].card->setOnClick([this, i] { PressType(i); });
}

void MainManager::start() {
    Connection* connection = Connection::Instance();
    if (!registered_ || connection == nullptr)
        return;
    for (std::size_t i = 0; i < w_.cards.size(); ++i) {
        TypeCardWidgets& card = w_.cards[i];
        // The card's position doubles as the type id: card 0 shows type 0. A card whose type the
        // connection lacks is hidden, and `PressType` repeats the lookup.
        const client::TypeStruct* type = connection->GetTypeByID(static_cast<int>(i));
        card.card->setVisible(type != nullptr);
        if (type == nullptr)
            continue;
        card.card->setScale(i == 1 ? ui::Vec2{1.2f, 1.2f} : ui::Vec2{1, 1});
        card.nameType->setText(type->nameType);
        card.entry->setText(std::to_string(type->entryCoin) + " سکه");
        const int coins[3] = {type->_1thCoin, type->_2thCoin, type->_3thCoin};
        const int cups[3] = {type->_1thCup, type->_2thCup, type->_3thCup};
        for (int place = 0; place < 3; ++place) {
            card.rewardCoin[place]->setText(std::to_string(coins[place]));
            card.rewardCup[place]->setText(std::to_string(cups[place]));
        }
        card.vipIcon->setPictureKey("ui/room_" + std::to_string(type->id));
        card.baxParticle->setVisible(type->isVip == 1);
    }
    SendToServer(NetMsg_Main::RequestDataForSlider, "");
    if (!connection->advise.empty()) {
        const auto pick = random().range(0, static_cast<std::int64_t>(connection->advise.size()));
        w_.advisetxt->setText(connection->advise[static_cast<std::size_t>(pick)]);
    }
    connection->CleanScreen();
}

// Only the registered manager cleans the screen; a duplicate on its way out must not wipe what the
// live one shows.
void MainManager::onDestroy() {
    if (registered_) {
        Registry::Unregister(this);
        registered_ = false;
        if (Connection* connection = Connection::Instance())
            connection->CleanScreen();
    }
}

void MainManager::update() {
    if (!registered_)
        return;
    const double now = frameClock().now();
    // The ticker is stepped first so that it keeps up with the clock even while no match is
    // forming; with the operands swapped it would stand still until matching starts.
    if (clockTick_.step(now) && _matchMaking) {
        ++_waitTimer;
        w_.waitTimer->setText(WaitClockText(_waitTimer));
    }
    if (sliderTick_.step(now) && w_.sliderBox->shownInTree())
        MoveSlider();
    const LobbyTour* tour = CurrentTour();
    // Without a tour the default pointers are all false, which hides both fingers again on the
    // next frame after a tour ends.
    const TourPointers pointers = tour != nullptr ? tour->Pointers() : TourPointers{};
    w_.fingerStartGame->setVisible(pointers.roomBeginner);
    w_.fingerStartGame2->setVisible(pointers.roomRules);
    // This holds on every frame while the key is down, so the toast is requested repeatedly;
    // requests made while one shows are dropped.
    if (canvas_.keyHeld(ui::Key::Escape)) {
        if (_matchMaking)
            Toast("در حین تشکیل بازی نمی توانید خارج بشید.");
        else
            GoHome();
    }
}

// The tour is asked first, so a touch it takes is neither checked nor paid for.
void MainManager::PressType(std::size_t index) {
    if (LobbyTour* tour = CurrentTour(); tour != nullptr && tour->RoomTypeTouched())
        return;  // the tour's practice match, not a real one
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    const client::TypeStruct* type = connection->GetTypeByID(static_cast<int>(index));
    if (type == nullptr)
        return;
    // The server decides with its own balance; this only spares a refused request.
    if (client::ParseInt64(connection->coin).value_or(0) < type->entryCoin) {
        Toast("به اندازه کافی سکه ندارید");
        return;
    }
    if (type->isVip == 1 && connection->vip != 1) {
        Toast("اشتراک ویژه ندارید");
        return;
    }
    // Must be set before the call, because `StartMatchMaking` reads it and gives up at -1.
    connection->typeSelected = type->id;
    StartMatchMaking();
}

void MainManager::StartMatchMaking() {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    // Set before the checks below, so it holds even when no match is started.
    connection->needReNewUserValues = true;
    // -1 means nothing chosen. The matching flag keeps a second press from sending a second
    // request.
    if (_matchMaking || connection->typeSelected == -1 || connection->enSelected == -1)
        return;
    StartMatchMakingUI(true);
    // The player's own seat is filled before the request goes out, so it need not wait for a
    // reply.
    connection->AddInRoomUserData(kOwnSeat, ownSeatData(*connection));
    FillUiUserInRoomList();
    connection->dataSenderToServer.F_startMatchMaking(connection->id + "," +
                                                      std::to_string(connection->typeSelected));
    w_.backBtn->setVisible(false);
    w_.holderSlider->setVisible(true);
    w_.sliderBox->setVisible(false);
}

// Tells the server with "roomId,id" and restores the type list at once, without waiting for an
// answer.
void MainManager::StopMatchMaking() {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    SendToServer(NetMsg_Main::LeaveMeFromRoom, connection->roomId + "," + connection->id);
    StartMatchMakingUI(false);
    ResetUserInRoomParty();
    w_.sliderBox->setVisible(!slides_.empty());
    w_.backBtn->setVisible(true);
    w_.holderSlider->setVisible(false);
}

// The same return to the type list as `StopMatchMaking`, but nothing is sent to the server.
void MainManager::StopMatchMakingOnlyUI() {
    StartMatchMakingUI(false);
    ResetUserInRoomParty();
    // The refused player is back on the type list: the way out and the slides too.
    w_.backBtn->setVisible(true);
    w_.holderSlider->setVisible(false);
    w_.sliderBox->setVisible(!slides_.empty());
}

// Switches the flag and the panels together so they cannot disagree, and restarts the wait count
// both ways. The back button and the slider are left to the callers. The clock label doubles as
// the prompt to choose a level.
void MainManager::StartMatchMakingUI(bool status) {
    _waitTimer = 0;
    _matchMaking = status;
    w_.stopMatchMaking->setVisible(status);
    w_.typeBox->setVisible(!status);
    w_.roomListBox->setVisible(status);
    w_.waitTimer->setText(status ? "00:00" : "سطح را انتخاب کنید");
}

void MainManager::ResetUserInRoomParty() {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    for (auto& slot : connection->inRoomUserData) {
        slot.username.clear();
        // This is the value that makes the refresh below draw the seat as empty.
        slot.fill = 0;
        slot.cup = 0;
        slot.xp = 0;
        slot.activeBanner = 0;
    }
    FillUiUserInRoomList();
}

// `fill` drives the drawing: 0 is an empty seat, 1 has data not yet drawn, 2 is already drawn.
// Whoever changes a seat's data must set it back to 1, or the old texts stay. The loop stops at
// the shorter of the two lists.
void MainManager::FillUiUserInRoomList() {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    for (std::size_t i = 0; i < w_.seats.size() && i < connection->inRoomUserData.size(); ++i) {
        client::InRoomUserData& slot = connection->inRoomUserData[i];
        SeatSlotWidgets& seat = w_.seats[i];
        if (slot.fill == 0) {
            seat.empty->setVisible(true);
            seat.filled->setVisible(false);
            continue;
        }
        if (slot.fill != 1)
            continue;  // drawn already
        seat.empty->setVisible(false);
        seat.filled->setVisible(true);
        // A picture number outside the list leaves the seat's previous picture in place.
        if (slot.activeBanner >= 0 &&
            static_cast<std::size_t>(slot.activeBanner) < connection->avatarImg.size())
            seat.avatar->setPictureKey(connection->avatarImg[slot.activeBanner]);
        seat.userName->setText(slot.username);
        seat.rankName->setText(client::LevelHelper::SetRankNameWithCup(slot.cup));
        seat.cups->setText(std::to_string(slot.cup));
        const std::string xp = std::to_string(slot.xp);
        seat.level->setText(client::LevelHelper::SetlevelWithXp(xp).value_or("") + " : سطح  - " +
                            xp + " : امتیاز ");
        slot.fill = 2;
    }
}

// Rows are split by "|" and fields by ",". From "p1,2,u1|p2,1" only the first row becomes a slide,
// as the second has two fields. A type that is not a number becomes 0, which `PressSlide` ignores.
void MainManager::RequestDataForSlider(const std::string& data) {
    slides_.clear();
    for (const auto& row : client::SplitFields(data, '|')) {
        const auto fields = client::SplitFields(row, ',');
        if (fields.size() < 3)
            continue;
        slides_.push_back({fields[0], client::ParseInt32(fields[1]).value_or(0), fields[2]});
    }
    for (auto& old : w_.slideList->children())
        old->destroy();
    for (std::size_t i = 0; i < slides_.size(); ++i)
        AddSlide(*w_.slideList, i).setOnClick([this, i] { PressSlide(i); });
    // The data may arrive during matching; the slides then stay hidden until `StopMatchMaking` or
    // `StopMatchMakingOnlyUI` shows them.
    w_.sliderBox->setVisible(!_matchMaking && !slides_.empty());
}

void MainManager::MoveSlider() {
    // Counts 0, 1, 2, 3 and back to 0 whatever the number of slides. With two slides, steps 2 and
    // 3 leave the strip resting on slide 1.
    _curentSlider = _curentSlider == 3 ? 0 : _curentSlider + 1;
    if (static_cast<std::size_t>(_curentSlider) >= slides_.size())
        return;
    // The list moves left by whole steps: slide 2 stands at x = -548.
    w_.slideList->tweenPosition({-kSlideStep * static_cast<float>(_curentSlider), 0}, 0.5);
}

void MainManager::PressSlide(std::size_t index) {
    if (index >= slides_.size())
        return;
    const Slide& slide = slides_[index];
    // Type 2 opens the slide's address, type 1 goes to the shop, and other values do nothing.
    if (slide.openType == 2) {
        if (Connection* connection = Connection::Instance())
            connection->OpenUrl(slide.openUrl);
    } else if (slide.openType == 1) {
        LoadScene(client::kShopSceneName);
    }
}

// Adds one tile per environment in list order. That order matters, since `PressEnvironment` uses
// the same index for the tile and the entry.
void MainManager::InitEns() {
    const Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    for (auto& old : w_.enList->children())
        old->destroy();
    for (std::size_t i = 0; i < connection->enList.size(); ++i) {
        const client::En& en = connection->enList[i];
        auto& tile = AddEnvironmentTile(*w_.enList, i, en.name, en.sprite);
        tile.find("imgEnLoock")->setVisible(!en.isBuy);
        tile.find("imgEnSelected")->setVisible(en.id == connection->enSelected);
        tile.setOnClick([this, i] { PressEnvironment(i); });
    }
}

void MainManager::PressEnvironment(std::size_t index) {
    Connection* connection = Connection::Instance();
    if (connection == nullptr || index >= connection->enList.size())
        return;
    const client::En& en = connection->enList[index];
    // An environment not yet bought cannot be chosen; the press leaves the current selection
    // alone.
    if (!en.isBuy)
        return;
    // Shows the mark on the pressed tile and clears it on the others, so one press moves the
    // selection without rebuilding the list.
    for (const auto& tile : w_.enList->children()) {
        if (ui::Widget* mark = tile->find("imgEnSelected"))
            mark->setVisible(tile.get() == w_.enList->children()[index].get());
    }
    // Kept in the connection, so the choice outlasts this scene; `StartMatchMaking` requires it to
    // differ from -1.
    connection->enSelected = en.id;
}

void MainManager::HandleTutorial() {
    w_.rulesBrief->setVisible(true);
    if (LobbyTour* tour = CurrentTour())
        tour->RulesButton();
}

// The brief closes before the tour is told, so the tour's next step starts with the panel out of
// the way.
void MainManager::HandleTutorialAfterCloseBrifGuide() {
    w_.rulesBrief->setVisible(false);
    if (LobbyTour* tour = CurrentTour())
        tour->RulesClosed();
}

void MainManager::GoHome() {
    LoadScene(client::kHomeSceneName);
}

}  // namespace lobby
