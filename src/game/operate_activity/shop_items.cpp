/*
 * Lays out, fills and handles clicks for the rows of the operated shops. CreateChild builds nodes
 * under fixed names and OnFlush finds them again by those names, so a name must be changed in both
 * places. CreateChild also has to come first because several OnFlush methods use cell_ without a
 * null check. A click reads the row data again and then starts a payment, opens the quick-buy
 * view, asks through an alert, or calls Claim directly. Click handlers do not alter the row, so a
 * changed stock or state shows only on a later flush.
 */
#include "game/operate_activity/shop_items.h"

#include <algorithm>
#include <climits>

#include "engine/log.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/price_icon.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/rgb_colour.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/login/agent_pay.h"
#include "game/operate_activity/activity_quick_buy_view.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/discount_payback_gift_bag_kind.h"
#include "game/operate_activity/kinds/happy_shop_cart_kind.h"
#include "game/operate_activity/kinds/pretty_gift_bag_kind.h"
#include "game/operate_activity/operate_give_gift_awar_render.h"
#include "game/operate_activity/operate_row_widgets.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
using namespace operact_ui;

constexpr std::string_view kPayFail = "充值失败!!!";

engine::Color3B Rgb(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Picks entry n of a text that holds several. When there is no such entry the key itself is
// returned, so the row shows the key instead of a blank.
std::string Entry(std::string_view module, std::string_view key, int n) {
  return Language::Get(module, key, n).value_or(std::string(key));
}

std::string Stock(int n) { return FormatText(Language::Text("Common", "RestCount"), n); }

// The item's name in its quality colour; false when the item has no config.
bool ItemName(engine::Node& row, std::string_view node, int item_id) {
  // The result reports the config lookup, not the node: with a config but no matching text node it
  // is still true. Several callers stop filling the row on false.
  ItemConfigPtr cfg = ItemData::Config(item_id);
  if (!cfg) return false;
  SetText(row, node, cfg->name);
  if (auto* t = Child<engine::Text>(row, node)) t->SetTextColor(RgbColour(static_cast<std::uint32_t>(cfg->color)));
  return true;
}

// An old price: red, with a line through it as wide as the text.
void OldPrice(engine::Node& row, std::string_view node, const std::string& text) {
  // The text is set through SetStrikethrough rather than SetText, so the line is given the same
  // string that is shown.
  auto* t = Child<engine::Text>(row, node);
  if (!t) return;
  t->SetTextColor(Rgb(COLOR3B::RED));
  XUI::SetStrikethrough(t, text, Rgb(COLOR3B::RED));
}

std::unique_ptr<ListView> Strip(engine::Node* parent, double x, double y, double w, double gap, RenderFactory f,
                                std::string name = "award_list") {
  // The caller owns the returned list and must keep it for later SetDataList calls. The height is
  // fixed at 80, and the name matters when one row holds two strips.
  auto list = std::make_unique<ListView>();
  list->Create(parent, x, y, w, 80, std::move(f), ListView::Direction::Horizontal, 99);
  list->SetItemsInterval(gap);
  if (list->GetView()) list->GetView()->SetName(std::move(name));
  return list;
}

engine::RefPtr<BaseCell> OneCell(engine::Node* parent, double x, double y, double scale) {
  // The cell is both attached to the parent and returned. A row may keep the reference or drop it
  // and find the cell again as "item_cell", as SpendScoreItemRender does.
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName("item_cell");
  cell->SetScale(scale);
  cell->SetPosition(x, y);
  parent->AddChild(cell, 99);
  return cell;
}

void Frame(BaseRender& row, double w, double h, engine::RefPtr<engine::Node>& effect) {
  auto frame = engine::ImageView::Create(ResPath::GetCommon("img9_109"));
  frame->SetScale9Enabled(true);
  // The frame is a little larger than the row and centred on it, so it shows round the edges. For
  // a row of 200 by 100 it is 210 by 110, which leaves 5 units on each side.
  frame->SetContentSize({w * 1.05, h * 1.1});
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition({w / 2, h / 2});
  row.AddChild(frame, 1);
  // The row's effect handle is passed by reference and receives the frame, so the row can reach it
  // after this function returns.
  effect = frame;
}

// The money-type icon of a price; the boss-treasure shop also prices in boss fragments (-1).
std::string MoneyIcon(int type, bool boss) {
  // Type -1 is settled before the general lookup: "boss_sp" for the boss shop, an empty name
  // elsewhere. A type that has no known icon also gives an empty name.
  if (type == -1) return boss ? "boss_sp" : std::string();
  return std::string(PriceMoneyIcon(type).value_or(""));
}

void PriceIcon(engine::Node& row, std::string_view node, int type, bool boss) {
  auto* img = Child<engine::ImageView>(row, node);
  if (!img) return;
  const std::string name = MoneyIcon(type, boss);
  // An empty name never reaches the texture loader. The icon is hidden instead, which also clears
  // away an icon left from the row's previous data.
  if (!name.empty()) img->LoadTexture(ResPath::GetCommon(name));
  img->SetVisible(!name.empty());
}

void OpenQuickBuy(std::string_view view, const nlohmann::json& offer) {
  ViewManager* vm = ViewManager::Instance;
  // The offer is flushed only into a view that did open. It travels as an array with a single
  // element under "param".
  if (vm && vm->Open(view)) vm->FlushView(view, 0, "param", nlohmann::json::array({offer}));
}

}  // namespace

bool PayRealMoney(std::int64_t yuan) {
  // Each lookup tolerates a missing manager by giving zero or an empty name, so the single test
  // below catches that case along with bad values.
  GameVoManager* vo = GameVoManager::Instance;
  const std::int64_t role_id = vo ? vo->GetUserVo().GetNowRole() : 0;
  const std::string name = vo && vo->HasMainRoleVo() ? vo->GetMainRoleVo().name : std::string();
  const int server_id = vo ? vo->GetUserVo().real_server_id : 0;
  // The amount must lie in 1 to INT32_MAX because it is narrowed to int for AgentPay. A role id,
  // role name and server id are required too. On failure the player sees the message and no
  // payment starts.
  if (yuan <= 0 || yuan > INT32_MAX || role_id <= 0 || name.empty() || server_id <= 0) {
    SysMsgCtrl::Float(kPayFail);
    return false;
  }
  // The purchase comes back through the server's next data.
  AgentPay(role_id, name, static_cast<int>(yuan), server_id, std::string(kPayFail));
  Log("Recharge:", name, " ", role_id, " ", server_id, " ", yuan);
  // True means that the payment request was handed over, not that the money was paid.
  return true;
}

// ---- Limited goods ----

void OperateActLimitGoodsRender::CreateChild() {
  RowBg(*this, kW, kH);
  Image(this, "img_box", "", kW / 2, kH - 80, 1);
  cells_ = Cells(this, 2, kW / 2 - 80, 70, 90);
  Label(this, "txt_ingot", 20, kW / 2, 56);
  Btn(this, "btn_buy", kW / 2, 24, "");
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnBuyClick(); });
}

void OperateActLimitGoodsRender::OnFlush() {
  const LimitGoodsOffer* o = GetDataAs<LimitGoodsOffer>();
  if (!o) return;
  // CreateChild made two cells, so at most two awards are passed on. The min keeps the end
  // iterator inside the list: five awards give two, one award gives one, and an empty list gives
  // none.
  std::vector<ItemDataWrapper> first(o->awards.begin(), o->awards.begin() + std::min<std::size_t>(2, o->awards.size()));
  ShowItems(cells_, first);
  SetText(*this, "txt_ingot", o->ingot);
  // The box picture follows the offer's idx, so an offer with idx 3 loads "box_3".
  if (auto* img = Child<engine::ImageView>(*this, "img_box"))
    img->LoadTexture(ResPath::GetLimitedActivity("box_" + std::to_string(o->idx)));
  if (auto* b = Child<engine::Button>(*this, "btn_buy"))
    b->SetTitleText(std::string(kPricePrefix) + std::to_string(o->money));
}

void OperateActLimitGoodsRender::OnBuyClick() {
  // The price is read from the row at the moment of the click; PayRealMoney does the range check
  // and reports a failure itself.
  if (const LimitGoodsOffer* o = GetDataAs<LimitGoodsOffer>()) PayRealMoney(o->money);
}

void OperateActLimitGoodsRenderTwo::CreateChild() {
  RowBg(*this, kW, kH);
  cells_ = Cells(this, 5, 20, 16, 85);
  Label(this, "txt_name", 20, 20, kH - 18, {0, 0.5});
  Btn(this, "btn_buy", kW - 80, kH / 2, "");
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnBuyClick(); });
}

void OperateActLimitGoodsRenderTwo::OnFlush() {
  const LimitGoodsOffer* o = GetDataAs<LimitGoodsOffer>();
  if (!o) return;
  // This layout has five cells and receives the whole award list, unlike the two-cell row above.
  ShowItems(cells_, o->awards);
  SetText(*this, "txt_name", FormatText(Language::Text("Limited", "LimitGoods"), o->money));
  if (auto* b = Child<engine::Button>(*this, "btn_buy"))
    b->SetTitleText(std::string(OperateActLimitGoodsRender::kPricePrefix) + std::to_string(o->money));
}

void OperateActLimitGoodsRenderTwo::OnBuyClick() {
  if (const LimitGoodsOffer* o = GetDataAs<LimitGoodsOffer>()) PayRealMoney(o->money);
}

// ---- Spend score ----

void SpendScoreItemRender::CreateChild() {
  RowBg(*this, kW, kH);
  // The returned reference is dropped on purpose of lookup by name: the parent keeps the cell
  // alive as its child, and OnFlush fetches it as "item_cell".
  OneCell(this, kW / 2 - 40, kH - 100, 1);
  Label(this, "txt_name", 20, kW / 2, 110);
  Label(this, "txt_cost", 20, kW / 2, 84)->SetTextColor(Rgb(COLOR3B::WHITE));
  Label(this, "txt_stock", 18, kW / 2, 62);
  Btn(this, "btn_buy", kW / 2, 26, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnClickBuyBtn(); });
}

void SpendScoreItemRender::CreateSelectEffect() { Frame(*this, kW, kH, select_effect); }

void SpendScoreItemRender::OnFlush() {
  const SpendScoreRow* r = GetDataAs<SpendScoreRow>();
  if (!r) return;
  SetName("spend_score_cell_" + std::to_string(r->idx));
  if (auto* cell = Child<BaseCell>(*this, "item_cell")) {
    // Rows are refilled with new data, so a row without awards has to clear the cell or it would
    // keep the previous item.
    if (r->awards_t.empty()) {
      cell->ClearData();
    } else {
      cell->SetData(r->awards_t.front());
    }
  }
  if (r->awards_t.empty() || !ItemName(*this, "txt_name", r->awards_t.front().item_id)) return;
  SetText(*this, "txt_cost", std::to_string(r->cost));
  // A count of zero or below gives an empty label rather than a text that says zero.
  SetText(*this, "txt_stock", r->rest_cnt > 0 ? Stock(r->rest_cnt) : "");
}

void SpendScoreItemRender::OnClickBuyBtn() {
  const SpendScoreRow* r = GetDataAs<SpendScoreRow>();
  if (!r) return;
  // The quick-buy offer describes only the first award. With no awards a default item stands in,
  // so front() is never called on an empty list.
  const ItemDataWrapper first = r->awards_t.empty() ? ItemDataWrapper{} : r->awards_t.front();
  OpenQuickBuy(ViewName::QuickBuyAcientShop,
               ActivityQuickBuyView::Offer(ID::SPEND_SCORE, r->idx, r->rest_cnt, r->cost, first.item_id, first.num));
}

// ---- Discount limit-buy ----

void DiscountLimitItemRender::CreateChild() {
  RowBg(*this, kW, kH);
  Image(this, "img_gift", "", 60, kH / 2, 1);
  list_ = Strip(this, 120, 10, 250, 4, MakeRenderFactory<OperateGiveGiftAwarRender>());
  Label(this, "txt_name", 20, 120, kH - 18, {0, 0.5});
  Label(this, "txt_now_price", 20, kW - 150, kH - 30);
  Label(this, "txt_old_price", 18, kW - 150, kH - 56);
  Label(this, "txt_stock", 18, kW - 150, 20);
  Btn(this, "btn_buy", kW - 60, kH / 2, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnClickBuyBtn(); });
}

void DiscountLimitItemRender::OnFlush() {
  const DiscountLimitRow* r = GetDataAs<DiscountLimitRow>();
  if (!r) return;
  // Counts only the flushes that had row data, since the null check above returns first.
  ++flushes;
  SetName("discount_good_" + std::to_string(r->idx));
  if (auto* img = Child<engine::ImageView>(*this, "img_gift"))
    img->LoadTexture(ResPath::GetOperateActsRes("gift_icon" + std::to_string(r->icon)));
  if (list_) list_->SetDataList(r->awards_t);
  SetText(*this, "txt_name", r->name);
  SetText(*this, "txt_now_price", std::to_string(r->now_price));
  OldPrice(*this, "txt_old_price", std::to_string(r->old_price));
  SetText(*this, "txt_stock", r->rest_cnt > 0 ? Stock(r->rest_cnt) : "");
  // The button is enabled only with stock left, the same condition that OnClickBuyBtn tests again
  // before it opens the view.
  EnableNode(*this, "btn_buy", r->rest_cnt > 0);
  ShowNode(*this, "img_sold_out", r->rest_cnt <= 0);
}

void DiscountLimitItemRender::OnClickBuyBtn() {
  const DiscountLimitRow* r = GetDataAs<DiscountLimitRow>();
  // Checked against the row's current data, so a click does nothing once the stock has reached
  // zero, whatever the button looks like.
  if (!r || r->rest_cnt <= 0) return;
  const ItemDataWrapper first = r->awards_t.empty() ? ItemDataWrapper{} : r->awards_t.front();
  OpenQuickBuy(ViewName::QuickBuyTwo, ActivityQuickBuyView::Offer(ID::DISCOUNT_LIMIT_BUY, r->idx, r->rest_cnt,
                                                                  r->now_price, first.item_id, first.num));
}

// ---- Discount treasure ----

void OperActDiscountTreasureRender::CreateChild() {
  RowBg(*this, kW, kH);
  cells_ = Cells(this, 5, 20, 12, 85);
  Label(this, "txt_cond", 20, 20, kH - 18, {0, 0.5});
  Label(this, "txt_name", 18, kW - 80, kH - 20);
  Btn(this, "btn_buy", kW - 80, kH / 2 - 10, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { GetReward(); });
}

void OperActDiscountTreasureRender::OnFlush() {
  const DiscountTreasureRow* r = GetDataAs<DiscountTreasureRow>();
  if (!r) return;
  ShowItems(cells_, r->awards);
  SetText(*this, "txt_cond",
          FormatText(Language::Text("OperateActivity", "DiscountTreasureDesc"), r->desc, r->need_money, r->rest_cnt));
  SetText(*this, "txt_name", r->desc);
}

void OperActDiscountTreasureRender::GetReward() {
  // Claims by the row's idx alone; the money and stock shown in the condition text are not tested
  // here.
  if (const DiscountTreasureRow* r = GetDataAs<DiscountTreasureRow>()) Claim(ID::DISCOUNT_TREASURE, r->idx);
}

// ---- Secret shop ----

bool OperSecretRender::SoldOut(const SecretShopRow& row) {
  // Reached at equality: with a limit of 3, buy_num 2 can still buy and 3 is sold out. A row
  // without cfg_data counts as not sold out, so callers must test for that separately.
  return row.cfg_data && row.buy_num >= row.cfg_data->Limit();
}

void OperSecretRender::CreateChild() {
  RowBg(*this, kW, kH);
  cell_ = OneCell(this, 20, kH - 100, 1);
  Label(this, "txt_name", 20, 170, kH - 30);
  Label(this, "txt_price", 18, 170, kH - 60);
  Label(this, "txt_disc_price", 20, 170, kH - 86);
  // Both price icons start hidden because they have no texture yet; PriceIcon shows them once it
  // has a name to load.
  Image(this, "img_price_icon", "", 130, kH - 60, 2)->SetVisible(false);
  Image(this, "img_disc_price_icon", "", 130, kH - 86, 2)->SetVisible(false);
  Label(this, "txt_stock", 18, 70, 60);
  Image(this, "img_sold_out", ResPath::GetCommon("stamp_sold_out"), kW / 2, kH / 2, 8)->SetVisible(false);
  Btn(this, "btn_buy", kW / 2, 26, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { BuyShopItem(); });
}

void OperSecretRender::OnFlush() {
  const SecretShopRow* r = GetDataAs<SecretShopRow>();
  if (!r || !r->cfg_data) return;
  const SecretShopGood& g = *r->cfg_data;
  // The shop config holds plain item fields, so a wrapper is put together for the cell, with the
  // item config looked up by id.
  ItemDataWrapper w;
  w.item_id = g.id;
  w.num = g.count;
  w.is_bind = g.bind;
  w.stdItem = ItemData::Config(g.id);
  cell_->SetData(w);
  if (!ItemName(*this, "txt_name", g.id)) return;
  OldPrice(*this, "txt_price", RoleData::ToStringByNumber(g.price));
  PriceIcon(*this, "img_price_icon", g.priceType, false);
  SetText(*this, "txt_disc_price", RoleData::ToStringByNumber(g.discprice));
  PriceIcon(*this, "img_disc_price_icon", g.discpriceType, false);
  SetText(*this, "txt_stock", Stock(CountDiff(g.Limit(), r->buy_num)));
  // One result drives both the button and the stamp, so the two cannot disagree after a flush.
  const bool sold = SoldOut(*r);
  EnableNode(*this, "btn_buy", !sold);
  ShowNode(*this, "img_sold_out", sold);
}

void OperSecretRender::BuyShopItem() {
  const SecretShopRow* r = GetDataAs<SecretShopRow>();
  OperateActivityData* m = Data();
  if (!r || !r->cfg_data || !m) return;
  // Tested again at the click, and the player gets a message here instead of a silent return.
  if (SoldOut(*r)) {
    SysMsgCtrl::Float(Language::Text("CombineServerActivity", "Had_Buy"));
    return;
  }
  const SecretShopGood g = *r->cfg_data;
  const int index = r->index;
  ItemConfigPtr cfg = ItemData::Config(g.id);
  char colour[8];
  // The mask drops anything above the low 24 bits, so the result is exactly six hex digits and
  // fits the buffer with its terminator. For example, 0xff00ff00 becomes "00ff00". An item without
  // a config is written in white, "ffffff".
  std::snprintf(colour, sizeof colour, "%06x", cfg ? static_cast<unsigned>(cfg->color) & 0xffffffu : 0xffffffu);
  const std::string text =
      FormatText(Language::Text("CombineServerActivity", "ShenMi_Shop"), ShopData::GetMoneyTypeName(g.discpriceType),
                 g.discprice, std::string(colour), cfg ? cfg->name : std::string(), g.count);
  Alert* alert = m->GetAlertWnd();
  if (!alert) return;
  alert->SetShowCheckBox(true);
  // The callback captures only a copy of the index, so it depends neither on this row nor on its
  // data, both of which may have changed by the time the player answers.
  alert->AskUnlessTicked(text, [index] { Claim(ID::SECRET_SHOP, index, 1); });
}

// ---- Boss treasure ----

bool OperBossTreasureRender::CanBuy(const BossTreasureRow& row) {
  // The limit must be above zero, so a row whose limit reads as zero cannot be bought at all. With
  // a limit of 5, a buy_num of 4 passes and 5 does not.
  const std::int64_t limit = operact::Int(&row.cfg_data, "buyNumLimit");
  return limit > 0 && row.buy_num < limit;
}

void OperBossTreasureRender::CreateChild() {
  RowBg(*this, kW, kH);
  cell_ = OneCell(this, 20, kH - 100, 0.8);
  Label(this, "txt_name", 20, 170, kH - 30);
  Label(this, "txt_price", 20, 170, kH - 70);
  Image(this, "img_price_icon", "", 130, kH - 70, 2)->SetVisible(false);
  Btn(this, "btn_buy", kW / 2, 26, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { BuyShopItem(); });
}

void OperBossTreasureRender::OnFlush() {
  const BossTreasureRow* r = GetDataAs<BossTreasureRow>();
  if (!r) return;
  const nlohmann::json& c = r->cfg_data;
  const int id = static_cast<int>(operact::Int(&c, "id"));
  ItemDataWrapper w;
  w.item_id = id;
  // The config is JSON, and a missing count falls back to 1, the same default that the
  // confirmation text uses.
  w.num = static_cast<int>(operact::Int(&c, "count", 1));
  w.is_bind = static_cast<int>(operact::Int(&c, "bind"));
  w.stdItem = ItemData::Config(id);
  cell_->SetData(w);
  if (!ItemName(*this, "txt_name", id)) return;
  // The price comes from the "consume" list while its icon comes from "discpriceType". BuyShopItem
  // reads the same two places, so the row and the confirmation show the same price.
  const std::int64_t cost = operact::Int(operact::At(operact::List(&c, "consume"), 1), "count");
  SetText(*this, "txt_price", RoleData::ToStringByNumber(cost));
  // Passing true lets type -1 show the boss fragment icon, which the secret shop leaves hidden.
  PriceIcon(*this, "img_price_icon", static_cast<int>(operact::Int(&c, "discpriceType")), true);
  const std::int64_t limit = operact::Int(&c, "buyNumLimit");
  auto* b = Child<engine::Button>(*this, "btn_buy");
  if (!b) return;
  const bool reached = limit > 0 && r->buy_num >= limit;
  b->SetBright(!reached);
  // Touch follows CanBuy, the check that BuyShopItem repeats. With a limit of 5 and buy_num 5 the
  // button is dimmed and takes no touch; at 4 it is bright and live.
  b->SetTouchEnabled(CanBuy(*r));
}

void OperBossTreasureRender::BuyShopItem() {
  const BossTreasureRow* r = GetDataAs<BossTreasureRow>();
  OperateActivityData* m = Data();
  if (!r || !m || !CanBuy(*r)) return;
  const nlohmann::json& c = r->cfg_data;
  const int id = static_cast<int>(operact::Int(&c, "id"));
  const int index = r->index;
  ItemConfigPtr cfg = ItemData::Config(id);
  char colour[8];
  std::snprintf(colour, sizeof colour, "%06x", cfg ? static_cast<unsigned>(cfg->color) & 0xffffffu : 0xffffffu);
  const std::string text =
      FormatText(Language::Text("OperateActivity", "BossTreasureTip"),
                 ShopData::GetMoneyTypeName(static_cast<int>(operact::Int(&c, "discpriceType"))),
                 operact::Int(operact::At(operact::List(&c, "consume"), 1), "count"), std::string(colour),
                 cfg ? cfg->name : std::string(), operact::Int(&c, "count", 1));
  Alert* alert = m->GetAlertWnd();
  if (!alert) return;
  alert->SetShowCheckBox(true);
  // As in the secret shop, the index is copied into the callback, so a refilled row cannot change
  // which item is claimed.
  alert->AskUnlessTicked(text, [index] { Claim(ID::BOSS_TREASURE, index, 1); });
}

// ---- Score exchange ----

void SpendScoreExchaPaybackItemRender::CreateChild() {
  RowBg(*this, kW, kH);
  Label(this, "txt_name", 20, kW / 2, kH - 20);
  Label(this, "txt_cost", 18, 70, 50);
  Label(this, "txt_stock", 18, 70, 24);
  Btn(this, "btn_buy", kW - 70, 40, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnClickBuyBtn(); });
}

void SpendScoreExchaPaybackItemRender::CreateSelectEffect() { Frame(*this, kW, kH, select_effect); }

void SpendScoreExchaPaybackItemRender::OnFlush() {
  const SpendscoreExchRow* r = GetDataAs<SpendscoreExchRow>();
  if (!r) return;
  SetText(*this, "txt_name", r->titleTxt);
  SetText(*this, "txt_cost", std::to_string(r->needScore));
  // An unset restNum is treated as zero, both in the label and for the button, so a row with
  // unknown stock cannot be bought.
  SetText(*this, "txt_stock", Stock(r->restNum.value_or(0)));
  EnableNode(*this, "btn_buy", r->restNum.value_or(0) > 0);
}

void SpendScoreExchaPaybackItemRender::OnClickBuyBtn() {
  const SpendscoreExchRow* r = GetDataAs<SpendscoreExchRow>();
  OperateActivityData* m = Data();
  if (!r || !m) return;
  Alert* alert = m->GetAlertWndTwo();
  if (!alert) return;
  // Copied out of the row because the alert runs its callback later, when the row may hold another
  // award.
  const int award = r->awardId;
  // Text and callback are both set before Open, so the alert never appears with those of an
  // earlier question.
  alert->SetLableString(
      FormatText(Entry("OperateActivity", "SpendscoreExchangePaybackTxts", 2), r->needScore, r->titleTxt));
  alert->SetOkFunc([award] { Claim(ID::SPENDSCORE_EXCHANGE_PAYBACK, award, 1); });
  alert->Open();
}

void SpendscoreExchCheckRender::CreateChild() {
  SetContentSize({kW, kH});
  Label(this, "txt_name", 20, 10, kH / 2, {0, 0.5});
  Label(this, "txt_num", 20, kW - 10, kH / 2, {1, 0.5});
}

void SpendscoreExchCheckRender::OnFlush() {
  const SpendscoreExchLine* l = GetDataAs<SpendscoreExchLine>();
  if (!l) return;
  SetText(*this, "txt_name", l->titleTxt);
  SetText(*this, "txt_num", std::to_string(l->restNum));
}

// ---- Happy shopping ----

void HappyShoppingItemRender::CreateChild() {
  RowBg(*this, kW, kH);
  cell_ = OneCell(this, kW / 2 - 32, kH - 90, 0.8);
  Label(this, "txt_name", 20, kW / 2, 80);
  Label(this, "txt_cost", 18, kW / 2, 56);
  Image(this, "img_remind", ResPath::GetMainui("remind_flag"), kW - 14, kH - 14, 6)->SetVisible(false);
  Btn(this, "btn_buy", kW / 2, 24, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { OnClickBuyBtn(); });
}

void HappyShoppingItemRender::OnFlush() {
  const HappyShopGood* g = GetDataAs<HappyShopGood>();
  if (!g) return;
  ItemDataWrapper w = ItemData::AwardToItem(g->award);
  // The config decides whether the award can be shown at all. Without one the cell is emptied and
  // the rest of the row is not filled.
  if (!w.stdItem) {
    cell_->ClearData();
    return;
  }
  cell_->SetData(w);
  ItemName(*this, "txt_name", w.item_id);
  SetText(*this, "txt_cost", std::to_string(g->costNum));
  SetRemindVis();
}

void HappyShoppingItemRender::SetRemindVis() {
  const OperateActivityData* m = Data();
  // The count is asked of the model without an item, so the mark reflects the whole activity
  // rather than this good. No model means no mark. Only the mark is touched, so this can run
  // without refilling the row.
  ShowNode(*this, "img_remind", m && m->Kind<OpHappyShopCartKind>().GetHappyShopCanInputCnt() > 0);
}

void HappyShoppingItemRender::OnClickBuyBtn() {
  // The last argument tells the two cart requests apart: 1 is sent here, and 2 by the cancel
  // button of a cart row.
  if (const HappyShopGood* g = GetDataAs<HappyShopGood>()) Claim(ID::HAPPY_SHOPPING_CART, g->itemIdx, 1);
}

void OperateActMyShopCartRender::CreateChild() {
  RowBg(*this, kW, kH);
  cell_ = OneCell(this, 16, 10, 1);
  Label(this, "txt_name", 20, 120, kH - 30, {0, 0.5});
  Label(this, "txt_cost", 18, 120, 30, {0, 0.5});
  Btn(this, "btn_cancel", kW - 70, kH / 2, "×");
  XUI::AddClickEventListener(GetChildByName("btn_cancel"), [this](engine::Node*) { OnClickCancel(); });
}

void OperateActMyShopCartRender::OnFlush() {
  // A cart row carries only an item index. Name, icon and cost are looked up in the model on each
  // flush, so an index that the model does not know leaves the row as it was.
  const int* idx = GetDataAs<int>();
  const OperateActivityData* m = Data();
  if (!idx || !m) return;
  const std::optional<HappyShopGood> g = m->Kind<OpHappyShopCartKind>().GetHappyShopOneItemCfgByIdx(*idx);
  if (!g) return;
  ItemDataWrapper w = ItemData::AwardToItem(g->award);
  if (!w.stdItem) return;
  cell_->SetData(w);
  ItemName(*this, "txt_name", w.item_id);
  SetText(*this, "txt_cost", std::to_string(g->costNum));
}

void OperateActMyShopCartRender::OnClickCancel() {
  if (const int* idx = GetDataAs<int>()) Claim(ID::HAPPY_SHOPPING_CART, *idx, 2);
}

// ---- Pretty gift bag ----

void OperatePrettyGiftBagRender::CreateChild() {
  RowBg(*this, kW, kH);
  Image(this, "img_title", "", 90, kH - 24, 2);
  list_ = Strip(this, 20, 10, 320, 2, MakeRenderFactory<GridCell>());
  Label(this, "txt_price", 20, kW - 170, kH - 40);
  Label(this, "txt_old_price", 18, kW - 170, kH - 66);
  Image(this, "img_sold_out", ResPath::GetCommon("stamp_sold_out"), kW - 80, kH / 2, 8)->SetVisible(false);
  Btn(this, "btn_buy", kW - 80, kH / 2, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_buy"), [this](engine::Node*) { GetReward(); });
}

void OperatePrettyGiftBagRender::OnFlush() {
  const PrettyGiftBag* bag = GetDataAs<PrettyGiftBag>();
  const OperateActivityData* m = Data();
  if (!bag) return;
  SetName("pretty_bag_" + std::to_string(bag->idx));
  if (auto* img = Child<engine::ImageView>(*this, "img_title"))
    img->LoadTexture(ResPath::GetOperateActsRes("pretty_gift_name" + std::to_string(bag->idx)));
  // Null covers both a missing model and a bag with nothing on offer now. It then sets the "No"
  // texts, the disabled button and the sold-out stamp together.
  const PrettyGiftGoods* now = m ? m->Kind<OpPrettyGiftBagKind>().GetPrettyGiftNowInfo(bag->idx) : nullptr;
  const std::string no = Language::Text("Common", "No");
  SetText(*this, "txt_price", now ? std::to_string(now->needGoldNum) : no);
  OldPrice(*this, "txt_old_price", now ? std::to_string(now->needGoldNum2) : no);
  EnableNode(*this, "btn_buy", now != nullptr);
  ShowNode(*this, "img_sold_out", now == nullptr);
  // With nothing on offer the row still shows the awards of the bag's last goods. A bag that has
  // no goods gets an empty list, which also removes what the strip showed before.
  const PrettyGiftGoods* shown = now ? now : bag->goods.empty() ? nullptr : &bag->goods.back();
  if (list_) list_->SetDataList(shown ? shown->showAwards : std::vector<ItemDataWrapper>{});
}

void OperatePrettyGiftBagRender::GetReward() {
  const PrettyGiftBag* bag = GetDataAs<PrettyGiftBag>();
  const OperateActivityData* m = Data();
  if (!bag || !m) return;
  // The current goods are looked up again at the click, so the claim names what is on offer then.
  // The goods index goes first and the bag index second.
  if (const PrettyGiftGoods* now = m->Kind<OpPrettyGiftBagKind>().GetPrettyGiftNowInfo(bag->idx))
    Claim(ID::PRETTY_GIFT_BAG, now->idx, bag->idx);
}

// ---- Discount payback bag ----

void OperDiscountPaybackGiftBagItem::CreateChild() {
  RowBg(*this, kW, kH);
  Label(this, "txt_title", 22, 20, kH - 20, {0, 0.5})->SetTextColor(Rgb(COLOR3B::YELLOW));
  list_ = Strip(this, 20, 10, 320, 2, MakeRenderFactory<GridCell>());
  // Price and button share one panel, so OnFlush can swap both for the bought stamp by hiding a
  // single node.
  auto panel = engine::MakeRef<engine::Layout>();
  panel->SetName("layout_price");
  panel->SetContentSize({160, kH});
  panel->SetPosition({kW - 170, 0});
  AddChild(panel, 3);
  Label(panel.get(), "txt_price", 20, 80, kH - 40)->SetTextColor(Rgb(COLOR3B::GREEN));
  Btn(panel.get(), "btn_buy", 80, 40, Language::Text("OperateActivity", "Claim"));
  // The button is a child of the panel, so it is looked up there and not on the row.
  XUI::AddClickEventListener(panel->GetChildByName("btn_buy"), [this](engine::Node*) { GetReward(); });
  Image(this, "img_bought", ResPath::GetCommon("stamp_47"), kW - 90, kH / 2, 8)->SetVisible(false);
}

void OperDiscountPaybackGiftBagItem::OnFlush() {
  const DiscountPaybackBag* b = GetDataAs<DiscountPaybackBag>();
  const OperateActivityData* m = Data();
  if (!b) return;
  // Bought is judged by position: if the model returns 2, rows with index 1 and 2 show the stamp
  // and row 3 still shows its price. Without a model nothing counts as bought.
  const bool bought = m && index <= m->Kind<OpDiscountPaybackGiftBagKind>().GetDiscountPaybackGiftBagData();
  ShowNode(*this, "img_bought", bought);
  ShowNode(*this, "layout_price", !bought);
  if (engine::Node* panel = GetChildByName("layout_price"))
    SetText(*panel, "txt_price", FormatText(Entry("OperateActivity", "DiscountPaybackGiftBagTxts", 3), b->needGoldNum));
  // When the numeral list has no entry for this index, plain digits are used, so index 12 would
  // read "12".
  const std::string numeral = Language::Get("Common", "ChnNumTxt", index).value_or(std::to_string(index));
  SetText(*this, "txt_title",
          FormatText(Entry("OperateActivity", "DiscountPaybackGiftBagTxts", 1), numeral, b->backGoldNum));
  if (list_) list_->SetDataList(b->award);
}

void OperDiscountPaybackGiftBagItem::GetReward() {
  // The data is tested only for being present; the claim itself goes by the row's index, the same
  // value that OnFlush compares.
  if (GetDataAs<DiscountPaybackBag>()) Claim(ID::DISCOUNT_PAYBACK_GIFT_BAG, index);
}

// ---- Award conversion ----

void OperateActConvertAwarItem::CreateChild() {
  RowBg(*this, kW, kH);
  // This strip gets its own name because the award strip on the same row uses the default one.
  given_ = Strip(this, 20, 20, 200, 1, MakeRenderFactory<GridCell>(), "given_list");
  awards_ = Strip(this, 290, 20, 150, 1, MakeRenderFactory<GridCell>());
  auto money = engine::MakeRef<engine::Layout>();
  money->SetName("layout_money");
  money->SetContentSize({80, 80});
  money->SetPosition({20, 20});
  AddChild(money, 4);
  auto icon = Image(money.get(), "img_money", "", 20, 40, 1);
  icon->SetScale(0.7);
  Label(money.get(), "txt_money", 18, 56, 40);
  Label(this, "txt_stock", 18, kW - 80, kH - 20);
  Btn(this, "btn_convert", kW - 80, kH / 2 - 10, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_convert"), [this](engine::Node*) { OnConvertClick(); });
}

void OperateActConvertAwarItem::OnFlush() {
  const ConvertAwardRow* r = GetDataAs<ConvertAwardRow>();
  if (!r) return;
  std::vector<ItemDataWrapper> given;
  for (const GiveGiftItem& g : r->convert_item) {
    ItemDataWrapper w;
    w.item_id = g.item_id;
    w.num = g.num;
    w.is_bind = g.is_bind;
    w.stdItem = ItemData::Config(g.item_id);
    given.push_back(w);
  }
  if (given_) {
    given_->SetDataList(given);
    // The scale is applied after SetDataList on every flush, so it reaches the cells that hold the
    // new data.
    for (BaseRender* c : given_->GetAllItems()) c->SetScale(0.8);
  }
  if (awards_) awards_->SetDataList(r->awards_t);
  ShowNode(*this, "layout_money", !r->convert_money.empty());
  // Only the first money entry is shown. The emptiness test is repeated here because front() needs
  // at least one element.
  if (engine::Node* money = GetChildByName("layout_money"); money && !r->convert_money.empty()) {
    const ConvertAwardRow::Money& c = r->convert_money.front();
    if (auto* img = Child<engine::ImageView>(*money, "img_money")) img->LoadTexture(ItemIconPath(c.icon_id));
    SetText(*money, "txt_money", std::to_string(c.count));
    const double n = static_cast<double>(given.size());
    // Moves the money panel to the right of the given items: 80 per item, 1 for each gap, capped
    // at the strip's width of 200, plus 10. Two items give 161 + 10 = 171, so x is 191. Three
    // would give 242, which is capped to 200, so x is 230. With no items x is 30.
    const double shift = std::min(200.0, 80 * n + std::max(0.0, n - 1)) + 10;
    money->SetPosition({20 + shift, 20});
  }
  SetText(*this, "txt_stock", r->rest_cnt > 0 ? Stock(r->rest_cnt) : "");
  // Whether the exchange is possible comes ready-made in the row; the stock label above does not
  // affect the button.
  EnableNode(*this, "btn_convert", r->can_convert);
}

void OperateActConvertAwarItem::OnConvertClick() {
  if (const ConvertAwardRow* r = GetDataAs<ConvertAwardRow>()) Claim(ID::CONVERT_AWARD, r->idx);
}
