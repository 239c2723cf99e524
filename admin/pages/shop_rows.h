// The shop page's editor rows. Each row is filled from one reply row and sends its
// own edit request from what its inputs and switches hold when its edit button is
// pressed; the typed fields are checked first (form_fields.h), so a refused field
// shows its message and sends nothing.
//
//   ShopItemRow     a card back (5), table environment (4) or sticker (7): 3011
//                   token, id, kind, price, status, highlight
//   PaymentItemRow  a coin (1) or VIP (2) pack: 3015 token, id, type, price, former
//                   price, value
//   OfferRow        a special offer: 3016 token, id, name, avatar, coins, VIP days,
//                   end time, price, former price, status
#pragma once

#include <string>
#include <vector>

#include "admin/connection/reply_rows.h"
#include "ui/animator.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/text.h"
#include "ui/toggle.h"
#include "ui/widget.h"

namespace admin {

/// A picture of the shop catalogues (`M_connection.backCarts`, `enList`).
struct CataloguePicture {
    int id;
    const char* name;
    const char* pictureKey;
};

inline constexpr float kItemRowWidth = 400;
inline constexpr float kPackRowWidth = 600;
inline constexpr float kOfferRowWidth = 1240;

class ShopItemRow final : public ui::Widget {
  public:
    /// `kind`: 5 card back, 4 table environment, 7 sticker.
    explicit ShopItemRow(int kind);
    /// Fills the row; the picture is the last catalogue entry whose id is the item's,
    /// the row's own when none is.
    void fill(const ShopItem& item, const std::vector<CataloguePicture>& catalogue);
    void Edite();

    int kind;
    std::string itemID;
    ui::Image* image;
    ui::Animator* Ani;  // a sticker's animation: "s1" to "s12"
    ui::Text* name;
    ui::InputField* priceInput;
    ui::Toggle* statusToggle;
    ui::Toggle* promoteToggle;
};

class PaymentItemRow final : public ui::Widget {
  public:
    PaymentItemRow();
    void fill(const ShopItem& pack);
    void Edite();

    std::string itemID;
    int type = 1;
    ui::Text* name;
    ui::InputField* priceInput;
    ui::InputField* priceBigInput;
    ui::InputField* valueInput;
};

class OfferRow final : public ui::Widget {
  public:
    OfferRow();
    void fill(const ShopItemOffer& offer);
    void Edite();

    std::string itemID;
    ui::InputField* name;
    ui::InputField* avatarName;
    ui::InputField* coinCount;
    ui::InputField* vipDate;
    ui::InputField* dateExpiret;
    ui::InputField* priceBuy;
    ui::InputField* priceBig;
    ui::Toggle* offerStatusToggle;
};

}  // namespace admin
