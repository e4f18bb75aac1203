/*
 * Shows two ranking pages and a two-part shop, each page filling lists of rows from configuration
 * and server data. The ranking pages share one class driven by a LaberRankPageRow: InitPage lists
 * the prizes from configuration, UpdateData asks for the player's standing, and OnData writes it
 * when the event fires. The shop page rebuilds its rows in Refresh, whether a tab, an update or
 * new server data called for it. A shop row works out its tier from the states it carries, and a
 * purchase sends that same tier. Every page's DeleteMe undoes InitPage, which calls it first.
 */
#include "game/back_stage_activity/laber_festival_acts/laber_paid_pages.h"

#include <cstdio>
#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/laber_rank_kind.h"
#include "game/back_stage_activity/kinds/laber_shop_kind.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

constexpr double kCellGap = 100;
constexpr double kShopCellGap = 85;

using node_util::Show;
void SetString(const engine::Node& row, std::string_view name, const std::string& text) {
  if (auto* t = dynamic_cast<engine::Text*>(row.FindDescendantByName(name))) t->SetString(text);
}

// Gives 0 when the table is missing or holds no number, which LaberYuanText takes as having no
// rate.
std::int64_t DiamondsPerYuan() {
  TablePtr rate = NamedTables::Get("GameMoneyExchangeRate");
  return rate ? NumberAs<std::int64_t>(*rate, "GameMoneyExchangeRate").value_or(0) : 0;
}

std::int64_t Gold() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0; }

// Award cells at `pane`, `gap` apart; built once per row.
std::vector<engine::RefPtr<BaseCell>> PaneCells(engine::Node* pane, int count, double gap) {
  // A missing pane gives no cells, and FillCells then has nothing to do, so a layout without the
  // pane still works.
  std::vector<engine::RefPtr<BaseCell>> out;
  if (!pane) return out;
  for (int i = 0; i < count; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("item_cell_" + std::to_string(i + 1));
    cell->SetPosition(i * gap, 0);
    pane->AddChild(cell.get(), 10);
    out.push_back(cell);
  }
  return out;
}

// The number of cells is fixed, so items beyond it are not shown. Spare cells are hidden and
// cleared, or a row flushed again with fewer items would keep the old ones.
void FillCells(std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<ItemDataWrapper>& items) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetVisible(i < items.size());
    if (i < items.size()) cells[i]->SetData(items[i]);
    else cells[i]->ClearData();
  }
}

void ShowDesc(XuiBaseView* view, int act_id, std::string_view node) {
  auto* r = view ? view->GetNode<engine::RichText>(node) : nullptr;
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(act_id) : nullptr;
  // Without a configuration the text is emptied rather than left as it was.
  if (r) RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 20, COLOR3B::YELLOW);
}

}  // namespace

std::string LaberYuanText(std::int64_t diamonds) {
  const std::int64_t rate = DiamondsPerYuan();
  if (rate <= 0) return {};
  // Exact amounts skip the formatting: at a rate of 10, 1250 diamonds give 125. 1255 go on to
  // 125.50, which is trimmed to 125.5.
  if (diamonds % rate == 0) return std::to_string(diamonds / rate) + Language::Text("Common", "Yuan");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(diamonds) / static_cast<double>(rate));
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // Rounding can leave no decimals: at a rate of 1000, 100001 diamonds print as 100.00. The
  // trimming of zeros halts at the point, which goes here, so the result is 100 and not 1.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s + Language::Text("Common", "Yuan");
}

// ---- Ranking rows ----

double LaberFestivalFuFeiChargeCell::FirstCellOffset(std::size_t awards) {
  // Centres the awards within a row of five: each missing cell moves the start by half of
  // kCellGap. Three awards start at 100 and stand at 100, 200 and 300, the middle of 0 to 400.
  // Other counts start at the left edge.
  switch (awards) {
    case 2:
      return 150;
    case 3:
      return 100;
    case 4:
      return 50;
    default:
      return 0;
  }
}

void LaberFestivalFuFeiChargeCell::CreateChild() {
  BuildFromLayout();
  // CellCount is virtual; through it the spend row gets six cells instead of five.
  cells_ = PaneCells(FindNode("itemPane"), CellCount(), kCellGap);
}

void LaberFestivalFuFeiChargeCell::OnFlush() {
  const auto* p = GetDataAs<LaberRankPrize>();
  if (!p) return;
  SetString(*this, "text_rank", p->desc);
  // need is held in diamonds for both rankings; only the recharge row converts it to yuan.
  SetString(*this, "need", p->spend ? std::to_string(p->need) + "钻" : LaberYuanText(p->need));
  const double first = FirstCellOffset(p->awards.size());
  // All cells are placed again on each flush, because the next prize put in this row may have
  // another number of awards.
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->SetPosition(first + static_cast<double>(i) * kCellGap, 0);
  FillCells(cells_, p->awards);
}

// ---- Ranking pages ----

const LaberRankPageRow LaberFestivalFuFeiPage1::kRow{ID::LABER_FUFEI_CHARGE,
                                                     &E::LABER_FUFEI_CHARGE_DATA,
                                                     "layout_charge_rank_list",
                                                     "page1_desc",
                                                     "page1_date",
                                                     "page1_myCharge",
                                                     "page1_myRank",
                                                     false};
// The closing flag, spend, selects the row class, the server data and the unit shown; the other
// fields name the act, its event and its nodes.
const LaberRankPageRow LaberFestivalFuFeiPage2::kRow{
    ID::LABER_FUFEI_COST, &E::LABER_FUFEI_COST_DATA, "layout_cost_rank_list", "page2_desc",
    "page2_date",         "page2_myCharge",          "page2_myRank",          true};

// Releases the event binding and the countdown before the object goes, as the binding's callback
// captures this.
LaberFestivalFuFeiRankPage::~LaberFestivalFuFeiRankPage() { DeleteMe(); }

void LaberFestivalFuFeiRankPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  // The two row classes differ in cell count, and each list takes its own placeholder.
  if (row_.spend) list_ = MakePaneList<LaberFestivalFuFeiCostCell>(*view_, row_.list, "ph_cost_rank_cell", {.z = 10});
  else list_ = MakePaneList<LaberFestivalFuFeiChargeCell>(*view_, row_.list, "ph_charge_rank_cell", {.z = 10});
  ShowDesc(view_, row_.act_id, row_.desc);
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(row_.act_id) : nullptr;
  std::vector<LaberRankPrize> prizes;
  if (const std::optional<nlohmann::json> awards = cfg ? bs_cfg::List(&cfg->config, "Awards") : std::nullopt)
    for (std::size_t i = 1; i <= awards->size(); ++i) {
      // Positions given to At count from 1, hence the loop from 1 up to and including the size.
      const nlohmann::json* a = bs_cfg::At(*awards, i);
      prizes.push_back({bs_cfg::Str(a, "desc"), bs_cfg::Int(a, "needMinValue"),
                        bs_cfg::Items(a, "awards", "labour ranking prizes"), row_.spend});
    }
  if (list_) {
    list_->SetDataList(prizes);
    list_->JumpToTop();
  }
  binding_ = ScopedBinding(GlobalEventSystem::Bind(*row_.event, [this] { OnData(); }));
  remain_.Start(view_, row_.act_id, std::string(row_.date));
}

// Only asks for the data; the texts change in OnData, so InitPage must have bound the event by
// then.
void LaberFestivalFuFeiRankPage::UpdateData(const nlohmann::json& /*param_t*/) { AskData(row_.act_id); }

// Leaves each member in its empty state, so it can run twice in a row, as it does on release
// followed by destruction.
void LaberFestivalFuFeiRankPage::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  list_.reset();
  view_ = nullptr;
}

void LaberFestivalFuFeiRankPage::OnData() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  const auto& s = row_.spend ? d->Kind<BsLaberRankKind>().GetLaberFuFeiCostData()
                             : d->Kind<BsLaberRankKind>().GetLaberFuFeiChargeData();
  // Before the first server data the texts stay as they are.
  if (!s) return;
  if (auto* t = view_->GetNode<engine::Text>(row_.my_money))
    t->SetString(row_.spend
                     ? std::to_string(s->cur_money)
                     : std::to_string(ItemData::DiamondToRmbYuan(s->cur_money)) + Language::Text("Common", "Yuan"));
  if (auto* t = view_->GetNode<engine::Text>(row_.my_rank))
    t->SetString(s->my_rank == 0 ? std::string("未上榜") : std::to_string(s->my_rank));
}

// ---- Shop ----

int LaberShopGiftRow::ShownTier() const {
  const std::optional<nlohmann::json> tiers = bs_cfg::List(&cfg, "awards");
  const int n = tiers ? static_cast<int>(tiers->size()) : 0;
  for (int t = 1; t <= n; ++t) {
    // A tier without a state counts as not yet bought. With three tiers, states {1, 0, 0} give 2,
    // {1, 1} give 3, and {1, 1, 1} also give 3, now shown as bought.
    const int state = static_cast<std::size_t>(t) <= states.size() ? states[static_cast<std::size_t>(t - 1)] : 0;
    if (state == 0) return t;
  }
  return n;
}

void LaberShopBtnCell::OnFlush() {
  if (const auto* label = GetDataAs<std::string>()) SetString(*this, "pinZhiName", *label);
  // The flush sets the mark from the current selection; OnSelectChange sets it when the selection
  // moves without a flush.
  Show(*this, "selectbg", IsSelect());
}

void LaberShopBtnCell::OnSelectChange(bool selected) { Show(*this, "selectbg", selected); }

void LaberFestivalFuFeiShopCell::CreateChild() {
  BuildFromLayout();
  cells_ = PaneCells(FindNode("itemPane"), 6, kShopCellGap);
  if (engine::Node* b = FindNode("btn_buy")) XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickBuy(); });
}

void LaberFestivalFuFeiShopCell::OnFlush() {
  const auto* g = GetDataAs<LaberShopGiftRow>();
  const BackStageActivityData* d = Data();
  if (!g || !d) return;
  // A row can be given another gift, so the node's name follows the gift it shows.
  if (std::string name = "shop_gift_" + std::to_string(g->gift); GetName() != name) SetName(std::move(name));
  SetString(*this, "giftName", bs_cfg::Str(&g->cfg, "name"));
  const int t = g->ShownTier();
  const std::optional<nlohmann::json> tiers = bs_cfg::List(&g->cfg, "awards");
  const nlohmann::json* tier = tiers && t > 0 ? bs_cfg::At(*tiers, static_cast<std::size_t>(t)) : nullptr;
  std::vector<ItemDataWrapper> items = bs_cfg::Items(tier, "award", "labour shop goods");
  FillCells(cells_, items);
  const std::int64_t price = bs_cfg::Int(tier, "needGoldNum");
  // Shop 1 is priced in diamonds and shows the old price struck through; the other is priced in
  // medals, with the old price hidden.
  const bool limited = g->shop == 1;
  Show(*this, "text_price1", limited);
  Show(*this, "old_price", limited);
  if (limited)
    XUI::SetStrikethrough(FindNode("old_price"), std::to_string(bs_cfg::Int(tier, "preNeedGoldNum")),
                          {COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b});
  SetString(*this, "text_price2", limited ? "现价：" : "勋章：");
  // The balance must be in the currency of the price, so medals come from the shop's server data,
  // or count as 0 before that arrives.
  const std::int64_t have = limited ? Gold()
                                    : (d->Kind<BsLaberShopKind>().GetLaberFuFeiShopData()
                                           ? d->Kind<BsLaberShopKind>().GetLaberFuFeiShopData()->jifen
                                           : 0);
  if (auto* cur = FindNode<engine::Text>("cur_price")) {
    cur->SetString(std::to_string(price));
    const COLOR3B c = have >= price ? COLOR3B::GREEN : COLOR3B::RED;
    cur->SetTextColor({c.r, c.g, c.b});
  }
  // Uses the same default as ShownTier, so a tier without a state offers the buy button. A state
  // other than 0 or 1 shows neither the button nor the bought mark.
  const int state =
      t > 0 && static_cast<std::size_t>(t) <= g->states.size() ? g->states[static_cast<std::size_t>(t - 1)] : 0;
  Show(*this, "btn_buy", state == 0);
  Show(*this, "img_hasBuy", state == 1);
}

void LaberFestivalFuFeiShopCell::OnClickBuy() {
  const auto* g = GetDataAs<LaberShopGiftRow>();
  BackStageActivityData* d = Data();
  if (!g || !d) return;
  // Worked out from the row's data as in OnFlush, so the tier sent is the one on display. A gift
  // without tiers gives 0 and sends nothing.
  const int t = g->ShownTier();
  if (t <= 0) return;
  // Sent only through the act's open instance: a closed shop sends nothing.
  const std::optional<int> cmd = d->GetOneOpenActCmdID(ID::LABER_FUFEI_SHOP);
  if (!cmd) return;
  Ctrl()->ReqBackStageActOpr(*cmd, ID::LABER_FUFEI_SHOP, g->shop, g->gift, t);
}

LaberFestivalFuFeiPage3::~LaberFestivalFuFeiPage3() { DeleteMe(); }

void LaberFestivalFuFeiPage3::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  ShowDesc(view_, ID::LABER_FUFEI_SHOP, "page3_desc");
  btns_ = MakeLayoutList<LaberShopBtnCell>(
      *view_, view_->GetNode("layout_fufei_shop"), "page3_btnPan", "page3_btn_cell",
      {.name = "laber_shop_btns", .interval = 6, .direction = ListView::Direction::Horizontal, .z = 20});
  if (btns_) {
    // The order of the labels is the shop number: the first button is shop 1, the second shop 2,
    // matching the order of itemList.
    btns_->SetDataList(std::vector<std::string>{"限时商店", "勋章商店"});
    btns_->SetSelectCallBack([this](BaseRender*, int i) { SelectShop(i); });
  }
  list_ = MakePaneList<LaberFestivalFuFeiShopCell>(*view_, "layout_shop_list", "ph_shop_cell", {.z = 10});
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::LABER_FUFEI_SHOP_DATA, [this] { Refresh(); }));
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::ACTOR_GOLD) ShowMoney();
      }));
  remain_.Start(view_, ID::LABER_FUFEI_SHOP, "page3_date");
  // Comes last because selecting a button runs SelectShop and so Refresh, which needs list_ in
  // place. Without buttons the first shop is opened directly.
  if (btns_) btns_->SelectIndex(1);
  else SelectShop(1);
}

void LaberFestivalFuFeiPage3::UpdateData(const nlohmann::json& /*param_t*/) {
  ShowMoney();
  Refresh();
}

// shop_ is not reset here; InitPage ends by selecting the first shop again.
void LaberFestivalFuFeiPage3::DeleteMe() {
  data_binding_ = ScopedBinding();
  attr_binding_ = ScopedBinding();
  remain_.Cancel();
  list_.reset();
  btns_.reset();
  view_ = nullptr;
}

void LaberFestivalFuFeiPage3::SelectShop(int shop) {
  // Any number but 2 falls back to 1, so shop_ holds nothing else when Refresh uses it as a
  // position in itemList.
  shop_ = shop == 2 ? 2 : 1;
  Refresh();
}

void LaberFestivalFuFeiPage3::ShowMoney() {
  if (auto* t = view_ ? view_->GetNode<engine::Text>("page3_myMoney") : nullptr) t->SetString(std::to_string(Gold()));
}

void LaberFestivalFuFeiPage3::Refresh() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  if (engine::Node* dot = view_->GetNode("img_duihuan_remind"))
    dot->SetVisible(d->Kind<BsLaberShopKind>().BackStageLaberShopRemind());
  const auto& s = d->Kind<BsLaberShopKind>().GetLaberFuFeiShopData();
  if (auto* t = view_->GetNode<engine::Text>("page3_myXunzhang")) t->SetString(std::to_string(s ? s->jifen : 0));
  // The reminder dot and the medal count are updated before this point, so they work even without
  // a list.
  if (!list_) return;
  std::vector<LaberShopGiftRow> rows;
  const BsActCfg* cfg = d->GetActCfgByActID(ID::LABER_FUFEI_SHOP);
  const std::optional<nlohmann::json> shops = cfg ? bs_cfg::List(&cfg->config, "itemList") : std::nullopt;
  const std::optional<nlohmann::json> items =
      shops ? bs_cfg::List(bs_cfg::At(*shops, static_cast<std::size_t>(shop_)), "items") : std::nullopt;
  for (std::size_t g = 1; items && g <= items->size(); ++g) {
    LaberShopGiftRow row;
    // The row takes its own copy, since items is local to this call and the rows outlive it.
    row.cfg = *bs_cfg::At(*items, g);
    row.shop = shop_;
    row.gift = static_cast<int>(g);
    // A gift with no states from the server keeps an empty list, which ShownTier reads as nothing
    // bought, so its first tier is offered.
    if (const std::vector<int>* st = s ? s->Gift(shop_, row.gift) : nullptr) row.states = *st;
    rows.push_back(std::move(row));
  }
  // Also runs with no rows when the configuration is missing, which empties the list instead of
  // leaving the previous shop's goods.
  list_->SetDataList(rows);
  list_->JumpToTop();
}
