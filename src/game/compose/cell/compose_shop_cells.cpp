/*
 * Fills the rows offered beside a growth cost and carries out what their buttons do: buy a shop
 * entry, take a small gift, or go where a missing item can be got. The two shop rows keep their
 * widgets in a body layout, which is hidden when the item has no configuration, so such a row goes
 * blank but stays in its list. The button handlers read the row at the time of the click and not
 * when the cell is built. The way row hands its data to the static Go, which needs no cell and
 * accepts a null row.
 */
#include "game/compose/cell/compose_shop_cells.h"

#include <string>

#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/bag/small_gift_ctrl.h"
#include "game/bag/small_gift_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/server_numbers.h"
#include "game/common/titled_button.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tips/way_row.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {

constexpr engine::Color3B kWhite{COLOR3B::WHITE.r, COLOR3B::WHITE.g, COLOR3B::WHITE.b};

// The anchor is the middle of the left edge, so x is where the text begins and a longer string
// grows to the right without shifting its start.
engine::RefPtr<engine::Text> MakeText(engine::Node* parent, const char* name, double x, double y, int size = 20) {
  auto t = engine::Text::Create();
  t->SetName(name);
  t->SetAnchorPoint({0, 0.5});
  t->SetPosition(x, y);
  t->SetFontSize(size);
  parent->AddChild(t, 1);
  return t;
}

engine::RefPtr<engine::ImageView> MakeImage(engine::Node* parent, const char* name, double x, double y) {
  auto img = engine::ImageView::Create();
  img->SetName(name);
  img->SetAnchorPoint({0.5, 0.5});
  img->SetPosition(x, y);
  parent->AddChild(img, 1);
  return img;
}

constexpr double kButtonWidth = 100;

// A row's body: the layout holding everything the row shows, hidden while it shows nothing.
engine::RefPtr<engine::Layout> MakeBody(BaseRender& cell, double w, double h) {
  cell.SetContentSize({w, h});
  auto body = engine::Layout::Create();
  body->SetName("body");
  body->SetContentSize({w, h});
  cell.AddChild(body, 1);
  return body;
}

engine::RefPtr<BaseCell> MakeItemCell(engine::Node* parent) {
  auto cell = engine::MakeRef<BaseCell>();
  cell->SetName("item_cell");
  cell->SetPosition(10, 10);
  parent->AddChild(cell, 1);
  return cell;
}

void CloseIfOpen(std::string_view view) {
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(view)) ViewManager::Instance->Close(view);
}

void CrossServerTip() {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
}

}  // namespace

void ComposeShopItemRender::CreateChild() {
  body_ = MakeBody(*this, kWidth, kHeight);
  cell_ = MakeItemCell(body_.get());
  name_ = MakeText(body_.get(), "txt_name", 100, 72);
  money_ = MakeImage(body_.get(), "img_money", 115, 40);
  price_ = MakeText(body_.get(), "txt_price", 135, 40);
  price_->SetTextColor(kWhite);
  limit_ = MakeText(body_.get(), "txt_limit", 100, 14, 16);
  buy_ = MakeTitledButton(body_.get(), "btn_buy", kWidth - 60, kHeight / 2, Language::Text("Compose", "ShopBuy"),
                          kButtonWidth);
  XUI::AddClickEventListener(buy_.get(), [this](engine::Node*) {
    const QuickBuyItem* row = Row();
    // One click buys one unit of the entry. An entry that leaves autouse unset sends 1 for it.
    if (row) ShopCtrl::BuyItemFromStore(row->id, 1, row->item, row->autouse.value_or(1));
  });
}

void ComposeShopItemRender::OnFlush() {
  const QuickBuyItem* row = Row();
  if (!row) return;
  ItemConfigPtr cfg = ItemData::Config(row->item);
  // Visibility is set both ways before the early return, so a reused cell that was blank shows
  // again once it gets an item with a configuration.
  body_->SetVisible(static_cast<bool>(cfg));
  if (!cfg) return;
  AwardRecord award;
  award.id = row->item;
  award.count = row->buyOnceCount;
  cell_->SetData(ItemData::AwardToItem(award));
  name_->SetString(cfg->name);
  name_->SetTextColor(ItemQualityColour(cfg));
  // The first price is the one shown. An entry with no price falls back to money type 0 and a
  // price of 0.
  const int money_type = row->price.empty() ? 0 : row->price[0].type;
  XUI::LoadIcon(money_.get(), ShopData::GetMoneyTypeIcon(money_type), 26);
  price_->SetString(std::to_string(row->price.empty() ? 0 : row->price[0].price));
  // A limit of zero or less means there is nothing to count, and the text is emptied so that a
  // reused cell does not keep the limit of its former row.
  limit_->SetString(row->dayLimitCount > 0 ? FormatText(Language::Text("Common", "RestCount"),
                                                        CountDiff(row->dayLimitCount, row->bought_time))
                                           : std::string());
}

void ComposeShopGiftItemRender::CreateChild() {
  body_ = MakeBody(*this, kWidth, kHeight);
  cell_ = MakeItemCell(body_.get());
  name_ = MakeText(body_.get(), "txt_name", 100, 76);
  old_money_ = MakeImage(body_.get(), "img_old_money", 115, 46);
  old_price_ = MakeText(body_.get(), "txt_old_price", 135, 46);
  old_price_->SetTextColor(kWhite);
  old_price_->SetStrikeThrough(engine::Color4F{1, 0, 0, 1});
  money_ = MakeImage(body_.get(), "img_money", 115, 18);
  price_ = MakeText(body_.get(), "txt_price", 135, 18);
  price_->SetTextColor(kWhite);
  limit_ = MakeText(body_.get(), "txt_limit", 200, 18, 16);
  discount_ = MakeImage(body_.get(), "img_discount", 22, kHeight - 16);
  buy_ = MakeTitledButton(body_.get(), "btn_buy", kWidth - 60, kHeight / 2, Language::Text("Compose", "ShopBuy"),
                          kButtonWidth);
  // The sold-out picture sits at the same place as the buy button. OnFlush shows it when the gift
  // is off sale and disables the button at the same time.
  sold_out_ = MakeImage(body_.get(), "img_sold_out", kWidth - 60, kHeight / 2);
  sold_out_->LoadTexture(ResPath::GetCommon("img_sold_out"));
  XUI::AddClickEventListener(buy_.get(), [this](engine::Node*) {
    const SmallGiftEntry* row = Row();
    // An index of 0 or less marks a gift that cannot be bought, the same test OnFlush uses for
    // on_sale, so no request goes out for it.
    if (row && row->index > 0 && SmallGiftCtrl::Instance)
      SmallGiftCtrl::Instance->SendGetSmallGift(row->type, row->index);
  });
}

void ComposeShopGiftItemRender::OnFlush() {
  const SmallGiftEntry* row = Row();
  if (!row) return;
  const SmallGiftRow& cfg_row = row->config;
  // The first award gives the row its name and colour, and a gift without awards hides the body.
  ItemConfigPtr cfg = cfg_row.award.empty() ? nullptr : ItemData::Config(cfg_row.award[0].id);
  body_->SetVisible(static_cast<bool>(cfg));
  if (!cfg) return;
  std::vector<AwardRecord> awards;
  for (const ServerAward& a : cfg_row.award) awards.push_back(ToAward(a));
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  if (items.empty()) {
    // Clearing the cell keeps a reused row from showing the previous gift's item.
    cell_->ClearData();
  } else {
    cell_->SetData(items[0]);
  }
  name_->SetString(cfg->name);
  name_->SetTextColor(ItemQualityColour(cfg));
  // Both prices use the money kind of the first cost. With an original of 100 and a cost of 60,
  // the struck-out 100 and the 60 carry the same icon.
  const int money_type = cfg_row.consume.empty() ? 0 : cfg_row.consume[0].type;
  const std::string icon = RoleData::GetMoneyTypeIconByAwarType(money_type);
  XUI::LoadIcon(old_money_.get(), icon, 26);
  old_price_->SetString(std::to_string(cfg_row.original));
  XUI::LoadIcon(money_.get(), icon, 26);
  price_->SetString(std::to_string(cfg_row.consume.empty() ? 0 : cfg_row.consume[0].count));
  // The discount is part of the picture's file name: 5 loads shop_zhe_5.png, so a new discount
  // value needs its own picture.
  discount_->LoadTexture(ResPath::GetMainuiRoot() + "shop_zhe_" + std::to_string(cfg_row.discount) + ".png");
  limit_->SetString("");
  const bool on_sale = row->index > 0;
  sold_out_->SetVisible(!on_sale);
  buy_->SetEnabled(on_sale);
}

void ComposeWayItem::CreateChild() {
  SetContentSize({kWidth, kHeight});
  name_ = MakeText(this, "txt_way_name", 16, kHeight / 2, 22);
  go_ = MakeTitledButton(this, "btn_go", kWidth - 60, kHeight / 2, Language::Text("Compose", "WayGo"), kButtonWidth);
  go_->SetTitleUnderline(underline_title_);
  XUI::AddClickEventListener(go_.get(), [this](engine::Node*) { Go(Row()); });
}

void ComposeWayItem::OnFlush() {
  const WayTipRow* row = Row();
  if (!row) return;
  name_->SetString(row->name);
}

// Takes the first destination that applies: the activity, then the teleport, then the window. A
// row with a positive teleId and a view teleports, and its view is not opened.
void ComposeWayItem::Go(const WayTipRow* row) {
  if (!row) return;
  const bool cross = Globals().IS_ON_CROSSSERVER;
  if (row->IsActivity()) {
    // A cross server refuses before anything closes.
    if (cross) {
      CrossServerTip();
      return;
    }
    CloseIfOpen(ViewName::Compose);
    CloseIfOpen(ViewName::Equipment);
    // The id is read without a check, so IsActivity must hold only for rows that carry one. An id
    // of 0 or less closes the windows and sends nothing.
    if (*row->activityId > 0 && ActivityCtrl::Instance) ActivityCtrl::Instance->SendActiveGuidanceReq(*row->activityId);
    return;
  }
  // Closing comes before Open below, so a row whose view is the compose or forge window itself
  // ends with that window open. In the reverse order it would be shut again at once.
  CloseIfOpen(ViewName::Compose);
  CloseIfOpen(ViewName::Equipment);
  if (row->teleId > 0) {
    if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(row->teleId);
    return;
  }
  const std::string& view = row->view;
  if (view.empty()) return;
  if (cross && view != ViewName::Shop) {
    CrossServerTip();
    return;
  }
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(view, row->tab);
  // Without both a tab and a sub-argument there is nothing more to pass on, and the window stays
  // as Open left it.
  if (!row->tab || !row->a) return;
  // The shop expects the argument as an object under the key "all", other windows as an array
  // under "sub_index". For a value of 3 that is buy_id 3 against a list holding 3.
  if (view == ViewName::Shop) {
    ViewManager::Instance->FlushView(view, *row->tab, "all", nlohmann::json{{"buy_id", *row->a}});
  } else {
    ViewManager::Instance->FlushView(view, *row->tab, "sub_index", nlohmann::json::array({*row->a}));
  }
}
