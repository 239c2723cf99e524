// `ShopController`: the shop ("1-Shop").
//
// When made it asks for the special offer (code 23); when the scene starts it shows
// the waiting overlay and asks for the packs (52) and today's cosmetics (41). The
// server's prices and selection are written into the build's catalogue and drawn as
// cards. A cosmetic is bought with coins (code 21 "id,itemId,type") after the last
// known balance covers its price; a bought one refreshes the balance (22) and the
// stickers owned (57). Gift codes (61) are bounded to 15 characters and sent with
// Persian digits made ASCII. Back (or Escape) asks the home scene to refresh the
// user box and goes there.
#pragma once

#include <string>

#include "client/connection/scene_managers.h"
#include "client/lobby/common/lobby_texts.h"
#include "client/lobby/shop_catalogue.h"
#include "client/lobby/shop_screen.h"
#include "client/lobby/sound_manager.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "ui/ui_canvas.h"

namespace lobby {

struct ShopSettings {
    /// Plays "selectCart" when a preview opens.
    SoundManager sound;
    /// The support page (opened only when it is an http or https address).
    std::string supportPage = "https://strako.ir/support";
};

class ShopController final : public engine::Component, public client::ShopSceneManager {
  public:
    ShopController(ui::UiCanvas& canvas, ShopSettings settings);
    ~ShopController() override;

    static ShopController* Instance();

    void awake() override;
    void start() override;
    /// The offer countdown, the balance and Escape.
    void update() override;
    void onDestroy() override;

    // --- Buttons.
    void GoLocation(std::size_t section);
    void GoMain();
    void OpenSupport();
    /// A cosmetic card: `type` 4, 5 or 7 and its id.
    void Choose(int type, int id);
    void StartBuy();
    void giftCode();

    // --- client::ShopSceneManager.
    void InitOffer(const std::string& data) override;
    void updateRepositoryShopCoins(const std::string& data) override;
    void updateRepositoryShopVips(const std::string& data) override;
    void ShopNeedBacCartListId(const std::string& data) override;
    void ShopNeedEnvironmentListId(const std::string& data) override;
    void ShopNeedStickerListId(const std::string& data) override;
    void HandleAfterBuy(const std::string& status) override;
    void HandleCodeGift() override;

    // --- Scene state (read by tests).
    const RepositoryShop& repository() const { return repositoryShop_; }
    const ShopWidgets& widgets() const { return w_; }
    int selectedId() const { return _selectedId; }
    int selectedType() const { return _selectedType; }

  private:
    void readPacks(std::vector<PackStruct>& packs, const std::string& data);
    void InitScreen(int type);
    void readToday(std::vector<CosmeticStruct>& items, ui::Widget& section,
                   const std::string& data);
    void drawCosmetics(const std::vector<CosmeticStruct>& items, ui::Widget& list);
    void drawOfferTimer();
    engine::Routine playBoughtEffect(ui::Widget* preview);

    ui::UiCanvas& canvas_;
    ShopSettings settings_;
    ShopWidgets w_;
    RepositoryShop repositoryShop_ = DefaultRepositoryShop();
    bool registered_ = false;
    int _selectedId = 0;
    int _selectedType = 0;
    ui::Text* offerTimer_ = nullptr;
    std::string offerExpiry_;
    SceneTick offerTick_{1, 0};
};

}  // namespace lobby
