/*
 * Builds three reward-ladder pages and their cells from the server config and the activity data
 * model. InitPage makes a grid and binds one activity event, UpdateData sends a request and draws
 * at once from what the model already holds, and the event draws again when it fires. Config
 * arrays become row structs with a 1-based index, which both looks up the claim state and names
 * the tier in a claim request, so it must keep matching the config position. A claim state of 1
 * means claimable and 2 means fetched.
 */
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_ladder_pages.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {
using json = nlohmann::json;
namespace E = OpenServerActivityEventType;
using Data = OpenServiceAcitivityData;
constexpr double kEffectFrame = 0.1;

// Both singletons may be null, so the code below tests the pointer before using it. A page without
// a model skips its drawing, and a click without a controller sends nothing.
Data* Model() { return Data::Instance; }
OpenServiceAcitivityCtrl* Ctrl() { return OpenServiceAcitivityCtrl::Instance; }

using node_util::SetText;
using node_util::Show;

std::vector<AwardRecord> Awards(const json* list, std::string_view what) {
  // A missing or non-array list gives no awards instead of an error, so a tier with a bad reward
  // entry still gets its row.
  return list && list->is_array() ? ReadAwardRecords(*list, what) : std::vector<AwardRecord>{};
}

// A grid over a node of the page's layout, its cells built from a placeholder's template.
template <class Cell>
std::unique_ptr<GridScroll> MakeGrid(XuiBaseView& view, std::string_view pane_name, std::string_view row_ph, int col) {
  // Returns null when the pane or the placeholder is missing from the layout, so callers must
  // check the grid before using it. The grid fills the whole pane, while the size of one cell
  // comes from the placeholder.
  engine::Node* pane = view.GetNode(pane_name);
  const std::optional<XuiPlaceholder> row = view.GetPlaceholder(row_ph);
  if (!pane || !row) return nullptr;
  auto grid = std::make_unique<GridScroll>();
  const engine::Size s = pane->GetContentSize();
  grid->Create(pane, 0, 0, s.width, s.height, col, row->w, row->h, LayoutRowFactory<Cell>(row->template_node), 5);
  return grid;
}

// The state of a tier claim button: hidden once fetched, enabled only while claimable.
void ShowClaim(engine::Node* btn, engine::Node* stamp, std::optional<int> state) {
  // An empty state compares unequal to both 1 and 2, so an unknown tier shows its button disabled
  // and no stamp. State 0 gives the same result, state 1 enables the button, and state 2 swaps the
  // button for the stamp.
  const bool fetched = state == 2;
  Show(stamp, fetched);
  Show(btn, !fetched);
  XUI::SetButtonEnabled(btn, state == 1);
}
}  // namespace

namespace xqth {

// The config entry is a bare number. Anything that is missing, not numeric or not positive comes
// back as 0, and callers must test for that before they divide by the rate.
std::int64_t ExchangeRate() {
  TablePtr rate = NamedTables::Get("GameMoneyExchangeRate");
  std::optional<std::int64_t> n;
  if (rate && rate->is_number()) n = NumberAs<std::int64_t>(*rate, "GameMoneyExchangeRate");
  return n && *n > 0 ? *n : 0;
}

std::string Yuan(std::int64_t diamonds) {
  const std::int64_t rate = ExchangeRate();
  if (rate <= 0) return "0";
  // Exact multiples take the integer path and get no decimal point: at a rate of 10, 60 diamonds
  // give "6". Other amounts are printed with two decimals and lose their trailing zeros, so 65
  // diamonds go from "6.50" to "6.5".
  if (diamonds % rate == 0) return std::to_string(diamonds / rate);
  std::string s = FormatText("%.2f", static_cast<double>(diamonds) / static_cast<double>(rate));
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

std::string EventDatesText(bool from_next_day) {
  // Without a known open time there is no date to count from, so the text is empty.
  const std::int64_t open = OtherData::Instance ? OtherData::Instance->GetOpenServerTime() : 0;
  if (open <= 0) return {};
  const DateTable a = Data::GetDateTable(open, from_next_day ? 1 : 0);
  // Offset 0 is the open day itself, hence the minus one: an event of 7 days ends at offset 6.
  const DateTable b = Data::GetDateTable(open, Data::OpenServerDay() - 1);
  return FormatText(Language::Get("XinQuTeHui", "XinQuTeHuiTimeText").value_or(""), a.year, a.month, a.day, b.year,
                    b.month, b.day);
}

// A null pane gives an empty vector, which ShowRewards accepts and then draws nothing. The
// returned references let the owner reach the cells again after they have been added to the pane.
std::vector<engine::RefPtr<BaseCell>> MakeRewardCells(engine::Node* pane, const std::string& prefix) {
  std::vector<engine::RefPtr<BaseCell>> out;
  if (!pane) return out;
  for (int i = 1; i <= kRewardCells; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(prefix + std::to_string(i));
    cell->SetVisible(false);
    pane->AddChild(cell, 5);
    out.push_back(std::move(cell));
  }
  return out;
}

void ShowRewards(const std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<AwardRecord>& awards) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  // Items beyond the number of cells are dropped, and an empty cell vector makes n zero, so the
  // indexing below stays in range on both sides.
  const int n = static_cast<int>(std::min(items.size(), cells.size()));
  // The start depends on how many cells show, which keeps a short list centred. Three items start
  // at (590 - 255) / 2 = 167.5, cut to 167, and stand at 167, 252 and 337; six items start at 40.
  const double start = RewardStartX(n);
  // The loop runs over all cells and not just the first n, because the same cells are reused:
  // going from a tier with five rewards to one with two must hide the other three.
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    BaseCell* cell = cells[static_cast<std::size_t>(i)].get();
    cell->SetVisible(i < n);
    if (i >= n) continue;
    cell->SetData(items[static_cast<std::size_t>(i)]);
    cell->SetPositionX(start + kRewardStep * i);
  }
}

}  // namespace xqth

// ======== spend gifts ========

XinQuTeHuiConsumeGiftCell::~XinQuTeHuiConsumeGiftCell() {
  // The effect is started with the maximum loop count, so it is stopped here before the cell lets
  // go of its reference.
  if (seletcEff) seletcEff->Stop();
}

void XinQuTeHuiConsumeGiftCell::CreateChild() {
  BuildFromLayout();
  // The effect exists only when the layout has this pane. Otherwise seletcEff stays null, which
  // OnSelectChange allows for.
  if (engine::Node* pane = FindNode("effPane")) {
    seletcEff = engine::AnimSprite::Create();
    seletcEff->SetPosition(pane->GetContentSize().width / 2, pane->GetContentSize().height / 2);
    seletcEff->SetVisible(false);
    pane->AddChild(seletcEff, 5);
  }
}

void XinQuTeHuiConsumeGiftCell::OnFlush() {
  const ConsumeTier* t = GetDataAs<ConsumeTier>();
  if (!t) return;
  SetText(FindNode("goldNum"),
          CommonDataManager::ConverMoney(t->need) + Language::Get("Role", "Money_Name_By_RewardType", 10).value_or(""));
  if (auto* name = FindNode<engine::ImageView>("giftNamePic"))
    name->LoadTexture(ResPath::GetGetXinQuTeHuiPath("giftText_" + std::to_string(t->index)));
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(t->rewards);
  // The first reward stands for the whole gift: its icon becomes the picture and its quality picks
  // the background. With no rewards, or no config for that item, the textures are left as they
  // were.
  if (!items.empty()) {
    ItemConfigPtr cfg = ItemData::Config(items.front().item_id);
    if (auto* pic = FindNode<engine::ImageView>("giftPic"); pic && cfg) pic->LoadTexture(ResPath::GetItem(cfg->icon));
    if (auto* bg = FindNode<engine::ImageView>("bg"); bg && cfg)
      bg->LoadTexture(ResPath::GetItem(ResPath::ItemBgQualityOffset + cfg->bgquality));
  }
  Show(FindNode("img_hasGet"), Model() && Model()->GetConsumeState(t->index) == 2);
  // Applies the current selection again, so that new data in the cell does not leave the highlight
  // and effect of an earlier state.
  OnSelectChange(IsSelect());
}

void XinQuTeHuiConsumeGiftCell::OnSelectChange(bool selected) {
  Show(FindNode("selectPic"), selected);
  // The highlight picture is switched before this test, so selection still shows in a layout that
  // has no effect pane.
  if (!seletcEff) return;
  if (selected) {
    const AnimPath anim = ResPath::GetEffectUiAnimPath("TreasureBox_2");
    if (!anim.empty()) seletcEff->SetAnimation(anim.path, anim.name, engine::kMaxLoops, kEffectFrame);
    seletcEff->SetVisible(true);
  } else {
    seletcEff->Stop();
    seletcEff->SetVisible(false);
  }
}

std::vector<ConsumeTier> XinQuTeHuiPage2::Tiers() {
  std::vector<ConsumeTier> out;
  TablePtr cfg = Data::OpenServerCfg();
  const json* consume = cfg ? FindMember(*cfg, "Consume") : nullptr;
  const json* gold = consume ? FindSetMember(*consume, "Gold") : nullptr;
  const json* rewards = consume ? FindSetMember(*consume, "Rewards") : nullptr;
  if (!gold || !gold->is_array()) return out;
  // The Gold array decides how many tiers there are. A value that is not a number becomes 0
  // instead of being skipped, because dropping it would shift the index of the later tiers and a
  // claim would then name the wrong one. A Rewards array shorter than Gold leaves the last tiers
  // without rewards.
  for (std::size_t i = 0; i < gold->size(); ++i) {
    ConsumeTier t;
    t.index = static_cast<int>(i) + 1;
    t.need = NumberAs<std::int64_t>((*gold)[i], "Consume.Gold").value_or(0);
    if (rewards && rewards->is_array() && i < rewards->size()) t.rewards = Awards(&(*rewards)[i], "Consume.Rewards");
    out.push_back(std::move(t));
  }
  return out;
}

int XinQuTeHuiPage2::FirstUnfetched(const OpenServiceAcitivityData& data, int tiers, int keep) {
  // With states 2, 2, 0 for three tiers this returns 3. With no tiers the loop does not run and
  // `keep` comes back unchanged.
  for (int i = 1; i <= tiers; ++i)
    if (data.GetConsumeState(i) != 2) return i;
  return keep;
}

void XinQuTeHuiPage2::InitPage(XuiBaseView* view) {
  // Clears an earlier set-up first, so that a second InitPage does not leave two event bindings or
  // two sets of reward cells.
  DeleteMe();
  view_ = view;
  if (!view) return;
  item_list = MakeGrid<XinQuTeHuiConsumeGiftCell>(*view, "giftPane", "ph_consume_cell", 5);
  if (item_list) {
    item_list->SetSelectCallBack([this](BaseRender*, int index) { OnSelect(index); });
    item_list->JumpToTop();
  }
  show_cell = xqth::MakeRewardCells(view->GetNode("page2_itemPane"), "xqth_consume_award_");
  // The handler reads nowSelectIndex when the button is clicked, not when it is bound, so it
  // claims the tier selected at that moment.
  XUI::AddClickEventListener(view->GetNode("getBtn"), [this](engine::Node*) {
    if (Ctrl()) Ctrl()->ReqGetOpenServerConsumeGift(nowSelectIndex);
  });
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_CONSUME_CHARGE, [this] {
    // The event moves the selection as well as redrawing. Once tier 1 reads as fetched, the page
    // goes on to tier 2 if that is still open, even if the player had picked another tier.
    if (Model()) nowSelectIndex = FirstUnfetched(*Model(), static_cast<int>(Tiers().size()), nowSelectIndex);
    FlushPageView();
  }));
}

void XinQuTeHuiPage2::UpdateData(const json&) {
  if (Ctrl()) Ctrl()->ReqOpenServerConsumeInfo();
  // Does not wait for an answer to the request: the page is drawn from the data at hand, and the
  // bound event draws it again later.
  if (Model()) nowSelectIndex = FirstUnfetched(*Model(), static_cast<int>(Tiers().size()), nowSelectIndex);
  FlushPageView();
}

void XinQuTeHuiPage2::FlushPageView() {
  if (!view_ || !Model()) return;
  TablePtr cfg = Data::OpenServerCfg();
  const json* consume = cfg ? FindMember(*cfg, "Consume") : nullptr;
  SetText(view_->GetNode("page2_messageText"), consume ? LooseText(*consume, "desc") : std::string());
  SetText(view_->GetNode("page2_timeText"), xqth::EventDatesText(false));
  const std::vector<ConsumeTier> tiers = Tiers();
  if (item_list) {
    item_list->SetDataList(tiers);
    item_list->JumpToTop();
    // The data list must be set before this, since the index is checked against its count.
    // Selecting through the grid ties the highlighted cell to OnSelect, which fills the reward
    // cells and the claim button.
    if (nowSelectIndex >= 1 && nowSelectIndex <= item_list->GetCount()) item_list->SelectIndex(nowSelectIndex);
  }
  if (auto* have = view_->GetNode<engine::RichText>("haveGoldText")) {
    RichTextUtil::ParseRichText(
        have, FormatText(Language::Get("XinQuTeHui", "XieFeiText").value_or(""), Model()->GetConsumeNum()), 20);
    XUI::RichTextSetCenter(have);
  }
}

void XinQuTeHuiPage2::OnSelect(int index) {
  nowSelectIndex = index;
  const std::vector<ConsumeTier> tiers = Tiers();
  if (index < 1 || index > static_cast<int>(tiers.size()) || !view_ || !Model()) return;
  // Grid indexes start at 1 and the vector at 0, so index 3 reads tiers[2]. The range test above
  // has to come first.
  xqth::ShowRewards(show_cell, tiers[static_cast<std::size_t>(index - 1)].rewards);
  // This page has no separate stamp by the button, so a fetched tier just hides it; the fetched
  // mark is drawn in the grid cell.
  ShowClaim(view_->GetNode("getBtn"), nullptr, Model()->GetConsumeState(index));
}

void XinQuTeHuiPage2::DeleteMe() {
  // The bindings go first, because their callbacks capture this page and use the view and the grid
  // released below.
  events_.Reset();
  item_list.reset();
  // The view's pane still holds these cells, so clearing the vector alone would leave them on
  // screen, and the next InitPage would add six more.
  for (auto& c : show_cell)
    if (c) c->RemoveFromParent();
  show_cell.clear();
  view_ = nullptr;
}

// ======== consecutive-recharge rebate ========

XinQuTeHuiRebateCell::~XinQuTeHuiRebateCell() = default;

void XinQuTeHuiRebateCell::CreateChild() {
  BuildFromLayout();
  auto bar = [this](const char* pane_name) {
    engine::Node* pane = FindNode(pane_name);
    if (!pane) return engine::RefPtr<NumberBar>();
    auto b = NumberBar::Create();
    b->SetRootPath(ResPath::GetCommonPath("num_102_"));
    b->SetSpace(-4);
    pane->AddChild(b, 5);
    return b;
  };
  num_cap = bar("goldPane");
  day_cap = bar("dayPane");
  cells_ = xqth::MakeRewardCells(FindNode("itemPane"), "xqth_rebate_award_");
  XUI::AddClickEventListener(FindNode("lcgetBtn"), [this](engine::Node*) {
    // The row is read at click time, so the claim follows the data the cell holds then. The group
    // number 1 sent here must agree with the group that OnFlush reads its state from and the first
    // config entry that Rows reads.
    const RebateRow* r = GetDataAs<RebateRow>();
    if (r && Ctrl()) Ctrl()->ReqGetOpenServerRebateGift(1, r->index);
  });
}

void XinQuTeHuiRebateCell::OnFlush() {
  const RebateRow* r = GetDataAs<RebateRow>();
  if (!r) return;
  xqth::ShowRewards(cells_, r->awards);
  const std::int64_t rate = xqth::ExchangeRate();
  // The daily amount is not rounded: a part of a yuan shows to the cent.
  if (num_cap) num_cap->SetHundredths(rate > 0 ? SaturatingMul(r->gold, std::int64_t{100}) / rate : 0);
  if (day_cap) day_cap->SetNumber(r->day);
  // "text1 <yuan> text2 <days> text3" laid out as one sentence by the bars' widths.
  double x = 0;
  // Puts a node's left edge at x and moves x past it; the left anchor makes the position mean the
  // edge. Widths of 100, 40 and 60 for the first text, the amount and the second text put the day
  // bar at 200.
  auto place = [&x](engine::Node* n) {
    if (!n) return;
    n->SetAnchorPoint({0, 0.5});
    n->SetPositionX(x);
    x += n->GetContentSize().width;
  };
  place(FindNode("text1"));
  // The bar sits inside a pane, so the pane is moved while the bar's own width is added. Both bars
  // must have their numbers set before this, or the widths would belong to the earlier values.
  if (num_cap && num_cap->GetParent()) {
    num_cap->GetParent()->SetPositionX(x);
    x += num_cap->GetContentSize().width;
  }
  place(FindNode("text2"));
  if (day_cap && day_cap->GetParent()) {
    day_cap->GetParent()->SetPositionX(x);
    x += day_cap->GetContentSize().width;
  }
  place(FindNode("text3"));
  const RebateGroup* g = Model() ? Model()->GetRebateGiftData(1) : nullptr;
  // Stays empty when the group has not arrived or has no entry for this tier, and ShowClaim then
  // shows a disabled button. The day count falls back to 0 in the same case.
  std::optional<int> state;
  if (g)
    if (auto it = g->state.find(r->index); it != g->state.end()) state = it->second;
  ShowClaim(FindNode("lcgetBtn"), FindNode("lcGetPic"), state);
  SetText(FindNode("dayText"),
          FormatText(Language::Get("XinQuTeHui", "LeiChongFanLiDayText").value_or(""), g ? g->day : 0, r->day));
}

std::vector<RebateRow> XinQuTeHuiPage7::Rows() {
  std::vector<RebateRow> out;
  TablePtr table = Data::GetServerCfg("OpenServerContinuousRechargeConfig");
  const json* group = table && table->is_array() && !table->empty() ? &(*table)[0] : nullptr;
  if (!group || !group->is_object()) return out;
  const json* awards = FindSetMember(*group, "Awards");
  const json* days = FindSetMember(*group, "Days");
  // The group has one daily amount, which is copied into each row; only the day count and the
  // awards differ by tier.
  const std::int64_t gold = LooseInt<std::int64_t>(*group, "Gold", 0);
  if (!days || !days->is_array()) return out;
  for (std::size_t i = 0; i < days->size(); ++i) {
    RebateRow r;
    r.index = static_cast<int>(i) + 1;
    r.day = NumberAs<int>((*days)[i], "Days").value_or(0);
    r.gold = gold;
    if (awards && awards->is_array() && i < awards->size()) r.awards = Awards(&(*awards)[i], "Awards");
    out.push_back(std::move(r));
  }
  return out;
}

void XinQuTeHuiPage7::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view) return;
  item_list = MakeGrid<XinQuTeHuiRebateCell>(*view, "lcPane", "ph_rebate_cell", 1);
  if (item_list) item_list->JumpToTop();
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_REBATE_CHARGE, [this] {
    if (!item_list) return;
    // The rows come from config and only their claim states change, so the cells are flushed in
    // place. Setting the list again would also send the player back to the top.
    for (BaseRender* cell : item_list->GetAllItems()) cell->Flush();
  }));
}

void XinQuTeHuiPage7::UpdateData(const json&) {
  if (Ctrl()) Ctrl()->ReqGetOpenServerRebate();
  FlushPageView();
}

void XinQuTeHuiPage7::FlushPageView() {
  if (!view_) return;
  const std::int64_t rate = xqth::ExchangeRate();
  const std::int64_t today = RoleData::Instance ? RoleData::Instance->charge_gold_today : 0;
  // Integer division shows whole yuan only, so 65 diamonds at a rate of 10 read as 6, unlike the
  // amounts in the rows, which keep their cents.
  SetText(view_->GetNode("haveGoldText7"),
          FormatText(Language::Get("XinQuTeHui", "TodayMoneyText").value_or(""), rate > 0 ? today / rate : 0));
  SetText(view_->GetNode("page7_messageText"), Language::Get("XinQuTeHui", "LeiChongFanLi").value_or(""));
  SetText(view_->GetNode("page7_timeText"), xqth::EventDatesText(false));
  if (item_list) {
    item_list->SetDataList(Rows());
    item_list->JumpToTop();
  }
}

void XinQuTeHuiPage7::DeleteMe() {
  events_.Reset();
  item_list.reset();
  view_ = nullptr;
}

// ======== accumulated recharge ========

XinQuTeHuiRechargeCell::~XinQuTeHuiRechargeCell() = default;

void XinQuTeHuiRechargeCell::CreateChild() {
  BuildFromLayout();
  cells_ = xqth::MakeRewardCells(FindNode("itemPane"), "xqth_recharge_award_");
  XUI::AddClickEventListener(FindNode("getLjczGift"), [this](engine::Node*) {
    const RechargeRow* r = GetDataAs<RechargeRow>();
    // Sends the tier's own index and not its place in the list, because SortedRows puts the rows
    // in a different order from the config.
    if (r && Ctrl()) Ctrl()->GetChargeReward(r->index);
  });
}

void XinQuTeHuiRechargeCell::OnFlush() {
  const RechargeRow* r = GetDataAs<RechargeRow>();
  if (!r) return;
  xqth::ShowRewards(cells_, r->rewards);
  SetText(FindNode("goldText"), FormatText(Language::Get("XinQuTeHui", "MoneyText").value_or(""), xqth::Yuan(r->need)));
  ShowClaim(FindNode("getLjczGift"), FindNode("getPic"), Model() ? Model()->GetChargeRewardState(r->index) : 0);
}

std::vector<RechargeRow> XinQuTeHuiPage9::SortedRows(const OpenServiceAcitivityData& data) {
  std::vector<RechargeRow> rows;
  TablePtr cfg = Data::OpenServerCfg();
  const json* recharge = cfg ? FindMember(*cfg, "Recharge") : nullptr;
  const json* gold = recharge ? FindSetMember(*recharge, "Gold") : nullptr;
  const json* rewards = recharge ? FindSetMember(*recharge, "Rewards") : nullptr;
  if (!gold || !gold->is_array()) return rows;
  for (std::size_t i = 0; i < gold->size(); ++i) {
    RechargeRow r;
    r.index = static_cast<int>(i) + 1;
    r.need = NumberAs<std::int64_t>((*gold)[i], "Recharge.Gold").value_or(0);
    if (rewards && rewards->is_array() && i < rewards->size()) r.rewards = Awards(&(*rewards)[i], "Recharge.Rewards");
    r.state = data.GetChargeRewardState(r.index);
    // The state picks a band and the tier index orders rows within it. With tier 1 fetched, tier 2
    // claimable and tier 3 not reached, the keys are 300001, 100002 and 200003, so the list reads
    // 2, 3, 1. The bands stay apart as long as indexes are below 100000.
    r.sortIndex = (r.state == 1 ? 100000 : r.state == 2 ? 300000 : 200000) + r.index;
    rows.push_back(std::move(r));
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RechargeRow& a, const RechargeRow& b) { return a.sortIndex < b.sortIndex; });
  return rows;
}

void XinQuTeHuiPage9::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view) return;
  item_list = MakeGrid<XinQuTeHuiRechargeCell>(*view, "ljczPane", "ph_recharge_cell", 1);
  if (item_list) item_list->JumpToTop();
  XUI::AddClickEventListener(view->GetNode("gotoRechargeBtn"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
  });
  // A full redraw is needed here, unlike on the rebate page, because a changed state can move a
  // row to another place in the list.
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_ADDUP_CHARGE, [this] { FlushPageView(); }));
}

void XinQuTeHuiPage9::UpdateData(const json&) {
  if (Ctrl()) Ctrl()->ReqChargeInfo();
  FlushPageView();
}

void XinQuTeHuiPage9::FlushPageView() {
  if (!view_ || !Model()) return;
  TablePtr cfg = Data::OpenServerCfg();
  const json* recharge = cfg ? FindMember(*cfg, "Recharge") : nullptr;
  SetText(view_->GetNode("page9_messageText"), recharge ? LooseText(*recharge, "desc") : std::string());
  // Shows a fixed text from the language table where the other two pages show the event dates.
  SetText(view_->GetNode("page9_timeText"), Language::Get("XinQuTeHui", "YongJiu").value_or(""));
  const std::int64_t rate = xqth::ExchangeRate();
  SetText(view_->GetNode("rechargeMoneyText"), FormatText(Language::Get("XinQuTeHui", "LeiJiMoneyText").value_or(""),
                                                          rate > 0 ? Model()->GetChargeMoney() / rate : 0));
  if (item_list) {
    item_list->SetDataList(SortedRows(*Model()));
    // Returns to the top after sorting, where a claimable tier stands if there is one.
    item_list->JumpToTop();
  }
}

void XinQuTeHuiPage9::DeleteMe() {
  // Unbinds the event before the grid and view are dropped, since its callback redraws through
  // both.
  events_.Reset();
  item_list.reset();
  view_ = nullptr;
}
