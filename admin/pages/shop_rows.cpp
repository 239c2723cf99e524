/*
 * Lays out three kinds of editor row and turns what their widgets hold into edit requests. A row's
 * fill stores the item's id and puts the reply's values into the inputs and switches; its edit
 * button later reads those widgets back, so the request carries what is on screen then, not what
 * the server sent. The edits of all three rows go through one helper, which checks the typed
 * fields and then sends the whole form or nothing. The id kept by fill names the item to change,
 * so a row must be filled before its button is of use.
 */
#include "admin/pages/shop_rows.h"

#include "admin/connection/form_fields.h"
#include "admin/connection/m_connection.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "protocol/numbers.h"

namespace admin {

namespace style = lobby::style;
using protocol::NetMsg_Main;

namespace {

ui::InputField& Field(ui::Widget& row, const char* name, const char* hint, float x, float y,
                      float w) {
    // The height is fixed at 44 like the edit button's, so fields and button line up when given
    // the same y.
    auto& field = lobby::AddField(row, name, hint, {x, y, w, 44});
    field.setFontSize(style::kSmallSize + 2);
    return field;
}

ui::Toggle& Switch(ui::Widget& row, const char* name, float x, float y) {
    auto& toggle = row.add<ui::Toggle>(name);
    toggle.setRect(x, y, 36, 36);
    return toggle;
}

// The handler holds a bare pointer to the row that made the button, so that row must stay at its
// address for as long as the button can be pressed.
void EditButton(ui::Widget& row, float x, float y, std::function<void()> edit) {
    auto& button = lobby::AddButton(row, "Edite", "ثبت", {x, y, 80, 44});
    // This relies on the button having a text child named "Caption"; the result is used without a
    // test, so that name must stay in step with AddButton.
    button.find<ui::Text>("Caption")->setFontSize(style::kSmallSize + 2);
    button.setOnClick(std::move(edit));
}

// Counterpart of the `== 1` tests in the fills: a status other than 1 shows as off, and an edit
// then sends it as "0".
std::string OnOff(const ui::Toggle& toggle) {
    return toggle.isOn() ? "1" : "0";
}

/// Checks `fields` and sends `code` with `head`, the checked fields and `tail`; a
/// refused field is told instead.
void SendChecked(NetMsg_Main code, std::vector<std::string> head,
                 const std::vector<FormField>& fields, const std::vector<std::string>& tail) {
    M_connection* connection = M_connection::Instance();
    // Without a connection the press does nothing at all, since a refusal would also be shown
    // through the connection.
    if (connection == nullptr)
        return;
    const CheckedForm form = CheckForm(fields);
    if (!form.ok()) {
        connection->haveMessage(form.refusal);
        return;
    }
    // The receiver tells the values apart by position alone, so the order is fixed: ids first,
    // then the typed fields in the order they were listed, then the switches. Reordering a
    // caller's list changes the request's meaning.
    head.insert(head.end(), form.values.begin(), form.values.end());
    head.insert(head.end(), tail.begin(), tail.end());
    connection->SendAdmin(code, head);
}

}  // namespace

ShopItemRow::ShopItemRow(int itemKind) : ui::Widget("Item"), kind(itemKind) {
    setSize({kItemRowWidth, 96});
    auto& frame = add<ui::Image>("Frame");
    frame.setFillParent(true);
    frame.setTint({30, 34, 52, 230});
    image = &add<ui::Image>("image");
    image->setRect(344, 4, 52, 40);
    Ani = &add<ui::Animator>("Ani");
    // The animation takes the same rectangle as the picture, so both occupy one place at the right
    // end of the row: 344 + 52 leaves a margin of 4 in the width of 400.
    Ani->setRect(344, 4, 52, 40);
    name = &lobby::AddLabel(*this, "name", "", {8, 4, 330, 40}, style::kSmallSize + 2,
                            style::kCream, ui::TextAlign::Right);
    priceInput = &Field(*this, "priceInput", "قیمت", 270, 48, 126);
    lobby::AddLabel(*this, "StatusCaption", "نمایش", {214, 52, 52, 36}, style::kSmallSize,
                    style::kMuted);
    statusToggle = &Switch(*this, "statusToggle", 176, 52);
    lobby::AddLabel(*this, "PromoteCaption", "جدید", {126, 52, 46, 36}, style::kSmallSize,
                    style::kMuted);
    promoteToggle = &Switch(*this, "promoteToggle", 88, 52);
    EditButton(*this, 4, 48, [this] { Edite(); });
}

void ShopItemRow::fill(const ShopItem& item, const std::vector<CataloguePicture>& catalogue) {
    // The id is kept as the text received, so the edit sends it back unchanged even when it does
    // not parse as a number below.
    itemID = item.itemId;
    name->setText("#" + item.itemId + " " + item.name);
    priceInput->setText(item.price, false);
    statusToggle->setOn(item.status == 1, false);
    promoteToggle->setOn(item.isNew == 1, false);
    // An id that is not a number gives an empty result; it then matches no picture and starts no
    // animation, but the row can still be edited.
    const auto id = protocol::ParseInt32(item.itemId);
    bool pictured = false;
    for (const CataloguePicture& entry : catalogue) {
        if (id && entry.id == *id) {
            image->setPictureKey(entry.pictureKey);
            pictured = true;
        }
    }
    // An item the console has no picture for shows none, not an empty white box.
    image->setVisible(pictured);
    // Only stickers 1 to 12 have a trigger: item "3" of kind 7 sets "s3", while item "13", or item
    // "3" of kind 5, sets none. The test of `id` must come before it is dereferenced.
    if (kind == 7 && id && *id >= 1 && *id <= 12)
        Ani->setTrigger("s" + item.itemId);
}

// Item "12" of kind 5, shown but not marked new, sends 12, 5, the checked price, 1, 0. The name is
// only displayed and is not part of the edit.
void ShopItemRow::Edite() {
    SendChecked(NetMsg_Main::editeShopItem, {itemID, std::to_string(kind)},
                {{"قیمت", priceInput->text(), FieldKind::Count}},
                {OnOff(*statusToggle), OnOff(*promoteToggle)});
}

PaymentItemRow::PaymentItemRow() : ui::Widget("Pack") {
    setSize({kPackRowWidth, 52});
    name = &lobby::AddLabel(*this, "name", "", {460, 4, 140, 44}, style::kSmallSize + 2,
                            style::kCream, ui::TextAlign::Right);
    priceInput = &Field(*this, "priceInput", "قیمت", 340, 4, 112);
    priceBigInput = &Field(*this, "priceBigInput", "قیمت قبلی", 220, 4, 112);
    valueInput = &Field(*this, "valueInput", "مقدار", 100, 4, 112);
    EditButton(*this, 8, 4, [this] { Edite(); });
}

void PaymentItemRow::fill(const ShopItem& pack) {
    itemID = pack.itemId;
    // Coin and VIP packs share this row class, so the type comes from the pack and goes back with
    // the edit to tell the two apart.
    type = pack.type;
    name->setText(pack.name);
    priceInput->setText(pack.price, false);
    priceBigInput->setText(pack.bigPrice, false);
    valueInput->setText(pack.value, false);
}

// One refused field holds back all three values; the tail is empty because this row has no
// switches.
void PaymentItemRow::Edite() {
    SendChecked(NetMsg_Main::editeShopItemPayment, {itemID, std::to_string(type)},
                {{"قیمت", priceInput->text(), FieldKind::Count},
                 {"قیمت قبلی", priceBigInput->text(), FieldKind::Count},
                 {"مقدار", valueInput->text(), FieldKind::Count}},
                {});
}

OfferRow::OfferRow() : ui::Widget("Offer") {
    setSize({kOfferRowWidth, 52});
    // The columns are placed by hand from right to left with gaps of 8 between the fields: the
    // avatar field ends at 960 + 92 = 1052 and the name starts at 1060. Widening one means moving
    // its neighbours.
    name = &Field(*this, "name", "نام", 1060, 4, 176);
    avatarName = &Field(*this, "avatarName", "آواتار", 960, 4, 92);
    coinCount = &Field(*this, "coinCount", "سکه", 850, 4, 102);
    vipDate = &Field(*this, "vipDate", "اشتراک", 760, 4, 82);
    dateExpiret = &Field(*this, "dateExpiret", "پایان", 590, 4, 162);
    priceBuy = &Field(*this, "priceBuy", "قیمت", 460, 4, 122);
    priceBig = &Field(*this, "priceBig", "قیمت قبلی", 330, 4, 122);
    // At y 8 the switch of height 36 sits in the middle of the row's 52.
    offerStatusToggle = &Switch(*this, "offerStatusToggle", 280, 8);
    EditButton(*this, 180, 4, [this] { Edite(); });
}

void OfferRow::fill(const ShopItemOffer& offer) {
    itemID = offer.id;
    name->setText(offer.name, false);
    avatarName->setText(offer.avatarName, false);
    coinCount->setText(std::to_string(offer.coinCount), false);
    vipDate->setText(std::to_string(offer.vipDate), false);
    dateExpiret->setText(offer.dateExpiret, false);
    priceBuy->setText(offer.priceBuy, false);
    priceBig->setText(offer.priceBig, false);
    offerStatusToggle->setOn(offer.status == 1, false);
}

// Unlike the other rows, only the id goes ahead of the fields, and the name is typed and sent too.
// The numbers that fill turned into text are checked again here as integers.
void OfferRow::Edite() {
    SendChecked(NetMsg_Main::editeShopItemPaymentOffer, {itemID},
                {{"نام", name->text(), FieldKind::Text},
                 {"آواتار", avatarName->text(), FieldKind::Text},
                 {"سکه", coinCount->text(), FieldKind::Integer},
                 {"اشتراک", vipDate->text(), FieldKind::Integer},
                 {"پایان", dateExpiret->text(), FieldKind::Count},
                 {"قیمت", priceBuy->text(), FieldKind::Count},
                 {"قیمت قبلی", priceBig->text(), FieldKind::Count}},
                {OnOff(*offerStatusToggle)});
}

}  // namespace admin
