/*
 * Lists the items that open-server coins can buy and carries out an exchange through a small modal
 * window. UpdateData merely requests the data; the exchange event then runs OnDataChange, which
 * writes the totals and refills the grid from Rows. Rows puts each item's position into a copy of
 * its config, the cell's button hands that copy to QuickExchange2View, and both MaxNum and OnOk
 * rely on the position in it. The window stores no balance: it asks the shared data model again
 * each time the amount is set.
 */
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page5.h"

#include <algorithm>

#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_ladder_pages.h"
#include "runtime/format_text.h"

namespace {
using json = nlohmann::json;
using Data = OpenServiceAcitivityData;
// Sets how many awards a row can show: the sixth cell stands at x = 550, and further awards are
// not drawn.
constexpr int kItemCells = 6;
constexpr double kItemStep = 110;

Data* Model() { return Data::Instance; }

using node_util::SetText;

// Writes the low 24 bits from the last digit backwards, padded with zeros, as the colour parser
// takes text. 0xff00 becomes "00ff00", and bits above the 24th are dropped.
std::string Hex6(std::uint32_t c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s(6, '0');
  for (int i = 5; i >= 0; --i, c >>= 4) s[static_cast<std::size_t>(i)] = kDigits[c & 0xF];
  return s;
}

// Expects the row to be an object, which Rows ensures by skipping every other kind of entry.
std::vector<AwardRecord> RowAwards(const json& row) {
  const json* list = FindSetMember(row, "award");
  return list && list->is_array() ? ReadAwardRecords(*list, "itemList.award") : std::vector<AwardRecord>{};
}

// "label" in the rules colour followed by its value in the value colour.
void RuleLine(engine::RichText* node, std::string_view label, std::int64_t value) {
  if (!node) return;
  RichTextUtil::ParseRichText(
      node, "{color;a7a58c;" + std::string(label) + "}{color;fffae4;" + std::to_string(value) + "}", 20);
}
}  // namespace

// ======== the exchange item ========

XinQuTeHuiExchangeCell::~XinQuTeHuiExchangeCell() = default;

void XinQuTeHuiExchangeCell::CreateChild() {
  BuildFromLayout();
  if (engine::Node* pane = FindNode("itemPane")) {
    for (int i = 1; i <= kItemCells; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("xqth_exchange_item_" + std::to_string(i));
      cell->SetPosition(kItemStep * (i - 1), 0);
      // Cells stay hidden until OnFlush has an item for them.
      cell->SetVisible(false);
      pane->AddChild(cell, 5);
      show_cell.push_back(std::move(cell));
    }
  }
  XUI::AddClickEventListener(FindNode("exchangeBtn"), [this](engine::Node*) {
    const ExchangeItemRow* r = GetDataAs<ExchangeItemRow>();
    if (!r || !ViewManager::Instance) return;
    ViewManager::Instance->Open(ViewName::QuickExchange2);
    // The window is opened before it is flushed with the row. The row travels as the sole element
    // of an array, which the window's OnFlush unwraps.
    ViewManager::Instance->FlushView(ViewName::QuickExchange2, 0, "param", json::array({r->config}));
  });
}

void XinQuTeHuiExchangeCell::OnFlush() {
  const ExchangeItemRow* r = GetDataAs<ExchangeItemRow>();
  if (!r) return;
  SetName("xqth_exchange_" + std::to_string(r->index));
  const std::vector<AwardRecord> awards = RowAwards(r->config);
  if (auto* name = FindNode<engine::Text>("item_name")) {
    // The title and its colour come from the first award alone. Without an award or an item config
    // the name is emptied, so a reused cell does not keep the old one.
    ItemConfigPtr cfg = awards.empty() ? nullptr : ItemData::Config(awards.front().id.value_or(0));
    name->SetString(cfg ? cfg->name : std::string());
    if (cfg) name->SetTextColor(XuiParseColor(Hex6(cfg->color)).value_or(engine::Color3B{255, 255, 255}));
  }
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  // Runs over all the cells and not just the items: with two awards, the first two are filled and
  // the rest are hidden again.
  for (std::size_t i = 0; i < show_cell.size(); ++i) {
    show_cell[i]->SetVisible(i < items.size());
    if (i < items.size()) show_cell[i]->SetData(items[i]);
  }
  const std::int64_t limit = LooseInt<std::int64_t>(r->config, "limitNum", 0);
  // limitNum only decides which text is used; the number shown is the remaining count in haveNum.
  // A limit of 0 or less reads as unlimited.
  SetText(FindNode("left_times"), limit > 0 ? "剩余" + std::to_string(r->haveNum) + "个" : std::string("无限制"));
  const std::int64_t consume = LooseInt<std::int64_t>(r->config, "consume", 0);
  auto* cost = FindNode<engine::Text>("text_consume");
  if (cost) cost->SetString(std::to_string(consume));
  // An unreported balance is not the same as 0: it disables the button even for an item that costs
  // nothing. At a price of 50, a balance of 50 enables the button, while 49 disables it and turns
  // the price red.
  const std::optional<std::int64_t> left = Model() ? Model()->GetExchangeTotals().left_jifen : std::nullopt;
  const bool can = left && *left >= consume;
  XUI::SetButtonEnabled(FindNode("exchangeBtn"), can);
  if (cost) cost->SetTextColor(XuiParseColor(can ? "fffee9" : "ff0000").value_or(engine::Color3B{}));
}

// ======== the page ========

std::vector<ExchangeItemRow> XinQuTeHuiPage5::Rows(const OpenServiceAcitivityData& data) {
  std::vector<ExchangeItemRow> out;
  TablePtr table = Data::GetServerCfg("OpenServerItemExchangeConfig");
  const json* items = table ? FindSetMember(*table, "itemList") : nullptr;
  if (!items || !items->is_array()) return out;
  for (std::size_t i = 0; i < items->size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const std::int64_t have = data.GetExchangeData(index);
    // A count of exactly 0 drops the item, whether or not it has a limit. Skipped entries still
    // use up their position, so the indexes that follow do not shift.
    if (have == 0 || !(*items)[i].is_object()) continue;
    ExchangeItemRow r;
    r.index = index;
    r.config = (*items)[i];
    // Written into the row's own copy, not the table. The quick exchange receives only this
    // config, and without the member it would read index 0 and refuse to send.
    r.config["index"] = index;
    r.haveNum = have;
    out.push_back(std::move(r));
  }
  return out;
}

void XinQuTeHuiPage5::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view) return;
  engine::Node* pane = view->GetNode("jzPane");
  const std::optional<XuiPlaceholder> row = view->GetPlaceholder("ph_exchange_cell");
  // If the pane or the template is missing, item_list stays null and the totals still work;
  // OnDataChange tests for that.
  if (pane && row) {
    item_list = std::make_unique<GridScroll>();
    const engine::Size s = pane->GetContentSize();
    item_list->Create(pane, 0, 0, s.width, s.height, 3, row->w, row->h,
                      LayoutRowFactory<XinQuTeHuiExchangeCell>(row->template_node), 5);
    item_list->JumpToTop();
  }
  SetText(view->GetNode("page5_messageText"), Language::Get("XinQuTeHui", "zhanhuobuji").value_or(""));
  // The handler tests view_ on each click, because DeleteMe clears it and the button belongs to
  // the view, not to this page.
  XUI::AddClickEventListener(view->GetNode("btn_rule"), [this](engine::Node*) {
    if (engine::Node* n = view_ ? view_->GetNode("layout_exchange_rule") : nullptr) n->SetVisible(true);
  });
  XUI::AddClickEventListener(view->GetNode("page5_closeRule"), [this](engine::Node*) {
    if (engine::Node* n = view_ ? view_->GetNode("layout_exchange_rule") : nullptr) n->SetVisible(false);
  });
  events_.Add(
      GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_EXCHANGE_CHARGE, [this] { OnDataChange(); }));
}

// Neither the totals nor the grid are drawn here: that waits for the exchange event. The rules
// panel is closed again at each update.
void XinQuTeHuiPage5::UpdateData(const json&) {
  if (OpenServiceAcitivityCtrl::Instance) OpenServiceAcitivityCtrl::Instance->ReqOpenSerItemExchangeDataReq();
  if (!view_) return;
  if (engine::Node* n = view_->GetNode("layout_exchange_rule")) n->SetVisible(false);
  // The exchange starts the day after the server opened.
  SetText(view_->GetNode("page5_timeText"), xqth::EventDatesText(true));
}

// The event can fire before a view or the model exists, so both are tested. A balance not yet
// reported is written as 0 here, unlike in the cells, which tell the two apart.
void XinQuTeHuiPage5::OnDataChange() {
  if (!view_ || !Model()) return;
  const ExchangeTotals& t = Model()->GetExchangeTotals();
  SetText(view_->GetNode("page5_myMoney"), std::to_string(t.left_jifen.value_or(0)));
  RuleLine(view_->GetNode<engine::RichText>("rules_text1"), "已充值钻石：", t.totalCharge);
  RuleLine(view_->GetNode<engine::RichText>("rules_text2"), "已获得BOSS积分：", t.boss_jifen);
  RuleLine(view_->GetNode<engine::RichText>("rules_text3"), "已获得开服币：", t.total_jifen);
  RuleLine(view_->GetNode<engine::RichText>("rules_text4"), "已消耗开服币：", t.has_use);
  RuleLine(view_->GetNode<engine::RichText>("rules_text5"), "剩余开服币：", t.left_jifen.value_or(0));
  if (item_list) {
    item_list->SetDataList(Rows(*Model()));
    item_list->JumpToTop();
  }
}

// Unbinding comes first, so no exchange event can reach OnDataChange while the grid and the view
// pointer are being dropped.
void XinQuTeHuiPage5::DeleteMe() {
  events_.Reset();
  item_list.reset();
  view_ = nullptr;
}

// ======== the quick exchange ========

QuickExchange2View::QuickExchange2View() : XuiBaseView(ViewName::QuickExchange2) {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"common_small_ui_cfg", 1, {0}}, XuiConfigEntry{"xin_qu_te_hui_cfg", 15, {0}},
                XuiConfigEntry{"common_small_ui_cfg", 2, {0}}};
}

std::int64_t QuickExchange2View::MaxNum(const json& row, const OpenServiceAcitivityData& data) {
  const std::int64_t consume = LooseInt<std::int64_t>(row, "consume", 0);
  const std::int64_t left = data.GetExchangeTotals().left_jifen.value_or(0);
  // A row without a price is not exchanged.
  if (consume <= 0) return 0;
  // Whole exchanges only, and the price is already known to be positive. With 100 coins and a
  // price of 30 this gives 3; a limited item with 2 left lowers that to 2.
  std::int64_t most = left / consume;
  // A limited item stops at what the server says is left of it.
  if (LooseInt<std::int64_t>(row, "limitNum", 0) > 0)
    most = std::min(most, data.GetExchangeData(LooseInt<int>(row, "index", 0)));
  // A negative balance or remaining count ends as 0, which callers read as nothing to exchange.
  return std::max<std::int64_t>(most, 0);
}

void QuickExchange2View::LoadCallBack(int, int) {
  // The buttons may ask for amounts out of range, since SetNum does the clamping: minus at 1 asks
  // for 0 and stays at 1.
  XUI::AddClickEventListener(GetNode("qe_btn_minus"), [this](engine::Node*) { SetNum(num_ - 1); });
  XUI::AddClickEventListener(GetNode("qe_btn_plus"), [this](engine::Node*) { SetNum(num_ + 1); });
  XUI::AddClickEventListener(GetNode("qe_btn_max"), [this](engine::Node*) {
    SetNum(OpenServiceAcitivityData::Instance ? MaxNum(row_, *OpenServiceAcitivityData::Instance) : 1);
  });
  XUI::AddClickEventListener(GetNode("qe_btn_ok"), [this](engine::Node*) { OnOk(); });
}

void QuickExchange2View::OnFlush(const json& params, int) {
  // Takes either an array, using its first element, or an object, using its first member that is
  // itself an object. A flush without a usable row keeps the current row and amount.
  if (params.contains("param")) {
    const json& p = params["param"];
    // A list arrives keyed by position: its first element is the row.
    const json* row = p.is_array() && !p.empty() ? &p[0] : nullptr;
    if (p.is_object())
      for (const auto& [key, value] : p.items())
        if (value.is_object()) {
          row = &value;
          break;
        }
    if (row && row->is_object()) {
      row_ = *row;
      index_ = LooseInt<int>(row_, "index", 0);
      // A newly handed row starts at 1, not at the amount chosen for the one before.
      num_ = 1;
    }
  }
  const std::vector<ItemDataWrapper> items = [this] {
    const json* list = row_.is_object() ? FindSetMember(row_, "award") : nullptr;
    return ItemData::AwardsToItems(list && list->is_array() ? ReadAwardRecords(*list, "award")
                                                            : std::vector<AwardRecord>{});
  }();
  ItemConfigPtr cfg = items.empty() ? nullptr : ItemData::Config(items.front().item_id);
  SetText(GetNode("qe_txt_name"), cfg ? cfg->name : std::string());
  // Setting the same amount again clamps it to the present balance and redraws the amount, the
  // cost and the button.
  SetNum(num_);
}

void QuickExchange2View::SetNum(std::int64_t n) {
  const std::int64_t most = OpenServiceAcitivityData::Instance ? MaxNum(row_, *OpenServiceAcitivityData::Instance) : 0;
  // The upper bound is raised to at least 1 because std::clamp needs its bounds in order. With a
  // maximum of 3, asking for 5 gives 3; with a maximum of 0 the window still shows 1.
  num_ = std::clamp<std::int64_t>(n, 1, std::max<std::int64_t>(most, 1));
  SetText(GetNode("qe_txt_num"), std::to_string(num_));
  SetText(GetNode("qe_txt_cost"), std::to_string(num_ * LooseInt<std::int64_t>(row_, "consume", 0)));
  // As the amount never shows below 1, the button is what tells that nothing can be exchanged. A
  // row without a position from 1 up disables it as well.
  XUI::SetButtonEnabled(GetNode("qe_btn_ok"), most >= 1 && index_ >= 1);
}

void QuickExchange2View::OnOk() {
  if (index_ < 1 || !OpenServiceAcitivityCtrl::Instance) return;
  // Sends the position and the amount, then closes without waiting for an answer.
  OpenServiceAcitivityCtrl::Instance->ReqOpenSerItemExchangeReq(index_, static_cast<int>(num_));
  Close();
}
