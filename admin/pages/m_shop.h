// `M_shop`: the shop page, one of two halves as the home page chose
// (`M_connection::LoadShopType`): 1 the coin-priced items (card backs, table
// environments, stickers), any other value the coin packs, VIP packs and special
// offers. Each reply fills its list with editor rows (shop_rows.h).
#pragma once

#include <vector>

#include "admin/connection/page_managers.h"
#include "admin/connection/reply_rows.h"
#include "admin/pages/console_page.h"
#include "admin/pages/shop_rows.h"
#include "ui/scroll_list.h"

namespace admin {

/// The card-back and table-environment pictures the page shows by item id.
struct ShopCatalogues {
    std::vector<CataloguePicture> backCarts{{1, "back", "cards/back"}};
    std::vector<CataloguePicture> enList;
};

class M_shop final : public ConsolePage, public ShopPage {
  public:
    M_shop(ui::UiCanvas& canvas, ShopCatalogues catalogues)
        : ConsolePage(canvas), catalogues_(std::move(catalogues)) {}

    void awake() override;
    void start() override;
    void onDestroy() override;

    void RequestItemShopFromServer();
    void RequestPeymentItemShopFromServer();

    void M_shopListOfCarts(const std::string& data) override;
    void M_shopListOfEns(const std::string& data) override;
    void M_shopListOfStickers(const std::string& data) override;
    void getShopItemPayment(const std::string& data, int handler) override;

    ui::Widget* activeShopBox = nullptr;
    ui::Widget* paymentShopBox = nullptr;
    ui::ScrollList* carts = nullptr;
    ui::ScrollList* ens = nullptr;
    ui::ScrollList* stickers = nullptr;
    ui::ScrollList* coins = nullptr;
    ui::ScrollList* vips = nullptr;
    ui::ScrollList* offers = nullptr;

  private:
    void fillItems(ui::ScrollList& list, const std::string& data,
                   const std::vector<CataloguePicture>& catalogue);
    ShopCatalogues catalogues_;
};

}  // namespace admin
