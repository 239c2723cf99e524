/*
 * Runs the shop scene from registration to leaving it. The instance that registers builds the
 * widgets, wires their clicks and asks the server for the catalogue data; the replies come back
 * through handler methods that redraw the lists. Buying joins several steps through the stored
 * selection: a card sets it, the preview's button sends the order, and the status reply picks the
 * effect. An instance that fails to register owns no widgets, so the engine callbacks check
 * registered_ first.
 */
#include "client/lobby/shop_controller.h"

#include "client/connection/connection.h"
#include "client/connection/text_fields.h"
#include "client/lobby/common/lobby_requests.h"
#include "client/net/scene_registry.h"
#include "engine/clock.h"

namespace lobby {

using client::Connection;
using protocol::NetMsg_Main;

namespace {

using Registry = client::SceneRegistry<client::ShopSceneManager>;

/// A gift code has 1 to 15 characters.
constexpr std::size_t kLongestGiftCode = 15;

}  // namespace

ShopController::ShopController(ui::UiCanvas& canvas, ShopSettings settings)
    : canvas_(canvas), settings_(std::move(settings)) {}

// Covers an object that goes away without onDestroy; after onDestroy the flag is already false and
// nothing is unregistered twice.
ShopController::~ShopController() {
    if (registered_)
        Registry::Unregister(this);
}

// Null when nothing is registered or when the registered manager is of another type.
ShopController* ShopController::Instance() {
    return dynamic_cast<ShopController*>(Registry::Instance());
}

void ShopController::awake() {
    // Only one shop manager may be registered. A second one destroys itself here, before building
    // a screen or sending a request.
    if (!Registry::Register(this)) {
        destroy();
        return;
    }
    registered_ = true;
    w_ = BuildShopScreen(canvas_.root());
    w_.back->setOnClick([this] { GoMain(); });
    w_.support->setOnClick([this] { OpenSupport(); });
    for (std::size_t i = 0; i < w_.sectionButtons.size(); ++i)
        w_.sectionButtons[i]->setOnClick([this, i] { GoLocation(i); });
    w_.btngiftCode->setOnClick([this] { giftCode(); });
    for (PreviewWidgets* preview : {&w_.cartPreview, &w_.enPreview, &w_.ConfirmBuy}) {
        preview->buy->setOnClick([this] { StartBuy(); });
        // The box pointer is copied for the handler, because the loop variable is gone by the time
        // of a click.
        ui::Widget* box = preview->box;
        preview->close->setOnClick([box] { box->setVisible(false); });
    }
    GoLocation(1);
    SendToServer(NetMsg_Main::RequestNewOfferShop, "");
}

void ShopController::start() {
    Connection* connection = Connection::Instance();
    if (!registered_ || connection == nullptr)
        return;
    // Waiting is lifted by InitScreen when a pack list arrives.
    connection->Waiting(true);
    SendToServer(NetMsg_Main::updateRepositoryShop, connection->id);
    SendToServer(NetMsg_Main::ShopNeedAvilableItemListId, connection->id);
    connection->CleanScreen();
}

void ShopController::onDestroy() {
    if (registered_) {
        Registry::Unregister(this);
        registered_ = false;
        if (Connection* connection = Connection::Instance())
            connection->CleanScreen();
    }
}

void ShopController::update() {
    if (!registered_)
        return;
    if (offerTick_.step(frameClock().now()))
        drawOfferTimer();
    if (const Connection* connection = Connection::Instance()) {
        const std::string coins = connection->coin + " سکه";
        // The text is replaced only when the balance has changed, not on every frame.
        if (w_.coins->text() != coins)
            w_.coins->setText(coins);
    }
    if (canvas_.keyHeld(ui::Key::Escape))
        GoMain();
}

void ShopController::GoLocation(std::size_t section) {
    for (std::size_t i = 0; i < w_.sections.size(); ++i)
        w_.sections[i]->setVisible(i == section);
}

void ShopController::GoMain() {
    // Tells the connection that the user's values need reloading, since a purchase here may have
    // changed them.
    if (Connection* connection = Connection::Instance())
        connection->needReNewUserValues = true;
    LoadScene(client::kHomeSceneName);
}

void ShopController::OpenSupport() {
    if (Connection* connection = Connection::Instance())
        connection->OpenUrl(settings_.supportPage);
}

// Serves the buy button of all three previews, so it works from the selection Choose stored and
// not from the button pressed. With nothing selected or no connection it does nothing.
void ShopController::StartBuy() {
    const std::vector<CosmeticStruct>* items = nullptr;
    if (_selectedType == kEnvironmentType)
        items = &repositoryShop_.ens;
    else if (_selectedType == kBackCartType)
        items = &repositoryShop_.backCarts;
    else if (_selectedType == kStickerType)
        items = &repositoryShop_.stickers;
    const Connection* connection = Connection::Instance();
    if (items == nullptr || connection == nullptr)
        return;
    for (const CosmeticStruct& item : *items) {
        if (item.id != _selectedId || item.type != _selectedType)
            continue;
        // The server decides with its own balance; this only spares a refused request.
        if (client::ParseInt64(connection->coin).value_or(0) <
            client::ParseInt64(item.priceBuy).value_or(0)) {
            Toast("سکه به اندازه کافی ندارید");
            continue;
        }
        SendToServer(NetMsg_Main::WantActiveItem, connection->id + "," + std::to_string(item.id) +
                                                      "," + std::to_string(item.type));
    }
}

// Shows the toast for the server's status; a status outside the four shows none. Only "1" goes on
// to the effect and to refreshing the coin balance and sticker list. Stickers have no effect of
// their own.
void ShopController::HandleAfterBuy(const std::string& status) {
    if (status == "-2")
        Toast("این محصول وجود ندارد");
    else if (status == "-1")
        Toast("سکه کافی برای خرید ندارید");
    else if (status == "0")
        Toast("قبلا خریداری شده است");
    else if (status == "1")
        Toast("با موفقیت خریداری شد");
    if (status != "1")
        return;
    if (_selectedType == kBackCartType)
        startRoutine(playBoughtEffect(w_.cartPreview.picture));
    else if (_selectedType == kEnvironmentType)
        startRoutine(playBoughtEffect(w_.enPreview.picture));
    SendToServer(NetMsg_Main::ClientUpdateLocalCoin, UserId());
    SendToServer(NetMsg_Main::updateStickerList, UserId());
}

// Waits a second, then swells the picture to 1.15 and, once that tween completes, shrinks it back
// to 1. The widget must still exist after the wait.
engine::Routine ShopController::playBoughtEffect(ui::Widget* preview) {
    co_await engine::WaitSeconds{1};
    preview->tweenScale(1.15f, 0.15).onComplete([preview] { preview->tweenScale(1.0f, 0.15); });
}

void ShopController::giftCode() {
    // An empty result stands for a code that cannot be used, so nothing is sent.
    const std::string code = NormaliseTypedCode(w_.giftCodeInput->text(), kLongestGiftCode);
    if (code.empty()) {
        Toast("کد نامعتبر است");
        return;
    }
    // Hidden until HandleCodeGift runs, so a second press cannot send another code meanwhile.
    w_.btngiftCode->setVisible(false);
    SendToServer(NetMsg_Main::GiftCode, UserId() + "," + code);
}

// Takes no result, so the button returns and the input is emptied whatever became of the code.
void ShopController::HandleCodeGift() {
    w_.btngiftCode->setVisible(true);
    w_.giftCodeInput->setText("");
}

}  // namespace lobby
