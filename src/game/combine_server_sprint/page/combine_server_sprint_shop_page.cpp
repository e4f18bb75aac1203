/*
 * Draws the sprint's discount shop as a three-column grid and sells its goods through a small
 * count dialog. The page joins the activity record's shopList with the configured goods of the day
 * by position, and the cells draw the joined rows. A click on a cell's buy button hands that row
 * as JSON to the quick-buy view, which sends the buy request. The page redraws when it is given
 * data and on the two activity events, so it must be unbound from those before it goes away.
 */
#include "game/combine_server_sprint/page/combine_server_sprint_shop_page.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/combine_server_sprint/combine_server_sprint_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = OPERATE_ACTIVITY_ID;

using node_util::SetText;
using node_util::Show;
// Pads with leading zeros to six hex digits, so 0xff00 becomes "00ff00". A value above 0xffffff
// prints more digits, and the first six are kept.
std::string ColourText(std::uint32_t color) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06x", color);
  return std::string(buf).substr(0, 6);
}
}  // namespace

// ---- the goods cell ----

std::optional<int> CombineServerSprintPage3Cell::Discount(int need, int pre) {
  // An old price of 0 or less would be a bad divisor, so it yields no number and OnFlush hides the
  // badge.
  if (pre <= 0) return std::nullopt;
  // The product is taken in 64 bits because need x 10 can overflow an int.
  const std::int64_t n = std::max<std::int64_t>(0, need) * 10;
  // Adding pre - 1 before the division rounds up: 45 against 60 gives (450 + 59) / 60 = 8. The
  // clamp then turns a free item's 0 into 1, and holds 120 against 100, which gives 12, at 10.
  const std::int64_t ceil = (n + pre - 1) / pre;
  return static_cast<int>(std::clamp<std::int64_t>(ceil, 1, 10));
}

// Sets up the nodes that last as long as the cell; OnFlush only refills them. The item cell exists
// only if the layout has its placeholder, which is why OnFlush tests item_ before each use.
void CombineServerSprintPage3Cell::CreateChild() {
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_item_cell")) {
    item_ = engine::MakeRef<BaseCell>();
    item_->Build();
    item_->SetName("sprint_shop_item");
    item_->SetPosition(ph->GetPosition().x, ph->GetPosition().y);
    // The placeholder's position is relative to its own parent, so the item cell joins that same
    // parent. The two reorderings below ask for the same parent too, since local z orders rank
    // only siblings.
    engine::Node* parent = ph->GetParent() ? ph->GetParent() : this;
    parent->AddChild(item_, 50);
    // Above the cell's nodes, below the discount badge and the sold-out layer.
    if (engine::Node* badge = FindNode("img_discount"); badge && badge->GetParent() == parent)
      badge->SetLocalZOrder(60);
    if (engine::Node* sold = FindNode("layout_sell_out"); sold && sold->GetParent() == parent)
      sold->SetLocalZOrder(100);
  }
  XUI::AddClickEventListener(FindNode("buyBtn"), [this](engine::Node*) { OnClickBuyBtn(); });
}

// A cell may be given another row later, so the normal path sets visibility and button state
// again, undoing what an earlier empty or sold-out row left.
void CombineServerSprintPage3Cell::OnFlush() {
  const SprintShopRow* row = GetDataAs<SprintShopRow>();
  if (!row) return;
  SetName("sprint_shop_" + std::to_string(row->position));
  if (!row->cfg) {
    // No goods at this position of the day's list: an empty cell.
    for (const char* n : {"lbl_item_name", "lbl_item_cost", "lbl_item_cost_2", "lbl_rest_buy"})
      SetText(FindNode(n), "");
    Show(FindNode("img_discount"), false);
    if (item_) item_->SetVisible(false);
    XUI::SetButtonEnabled(FindNode("buyBtn"), false);
    return;
  }
  const SprintShopGoods& g = *row->cfg;
  const ItemConfigPtr cfg = ItemData::Config(g.award.id.value_or(0));
  if (!cfg) return;  // left as last drawn
  if (item_) {
    item_->SetVisible(true);
    // Works on a copy, so the row's own award stays as configured. The type is cleared to 0 and a
    // bind of any non-zero value becomes 1 before the conversion to an item.
    AwardRecord a = g.award;
    a.type = 0;
    a.bind = g.award.bind.value_or(0) != 0 ? 1 : 0;
    item_->SetData(ItemData::AwardToItem(a));
  }
  if (auto* name = FindNode<engine::Text>("lbl_item_name")) {
    name->SetString(std::string(cfg->name));
    const COLOR3B c = Str2C3b(ColourText(cfg->color));
    name->SetTextColor({c.r, c.g, c.b});
  }
  engine::Node* old_price = FindNode("lbl_item_cost");
  XUI::SetStrikethrough(old_price, std::to_string(g.preNeedGoldNum), {243, 0, 0});
  if (auto* t = dynamic_cast<engine::Text*>(old_price)) t->SetTextColor({255, 255, 255});
  if (auto* t = FindNode<engine::Text>("lbl_item_cost_2")) {
    t->SetString(std::to_string(g.needGoldNum));
    t->SetTextColor({255, 255, 255});
    t->SetVisible(true);
  }
  Show(FindNode("img_cost_2"), true);
  const std::optional<int> discount = Discount(g.needGoldNum, g.preNeedGoldNum);
  if (auto* badge = FindNode<engine::ImageView>("img_discount")) {
    badge->SetVisible(discount.has_value());
    // The number picks the picture: a discount of 8 loads "secret_discount_8".
    if (discount) badge->LoadTexture(ResPath::GetSecretShop("secret_discount_" + std::to_string(*discount)));
  }
  // A negative count is treated as 0, so the label, the sold-out layer and the button agree.
  const int left = std::max(0, row->leftNum);
  SetText(FindNode("lbl_rest_buy"), FormatText(Language::Text("Common", "RestCount"), left));
  Show(FindNode("layout_sell_out"), left <= 0);
  XUI::SetButtonEnabled(FindNode("buyBtn"), left > 0);
}

// The view is opened first and then flushed with the row. QuickBuyCombineSprint::OnFlush reads id,
// needGoldNum, leftNum and position back by these names, so a renamed key has to change in both
// places.
void CombineServerSprintPage3Cell::OnClickBuyBtn() {
  const SprintShopRow* row = GetDataAs<SprintShopRow>();
  if (!row || !row->cfg || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::QuickBuyCombineSprint);
  ViewManager::Instance->FlushView(ViewName::QuickBuyCombineSprint, 0, "param",
                                   nlohmann::json::array({nlohmann::json{{"id", row->cfg->award.id.value_or(0)},
                                                                         {"count", row->cfg->award.count.value_or(1)},
                                                                         {"needGoldNum", row->cfg->needGoldNum},
                                                                         {"index", row->index},
                                                                         {"leftNum", row->leftNum},
                                                                         {"position", row->position}}}));
}

// ---- the page ----

CombineServerSprintPage3::~CombineServerSprintPage3() { DeleteMe(); }

// Returns exactly one row for each shopList entry, in the same order. With six entries and four
// goods for the day, rows 5 and 6 keep their index and leftNum but have no cfg, and their cells
// are drawn empty.
std::vector<SprintShopRow> CombineServerSprintPage3::Rows(const nlohmann::json* item_list, int cur_day,
                                                          const std::vector<std::pair<int, int>>& shop_list) {
  const nlohmann::json* day = nullptr;
  if (item_list && item_list->is_array() && !item_list->empty()) {
    // A day without an entry of its own falls back to the last one: with three days configured,
    // day 5 shows the goods of day 3.
    day = At1(*item_list, cur_day);
    if (!day) day = &item_list->back();
  }
  std::vector<SprintShopRow> rows;
  rows.reserve(shop_list.size());
  bool short_list = false;
  for (std::size_t i = 0; i < shop_list.size(); ++i) {
    SprintShopRow row;
    row.index = shop_list[i].first;
    row.leftNum = shop_list[i].second;
    row.position = static_cast<int>(i) + 1;
    const nlohmann::json* goods = day && day->is_array() ? At1(*day, row.position) : nullptr;
    if (goods && goods->is_object()) {
      SprintShopGoods g;
      if (const nlohmann::json* award = FindMember(*goods, "award")) {
        // Only the first award record is sold. If none can be read, the award keeps its defaults
        // and the cell looks up item id 0.
        const std::vector<AwardRecord> list = ReadAwardRecords(*award, "sprint shop goods");
        if (!list.empty()) g.award = list.front();
      }
      g.needGoldNum = FieldInt<int>(*goods, "needGoldNum").value_or(0);
      g.preNeedGoldNum = FieldInt<int>(*goods, "preNeedGoldNum").value_or(0);
      row.cfg = g;
    } else {
      short_list = true;
    }
    rows.push_back(std::move(row));
  }
  if (short_list && engine::logging::FirstTime("sprint shop past the day list"))
    Log("CombineServerSprintPage3: shopList is longer than the day's goods; those cells stay empty");
  return rows;
}

// May run again for the same page: the grid is built only while list_ is empty, and the events are
// bound afresh. If the parent node or the placeholder is absent there is no grid, and UpdatePane
// returns without drawing.
void CombineServerSprintPage3::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!view) return;
  if (!list_) {
    engine::Node* parent = view->GetNode("layout_items_list");
    const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_item_info_panel");
    if (parent && ph) {
      const engine::Size s = parent->GetContentSize();
      list_ = std::make_unique<GridScroll>();
      list_->Create(parent, 0, 0, s.width, s.height, 3, s.width / 3, ph->h + 5,
                    LayoutRowFactory<CombineServerSprintPage3Cell>(ph->template_node));
      list_->SetSelectCallBack([](BaseRender*, int) {});
    }
  }
  // Drops earlier bindings first; otherwise a second call would overwrite their handles and leave
  // them bound to this page for good.
  RemoveEvent();
  init_evt_ =
      GlobalEventSystem::Bind(OperateActivityEventType::OperateActivity_InItdata, [this](int) { UpdatePane(); });
  update_evt_ =
      GlobalEventSystem::Bind(OperateActivityEventType::OperateActivity_Updata, [this](int) { UpdatePane(); });
}

// Asks for new data but draws at once from the record already held. Data that arrives later is
// drawn through the bound events.
void CombineServerSprintPage3::SetPaneData(const SprintBtnRecord&) {
  if (OperateActivityCtrl::Instance) OperateActivityCtrl::Instance->ReqOperateActData(1, ID::COMBINE_SHOP_SPRINT);
  UpdatePane();
}

void CombineServerSprintPage3::UpdatePane() {
  const auto record = OperateActivityData::Instance
                          ? OperateActivityData::Instance->GetOperateActData(ID::COMBINE_SHOP_SPRINT)
                          : nullptr;
  if (!record || !list_) return;
  const TablePtr cfg = CombineServerSprintData::SprintConfig(ID::COMBINE_SHOP_SPRINT);
  std::vector<std::pair<int, int>> shop;
  shop.reserve(record->shopList.size());
  for (const auto& e : record->shopList) shop.emplace_back(e.index, e.leftNum);
  // Without a sprint config Rows gets no goods list, so the grid still has a cell for each entry,
  // but all are empty.
  list_->SetDataList(Rows(cfg ? FindMember(*cfg, "itemList") : nullptr, record->cur_day, shop));
  // Each redraw returns to the top, including one caused by an event while the player is scrolled
  // down.
  list_->JumpToTop();
}

// A handle of 0 means not bound. Each handle is zeroed as it is passed on, so a repeated call does
// nothing.
void CombineServerSprintPage3::RemoveEvent() {
  if (init_evt_) GlobalEventSystem::UnBind(std::exchange(init_evt_, 0));
  if (update_evt_) GlobalEventSystem::UnBind(std::exchange(update_evt_, 0));
}

// Can be called more than once, and the destructor calls it again. The events go first because
// their handlers capture this page and use list_.
void CombineServerSprintPage3::DeleteMe() {
  RemoveEvent();
  list_.reset();
  view_ = nullptr;
}

// ---- the quick buy ----

QuickBuyCombineSprint::QuickBuyCombineSprint() : XuiBaseView(ViewName::QuickBuyCombineSprint) {
  is_modal = true;
  is_async_load = false;
  is_any_click_close = true;
  config_tab = {XuiConfigEntry{"quick_buy_combine_sprint_ui_cfg", 1, {0}}};
}

QuickBuyCombineSprint::~QuickBuyCombineSprint() = default;

void QuickBuyCombineSprint::LoadCallBack(int /*tab*/, int loaded_times) {
  // The buttons get their handlers on the first load only. Minus and plus pass an unchecked
  // number, as SetCount keeps it in range.
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("btn_qbcs_minus"), [this](engine::Node*) { SetCount(count_ - 1); });
  XUI::AddClickEventListener(GetNode("btn_qbcs_plus"), [this](engine::Node*) { SetCount(count_ + 1); });
  XUI::AddClickEventListener(GetNode("btn_qbcs_buy"), [this](engine::Node*) {
    // position_ is 0 until a row has been flushed in, and count_ is 0 when nothing is left;
    // neither sends a request. The view closes in both cases.
    if (OperateActivityCtrl::Instance && position_ > 0 && count_ >= 1)
      OperateActivityCtrl::Instance->ReqOperateActOpr(2, ID::COMBINE_SHOP_SPRINT, position_, count_);
    Close();
  });
}

void QuickBuyCombineSprint::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  const nlohmann::json* param = FindMember(param_t, "param");
  const nlohmann::json* row = FindMember(param, "1");
  // A flush without a row keeps the goods and the count as they were.
  if (!row) return;
  position_ = FieldInt<int>(*row, "position").value_or(0);
  left_ = FieldInt<int>(*row, "leftNum").value_or(0);
  price_ = FieldInt<int>(*row, "needGoldNum").value_or(0);
  if (auto* name = GetNode<engine::Text>("text_qbcs_name")) {
    const ItemConfigPtr cfg = ItemData::Config(FieldInt<int>(*row, "id").value_or(0));
    name->SetString(cfg ? std::string(cfg->name) : std::string());
  }
  // Comes last because SetCount reads left_ and price_. Each newly passed row starts again at one
  // copy.
  SetCount(1);
}

void QuickBuyCombineSprint::SetCount(int n) {
  // The zero case is split off because std::clamp needs its lower bound not above its upper one.
  // With 5 left, 6 becomes 5 and 0 becomes 1.
  count_ = MaxCount() == 0 ? 0 : std::clamp(n, 1, MaxCount());
  if (auto* t = GetNode<engine::Text>("text_qbcs_count")) t->SetString(std::to_string(count_));
  if (auto* t = GetNode<engine::Text>("text_qbcs_total"))
    t->SetString(std::to_string(static_cast<std::int64_t>(price_) * count_));
  XUI::SetButtonEnabled(GetNode("btn_qbcs_buy"), count_ >= 1);
}
