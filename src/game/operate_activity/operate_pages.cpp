/*
 * Builds and redraws a family of activity pages: race tiers, money rankings, score and gift-bag
 * shops, boss pages and a countdown. InitPage keeps the view, which also marks the page as built,
 * and lays lists or cells over that view's named nodes. Pages whose content can change bind a
 * redraw to a global event, and the redraw reads the activity data and config afresh. UpdateData
 * usually sets the description or asks for data, and clicks mostly leave as requests through the
 * activity controller. Where a page holds event bindings, DeleteMe drops them before the widgets
 * they redraw.
 */
#include "game/operate_activity/operate_pages.h"

#include <algorithm>
#include <limits>

#include "engine/clock.h"
#include "engine/text.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/digit_set.h"
#include "game/common/alert.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rgb_colour.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/compose_data.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/discount_payback_gift_bag_kind.h"
#include "game/operate_activity/kinds/god_weapon_standard_kind.h"
#include "game/operate_activity/kinds/pretty_gift_bag_kind.h"
#include "game/operate_activity/kinds/spend_score_kind.h"
#include "game/operate_activity/kinds/sports_rank_kind.h"
#include "game/operate_activity/kinds/sports_type_kind.h"
#include "game/operate_activity/kinds/ten_time_explore_kind.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_activity_items.h"
#include "game/operate_activity/operate_row_widgets.h"
#include "game/operate_activity/shop_items.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;
using namespace operact_ui;

// A null view or a missing rich text is skipped without a word, which lets UpdateData call this on
// a page that InitPage has not built or whose layout lacks the node.
void RichAt(XuiBaseView* view, std::string_view name, const std::string& text, double size = 20,
            COLOR3B colour = COLOR3B::WHITE) {
  if (!view) return;
  if (auto* rich = view->GetNode<engine::RichText>(name)) RichTextUtil::ParseRichText(rich, text, size, colour);
}

using node_util::SetText;

void ShowAt(XuiBaseView* view, std::string_view name, bool on) {
  if (!view) return;
  if (engine::Node* n = view->GetNode(name)) n->SetVisible(on);
}

// The pointer belongs to the activity's own config. Fetch it again for each use, as the callers
// here do, instead of keeping it in a page. Null covers both an unknown act and an act without a
// config.
const nlohmann::json* Config(int act_id) {
  const OperateActivityData* d = Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(act_id) : nullptr;
  return cfg && cfg->config ? cfg->config.get() : nullptr;
}

// Null or a non-array gives an empty list, so the result of a config lookup can be passed straight
// in.
std::vector<ItemDataWrapper> Items(const nlohmann::json* list, std::string_view what) {
  if (!list || !list->is_array()) return {};
  return ItemData::AwardsToItems(ReadAwardRecords(*list, what));
}

// The empty result is what lets callers hide or clear an item cell when the config lists no award.
std::optional<ItemDataWrapper> FirstItem(const nlohmann::json* list, std::string_view what) {
  std::vector<ItemDataWrapper> items = Items(list, what);
  if (items.empty()) return std::nullopt;
  return items.front();
}

// Both ends count, and the list positions start at 1: for the range 3 to 7, days 3 and 7 match and
// day 8 does not. A missing or short range matches no day, which sends callers on to their default
// entry.
bool InRange(const nlohmann::json* range, int day) {
  if (!range || !range->is_array() || range->size() < 2) return false;
  return day >= operact::IntAt(range, 1) && day <= operact::IntAt(range, 2);
}

// A list of item cells `gap` apart over a placeholder of the page.
std::unique_ptr<ListView> CellStrip(XuiBaseView& view, std::string_view pane, std::string_view ph, double gap) {
  return ListOver(view, pane, ph, MakeRenderFactory<GridCell>(), ListView::Direction::Horizontal, gap);
}

// A grid laid over a placeholder of the page, under the page's holder.
std::unique_ptr<GridScroll> GridOver(XuiBaseView& view, std::string_view pane, std::string_view ph, int cols,
                                     double cell_w, double cell_h, RenderFactory f) {
  // Either the holder or the placeholder may be absent from a layout. The result is then null, so
  // pages test their grid before each use.
  engine::Node* parent = view.GetNode(pane);
  const std::optional<XuiPlaceholder> area = view.GetPlaceholder(ph);
  if (!parent || !area) return nullptr;
  auto grid = std::make_unique<GridScroll>();
  grid->Create(parent, area->x, area->y, area->w, area->h, cols, cell_w, cell_h, std::move(f), 10);
  if (grid->GetView()) grid->GetView()->SetName(std::string(ph));
  return grid;
}

// The help text is looked up by act id. An act with no text opens nothing, so no empty tip
// appears.
void OpenHelp(int act_id, std::string_view title_entry_module = "OperateActivity") {
  const std::optional<std::string> content = Language::GetByKey("OperateActivity", "Content", std::to_string(act_id));
  if (!content || !DescTip::Instance) return;
  DescTip::Instance->SetContent(*content, Language::Get(title_entry_module, "Title", 1).value_or(""));
}

}  // namespace

// ---- Shared rules ----

namespace operate_pages {

// Sorts a copy, leaving the stored tiers in their own order. The highest rank_l comes first and
// equal ones go by idx: rank_l 10, 30, 30 with idx 1, 2, 3 comes out as idx 2, 3, 1.
std::vector<SportsTier> SortedTiers(const std::vector<SportsTier>& tiers) {
  std::vector<SportsTier> out = tiers;
  std::stable_sort(out.begin(), out.end(), [](const SportsTier& a, const SportsTier& b) {
    if (a.rank_l != b.rank_l) return a.rank_l > b.rank_l;
    return a.idx < b.idx;
  });
  return out;
}

// The attribute name plays three parts. For the double weapon act it is a format for the two
// compose numbers, and value is not used; for a standard-group act it is a format for value;
// otherwise it is plain text set beside value in the HasSome line. The double weapon test has to
// come first, because its name takes two arguments and the next branch supplies one.
std::string AttrLine(int act_id, std::int64_t value, std::optional<std::pair<int, int>> compose) {
  const std::string name = OperateActivityData::GetAttrNameByActID(act_id);
  if (act_id == ID::DOUBLE_WEAPON_SPORTS) {
    // With no compose state yet, the line shows 0 and 0.
    const std::pair<int, int> s = compose.value_or(std::pair<int, int>{0, 0});
    return FormatText(name, s.first, s.second);
  }
  if (OperateActivityData::IsStandardGroupAct(act_id)) return FormatText(name, value);
  return FormatText(Language::Text("OperateActivity", "HasSome"), value, name);
}

// Returns an empty string when the data, the span or the clock is missing, so a caller can put the
// result straight into a label.
std::string DateSpanText(int act_id) {
  const OperateActivityData* d = Data();
  if (!d) return {};
  const std::optional<OperateActivityData::DateSpan> span = d->GetActTimeByActId(act_id);
  if (!span) return {};
  engine::Clock* clock = engine::Clock::Current();
  if (!clock) return {};
  const std::tm s = clock->LocalTime(span->start);
  const std::tm e = clock->LocalTime(span->end);
  // std::tm counts years from 1900 and months from 0, hence the additions: tm_year 125 with tm_mon
  // 0 prints as 2025 and 1. A one-day act prints its start date alone.
  if (d->IsOneDayAct(act_id))
    return FormatText(Language::Text("Common", "ActTimeTxt2"), s.tm_year + 1900, s.tm_mon + 1, s.tm_mday);
  return FormatText(Language::Text("Common", "ActTimeTxt"), s.tm_year + 1900, s.tm_mon + 1, s.tm_mday, e.tm_year + 1900,
                    e.tm_mon + 1, e.tm_mday);
}

}  // namespace operate_pages

namespace {

// No compose data, or no state for this track, gives nullopt, which AttrLine turns into zeros.
std::optional<std::pair<int, int>> DoubleWeaponCompose() {
  if (!ComposeData::Instance) return std::nullopt;
  const std::optional<ComposeTrackState> s = ComposeData::Instance->GetComposeDataByType(ComposeData::Type[11]);
  if (!s) return std::nullopt;
  return std::pair<int, int>{s->step, s->star};
}

// The rows are copies of the tiers, so the list does not point into the activity state.
std::vector<std::any> TierRows(const SportsTypeState& s) {
  const std::vector<SportsTier> sorted = operate_pages::SortedTiers(s.awards_info);
  return std::vector<std::any>(sorted.begin(), sorted.end());
}

}  // namespace

// ---- Race page ----

int OperateSportsActPage::SelectedAct() const { return view_ ? view_->GetSelecActId() : 0; }

// The cast is needed because this page takes its act id from the window's selection. Any other
// kind of view leaves view_ null, and the other methods then do nothing or ask for nothing.
void OperateSportsActPage::InitPage(XuiBaseView* view) {
  if (view_) return;
  view_ = dynamic_cast<ActivitySetWindow*>(view);
  if (!view_) return;
  list_ = ListOver(*view_, "layout_exp_sports", "ph_item_list_1", MakeRenderFactory<OperateSportsItem>(),
                   ListView::Direction::Vertical, 8);
  // The callback captures this page, so the binding must not outlive it; DeleteMe empties it
  // before the list goes.
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SPORTS_TYPE_DATA_CHANGE, [this] { OnDataChange(); }));
}

// Only sends the request. The rows are drawn by OnDataChange once SPORTS_TYPE_DATA_CHANGE fires.
void OperateSportsActPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (view_) ReqData(SelectedAct());
}

void OperateSportsActPage::DeleteMe() {
  binding_ = ScopedBinding();
  list_.reset();
  last_act_id_ = 1;
  view_ = nullptr;
}

// The event carries no act id, so the state is looked up for whichever act is selected at that
// moment. If that act has no state, the text and rows stay as they were.
void OperateSportsActPage::OnDataChange() {
  const OperateActivityData* d = Data();
  const int act = SelectedAct();
  const SportsTypeState* s = d ? d->Kind<OpSportsTypeKind>().GetStandardSportsDataByActId(act) : nullptr;
  if (!s || !view_) return;
  RichAt(view_, "rich_get_exp", operate_pages::AttrLine(act, s->value, DoubleWeaponCompose()), 20, COLOR3B::GREEN);
  if (!list_) return;
  list_->SetDataList(TierRows(*s));
  // Scrolls back only when the act changes. A refresh of the same act, for example after a tier is
  // claimed, keeps the player's place in the list.
  if (act != last_act_id_) {
    last_act_id_ = act;
    list_->JumpToTop();
  }
}

// ---- Standard group ----

void OperateStandardGroupBtnRender::CreateChild() {
  SetContentSize({kW, kH});
  auto bg = Image(this, "btn_img", ResPath::GetCommon("toggle_2_normal"), kW / 2, kH / 2, 0);
  bg->SetScale9Enabled(true);
  bg->SetContentSize({kW, kH});
  auto name = Label(this, "lbl_act_name", 20, kW / 2, kH / 2, {0.5, 0.5}, 100);
  name->EnableOutline({0, 0, 0}, 1);
  name->SetTextColor(kNormalColour);
  Image(this, "img_remind", ResPath::GetCommon("remind_flag"), kW - 10, kH - 10, 101)->SetVisible(false);
  // Picks up a selection that came before the children existed, when CreateSelectEffect found no
  // btn_img and merely set the flag. The flag is cleared before the call because the call may set
  // it again. The frame's visibility follows IsSelect, since the button may have been deselected
  // in the meantime.
  if (cache_select) {
    cache_select = false;
    CreateSelectEffect();
    if (select_effect) select_effect->SetVisible(IsSelect());
  }
}

// An act missing from the remind list counts as having no reminder. Kept apart from OnFlush so
// that the page's FlushRemind can update the dots without setting the buttons' data again.
void OperateStandardGroupBtnRender::FlushDot() {
  const OperateActEntry* e = GetDataAs<OperateActEntry>();
  const OperateActivityData* d = Data();
  if (!e || !d) return;
  const std::map<int, bool>& list = d->GetRemindList();
  auto it = list.find(e->act_id);
  ShowNode(*this, "img_remind", it != list.end() && it->second);
}

void OperateStandardGroupBtnRender::OnFlush() {
  const OperateActEntry* e = GetDataAs<OperateActEntry>();
  if (!e) return;
  SetName("standard_btn_" + std::to_string(e->act_id));
  SetText(*this, "lbl_act_name", e->act_name);
  FlushDot();
}

// The name's colour changes on both selecting and deselecting; everything after it is for
// selecting alone.
void OperateStandardGroupBtnRender::OnSelectChange(bool selected) {
  if (auto* t = Child<engine::Text>(*this, "lbl_act_name")) t->SetTextColor(selected ? kSelectColour : kNormalColour);
  const OperateActEntry* e = GetDataAs<OperateActEntry>();
  if (!selected) return;
  if (e) {
    std::map<int, int>& clicked = OperateClickedNoRemind();
    // Only acts listed in the map are handled here. The map is taken by reference, so the lowered
    // count outlasts this button. A count of 1 becomes 0 and stays there on later clicks. The
    // count has to drop before DoRemindByActID runs, so that the reminder is worked out from the
    // new value.
    if (auto it = clicked.find(e->act_id); it != clicked.end()) {
      ShowNode(*this, "img_remind", false);
      it->second = std::max(it->second - 1, 0);
      if (OperateActivityCtrl::Instance) OperateActivityCtrl::Instance->DoRemindByActID(e->act_id);
    }
  }
  CreateSelectEffect();
}

// Can be called before CreateChild has made the background that the frame copies its size and
// position from. In that case the wish is kept in cache_select and CreateChild carries it out.
void OperateStandardGroupBtnRender::CreateSelectEffect() {
  engine::Node* bg = IsBuilt() ? GetChildByName("btn_img") : nullptr;
  if (!bg) {
    cache_select = true;
    return;
  }
  // One frame serves the button for its whole life; a second call must not stack another on top.
  if (select_effect) return;
  auto frame = engine::ImageView::Create(ResPath::GetCommon("toggle_2_select"));
  if (!frame) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  frame->SetScale9Enabled(true);
  frame->SetCapInsets({34, 16, 37, 13});
  frame->SetName("standard_btn_select");
  frame->SetContentSize(bg->GetContentSize());
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(bg->GetPosition());
  // Layer 99 puts the frame over the background at 0 but under the name at 100 and the reminder
  // dot at 101. A higher layer would cover both.
  AddChild(frame, 99);
  select_effect = frame;
}

void OperateSportsActGroupPage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  // The id outlives DeleteMe, so it is cleared here and a rebuilt page starts with no act chosen.
  selec_act_id = 0;
  btns_ = ListOver(*view_, "layout_exp_sports_standardgroup", "ph_btns_list_standardgroup",
                   MakeRenderFactory<OperateStandardGroupBtnRender>(), ListView::Direction::Horizontal, 4);
  if (btns_) btns_->SetSelectCallBack([this](BaseRender*, int index) { OnSelect(index); });
  list_ = ListOver(*view_, "layout_exp_sports_standardgroup", "ph_item_list_1_standardgroup",
                   MakeRenderFactory<OperateSportsItem>(), ListView::Direction::Vertical, 8);
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SPORTS_TYPE_DATA_CHANGE, [this] { OnDataChange(); }));
}

// Refills the buttons with the standard acts open today and goes back to the first one. The data
// request itself is made in OnSelect, the list's select callback, so with no open acts nothing is
// asked for.
void OperateSportsActGroupPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const OperateActivityData* d = Data();
  if (!btns_ || !d) return;
  btns_->SetDataList(d->GetOpenDayStandardActsList());
  if (btns_->GetCount() > 0) btns_->SelectIndex(1);
}

// List positions start at 1 while the data vector starts at 0, so button 1 reads slot 0. The range
// test keeps 0 and positions past the end away from the vector. The pointer form of any_cast gives
// null for a row of another type instead of throwing.
void OperateSportsActGroupPage::OnSelect(int index) {
  if (!btns_ || index < 1 || index > btns_->GetCount()) return;
  const auto* e = std::any_cast<OperateActEntry>(&btns_->GetDataList()[static_cast<std::size_t>(index - 1)]);
  if (!e) return;
  selec_index = index;
  // Set before the request, because OnDataChange uses this id to find the state to draw.
  selec_act_id = e->act_id;
  ReqData(e->act_id);
}

// Works like the race page's redraw, but the act comes from the chosen button, not from the
// window, since several acts share this one page.
void OperateSportsActGroupPage::OnDataChange() {
  const OperateActivityData* d = Data();
  const SportsTypeState* s = d ? d->Kind<OpSportsTypeKind>().GetStandardSportsDataByActId(selec_act_id) : nullptr;
  if (!s || !view_) return;
  RichAt(view_, "rich_get_exp_standardgroup", operate_pages::AttrLine(selec_act_id, s->value, DoubleWeaponCompose()),
         20, COLOR3B::GREEN);
  if (!list_) return;
  list_->SetDataList(TierRows(*s));
  if (selec_act_id != last_act_id_) {
    last_act_id_ = selec_act_id;
    list_->JumpToTop();
  }
}

// Touches the dots alone, so the chosen button and the scroll position stay as they are.
void OperateSportsActGroupPage::FlushRemind() {
  if (!btns_) return;
  for (BaseRender* cell : btns_->GetAllItems())
    if (auto* b = dynamic_cast<OperateStandardGroupBtnRender*>(cell)) b->FlushDot();
}

void OperateSportsActGroupPage::DeleteMe() {
  binding_ = ScopedBinding();
  btns_.reset();
  list_.reset();
  last_act_id_ = 1;
  view_ = nullptr;
}

// ---- Money rankings ----

void OperateMoneyRankPage::InitPage(XuiBaseView* view) {
  if (view_) return;
  view_ = dynamic_cast<ActivitySetWindow*>(view);
  if (!view_) return;
  list_ = ListOver(*view_, "layout_money_rank", "ph_item_list_8_rank", MakeRenderFactory<OperateMoneyRankItem>(),
                   ListView::Direction::Vertical, 8);
  // This event names its act. Redraw drops those for an act the player is not looking at.
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::MONEY_RANK_DATA, [this](int act_id) { Redraw(act_id); }));
  XUI::AddClickEventListener(view_->GetNode("btn_rank_tip_rank"), [this](engine::Node*) { OnHelp(); });
}

// The parameter is expected to be the act id itself; anything but an integer is ignored. No
// request is sent from here, and the page is drawn from the data already held.
void OperateMoneyRankPage::UpdateData(const nlohmann::json& param_t) {
  if (param_t.is_number_integer()) Redraw(param_t.get<int>());
}

// A rank above 0 fills text entry 1; anything else counts as unranked and puts the entry condition
// inside entry 2. The condition comes from entry 8 for the recharge ranking and entry 4 otherwise.
// least must already be in the unit to be shown, which Redraw sees to.
std::string OperateMoneyRankPage::MyRankLine(int act_id, int rank, std::int64_t least) {
  const bool recharge = act_id == ID::RECHARGE_RANK;
  auto entry = [](int n) { return Language::Get("OperateActivity", "SportsRankTexts", n).value_or(""); };
  if (rank > 0) return FormatText(entry(1), rank, std::string());
  const std::string cond = FormatText(entry(recharge ? 8 : 4), OperateActivityData::GetChargeOrSpendStr(act_id), least);
  return FormatText(entry(2), cond);
}

// The selected act has to match, because one page and one set of nodes serve more than one
// ranking, and late data for another act would overwrite what is shown.
void OperateMoneyRankPage::Redraw(int act_id) {
  if (!view_ || !view_->GetNode("layout_money_rank") || act_id != view_->GetSelecActId()) return;
  const OperateActivityData* d = Data();
  if (!d) return;
  const bool recharge = act_id == ID::RECHARGE_RANK;
  if (auto* img = view_->GetNode<engine::ImageView>("img_rank_type"))
    img->LoadTexture(ResPath::GetOperateActsRes(recharge ? "word_11" : "word_12"));
  // Both labels are emptied first because they are filled further down only for acts that have a
  // charge or spend text. Otherwise the previous act's figures would stay on screen.
  SetText(view_, "lbl_cur_money_title_rank", "");
  SetText(view_, "lbl_cur_my_money_rank", "");
  const std::int64_t need = operact::Int(Config(act_id), "needMinValue");
  const std::int64_t own = d->Kind<OpSportsRankKind>().GetSportsRankMyMoneyByActID(act_id).value_or(0);
  // For the recharge ranking, the minimum and the player's own sum are both turned from diamonds
  // into yuan, so the two figures on the page share a unit. For other rankings they are shown as
  // stored.
  const std::int64_t least = recharge ? ItemData::DiamondToRmbYuan(need) : need;
  const std::int64_t amount = recharge ? ItemData::DiamondToRmbYuan(own) : own;
  const std::string amount_text =
      FormatText(Language::Text("OperateActivity", recharge ? "RmbFmt" : "DiamondFmt"), amount);
  const std::string title = Language::Get("OperateActivity", "CurRechargeSpendNum2", recharge ? 1 : 2).value_or("");
  if (!OperateActivityData::GetChargeOrSpendStr(act_id).empty()) {
    SetText(view_, "lbl_cur_money_title_rank", title);
    SetText(view_, "lbl_cur_my_money_rank", amount_text);
  }
  std::string line = MyRankLine(act_id, d->Kind<OpSportsRankKind>().GetSportsRankMyRankByActID(act_id), least);
  const std::string attr = OperateActivityData::GetAttrNameByActID(act_id);
  // The attribute goes in front of the rank line only when both its value and its name are known;
  // otherwise the rank line stands alone.
  if (const std::optional<std::int64_t> value = d->Kind<OpSportsRankKind>().GetSportsRankMyValuByActID(act_id);
      value && !attr.empty())
    line = FormatText(Language::Text("OperateActivity", "HasSome"), *value, attr) + "  " + line;
  RichAt(view_, "rich_my_rank_rank", line);
  if (list_) {
    const std::vector<MoneyRankLine>* lines = d->Kind<OpSportsRankKind>().GetSportsRankShowDataByActID(act_id);
    // An act without ranking lines still sets an empty list, which removes the rows of the act
    // shown before.
    list_->SetDataList(lines ? *lines : std::vector<MoneyRankLine>{});
    // last_id_ is empty after DeleteMe, so the first draw of a rebuilt page starts at the top.
    if (last_id_ != act_id) {
      last_id_ = act_id;
      list_->JumpToTop();
    }
  }
  SetText(view_, "lbl_rank_remain_time_rank", "");
  SetText(view_, "lbl_rank_remain_time_rank", operate_pages::DateSpanText(act_id));
}

void OperateMoneyRankPage::OnHelp() {
  if (view_) OpenHelp(view_->GetSelecActId());
}

void OperateMoneyRankPage::DeleteMe() {
  binding_ = ScopedBinding();
  last_id_.reset();
  list_.reset();
  view_ = nullptr;
}

// ---- Ten-time explore give ----

void Rich10TimesCell::CreateChild() {
  RowBg(*this, kW, kH);
  auto pane = engine::MakeRef<engine::Layout>();
  pane->SetName("itemPane");
  pane->SetContentSize({80, 80});
  pane->SetPosition({kW / 2 - 32, 62});
  AddChild(pane.get(), 5);
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName("item_cell");
  // The item cell is shrunk to fit the small pane; the pane, not the cell, is what is placed in
  // the row.
  cell->SetScale(0.8);
  pane->AddChild(cell.get(), 1);
  Label(this, "item_name", 18, kW / 2, kH - 12);
  Label(this, "left_times", 16, kW / 2, 52);
  Label(this, "text_consume", 16, kW / 2, 34);
  auto btn = Btn(this, "exchangeBtn", kW / 2, 14, Language::Text("OperateActivity", "Exchange"));
  btn->SetContentSize({110, 30});
  btn->SetTitleFontSize(18);
  XUI::AddClickEventListener(btn.get(), [this](engine::Node*) { OnExchange(); });
}

// Fills the cell from its row, including the visible and enabled states. Those are set both ways,
// so a cell given another row does not keep the old one's state.
void Rich10TimesCell::OnFlush() {
  const Rich10TimesRow* r = GetDataAs<Rich10TimesRow>();
  if (!r) return;
  SetName("ten_time_cell_" + std::to_string(r->index));
  const nlohmann::json* award = operact::List(&r->config, "award");
  const std::optional<ItemDataWrapper> first = FirstItem(award, "ten-time exchange award");
  if (engine::Node* pane = GetChildByName("itemPane"))
    if (auto* cell = dynamic_cast<BaseCell*>(pane->GetChildByName("item_cell"))) {
      cell->SetVisible(first.has_value());
      if (first) cell->SetData(*first);
    }
  if (first) {
    if (ItemConfigPtr cfg = ItemData::Config(first->item_id)) {
      SetText(*this, "item_name", cfg->name);
      if (auto* t = Child<engine::Text>(*this, "item_name"))
        t->SetTextColor(RgbColour(static_cast<std::uint32_t>(cfg->color)));
    }
  }
  const std::int64_t limit = operact::Int(&r->config, "limitNum");
  // A limitNum of 0 or less means the goods are unlimited. With limitNum 5 and haveNum 2 the text
  // reads 剩余2个: it shows what is left, not the limit.
  SetText(*this, "left_times", limit > 0 ? "剩余" + std::to_string(r->haveNum) + "个" : std::string("无限制"));
  const std::int64_t need = operact::Int(&r->config, "needScore");
  SetText(*this, "text_consume", std::to_string(need) + "积分");
  // One test drives both the button and the cost's colour. With a score of 120 and a cost of 150
  // the button is off and the cost is red; at exactly 150 the exchange is allowed.
  const bool afford = r->my_score >= need;
  EnableNode(*this, "exchangeBtn", afford);
  if (auto* t = Child<engine::Text>(*this, "text_consume"))
    t->SetTextColor(afford ? RgbColour(0xfffee9) : RgbColour(0xff0000));
}

// The index sent is the goods' place in the day's config list, counted from 1. It is not the
// cell's place in the grid, which differs once goods have been filtered out. The argument after it
// is 1 here and 2 in OnBuy, which separates exchanges from the special offer.
void Rich10TimesCell::OnExchange() {
  const Rich10TimesRow* r = GetDataAs<Rich10TimesRow>();
  if (!r || !OperateActivityCtrl::Instance) return;
  OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::TEN_TIME_EXPLORE_GIVE),
                                                  ID::TEN_TIME_EXPLORE_GIVE, r->index, 1, 1);
}

// week_day has Sunday as 0. For a span starting on Sunday, Sunday gives 1 and Saturday gives 7.
// For a span starting on Friday, Sunday is passed on as 7, so that it falls after Friday's 5 and
// not before it.
int TenTimeExplGivePage::SpanDay(int week_day, int first_week_day) {
  // A span that starts on Sunday counts Sunday as its first day; any other span counts it as
  // the week's seventh.
  if (first_week_day == 0) return week_day + 1;
  const int today = week_day == 0 ? 7 : week_day;
  return DayIndex(today, first_week_day);
}

void TenTimeExplGivePage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  // The grid and the special item are each built only if their node exists, and Refresh tests both
  // before use.
  if (engine::Node* list = view_->GetNode("rich_10_list")) {
    grid_ = std::make_unique<GridScroll>();
    const engine::Size size = list->GetContentSize();
    grid_->Create(list, 0, 0, size.width, size.height, 3, Rich10TimesCell::kW + 6, 166,
                  MakeRenderFactory<Rich10TimesCell>(), 10);
    if (grid_->GetView()) grid_->GetView()->SetName("ten_time_grid");
  }
  if (engine::Node* pane = view_->GetNode("rich_10_time_itemPane")) {
    special_ = engine::MakeRef<BaseCell>();
    special_->Build();
    special_->SetName("ten_time_special");
    pane->AddChild(special_.get(), 5);
  }
  // Anchored at its right edge, so a longer score grows to the left.
  if (auto* score = view_->GetNode<engine::RichText>("rich_10_time_myScore")) score->SetAnchorPoint({1, 0.5});
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::TEN_TIME_GIVE_DATA_CHANGE, [this] { Refresh(); }));
  XUI::AddClickEventListener(view_->GetNode("btn_buy"), [this](engine::Node*) { OnBuy(); });
  // Draws at once from data that arrived before the page was built; without any, Refresh returns
  // and the event triggers the drawing later.
  Refresh();
}

void TenTimeExplGivePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  RichAt(view_, "rich_10_time_give_des", ActDesc(ID::TEN_TIME_EXPLORE_GIVE));
  ReqData(ID::TEN_TIME_EXPLORE_GIVE);
}

// Draws in three steps: the score, the exchange grid, then the special offer. A missing config or
// day entry ends the work early, so the score is updated even when there is nothing to sell today.
void TenTimeExplGivePage::Refresh() {
  const OperateActivityData* d = Data();
  if (!view_ || !d || !d->Kind<OpTenTimeExploreKind>().HasTenTimeExploreGiveData()) return;
  const TenTimeExploreState& s = d->Kind<OpTenTimeExploreKind>().GetTenTimeExploreGiveData();
  RichAt(view_, "rich_10_time_myScore", FormatText("{color;aaaa7f;我的积分：} %d", s.my_score));
  const OperateActCfg* cfg = d->GetActCfgByActID(ID::TEN_TIME_EXPLORE_GIVE);
  const nlohmann::json* config = cfg && cfg->config ? cfg->config.get() : nullptr;
  if (!config) return;
  // The parsed week span is preferred; without one, the first entry of the raw week list gives the
  // starting weekday.
  const int first = cfg->week ? cfg->week->first : static_cast<int>(operact::IntAt(operact::List(config, "week"), 1));
  const int day = SpanDay(d->WeekDay(), first);
  const nlohmann::json* day_entry =
      day >= 1 ? operact::At(operact::List(config, "Awards"), static_cast<std::size_t>(day)) : nullptr;
  if (!day_entry) return;
  const nlohmann::json* items = operact::List(day_entry, "Items");
  const int open_day = d->OpenServerDay();
  std::vector<Rich10TimesRow> rows;
  // The state and the config goods are matched by position alone. The position is stored in the
  // row before goods drop out: if the second of three opens on a later day, the rows carry 1 and
  // 3, and OnExchange still names the right goods.
  for (std::size_t i = 0; i < s.exchange.size(); ++i) {
    const nlohmann::json* goods = operact::At(items, i + 1);
    // The state may list more positions than the config has goods. Such a position is logged and
    // skipped, and the rest are still shown.
    if (!goods) {
      Log("[TenTimeExplGivePage] exchange position ", i + 1, " has no goods");
      continue;
    }
    if (operact::Int(goods, "openday") > open_day) continue;
    rows.push_back({*goods, s.exchange[i], s.my_score, static_cast<int>(i) + 1});
  }
  if (grid_) {
    grid_->SetDataList(rows);
    grid_->JumpToTop();
  }
  const nlohmann::json* tiers = operact::List(day_entry, "ItemBuy");
  const nlohmann::json* tier = nullptr;
  // The first tier whose day range holds the current open day wins. If none does, the first tier
  // in the list is used.
  if (tiers)
    for (const nlohmann::json& t : *tiers)
      if (InRange(operact::List(&t, "cond"), open_day)) {
        tier = &t;
        break;
      }
  if (!tier) tier = operact::At(tiers, 1);
  const nlohmann::json* goods_list = operact::List(tier, "itemList");
  // Both are hidden before the goods are checked, so a day without special goods shows neither the
  // buy button nor the bought mark.
  ShowAt(view_, "img_has_buy", false);
  ShowAt(view_, "btn_buy", false);
  const bool has_goods = goods_list && !goods_list->empty();
  if (special_) special_->SetVisible(has_goods);
  if (!has_goods) return;
  std::optional<int> offer;
  // Finds the first special goods not bought yet. With buyState 1, 0, 0 the offer is position 2;
  // the third comes up only after the second is bought.
  for (std::size_t i = 0; i < s.buyState.size(); ++i) {
    if (s.buyState[i] != 0) continue;
    if (!operact::At(goods_list, i + 1)) {
      Log("[TenTimeExplGivePage] special goods position ", i + 1, " has no goods");
      continue;
    }
    offer = static_cast<int>(i) + 1;
    break;
  }
  auto show_goods = [this](const nlohmann::json* goods) {
    const std::optional<ItemDataWrapper> item = FirstItem(operact::List(goods, "award"), "ten-time special award");
    if (!special_) return;
    if (item) {
      special_->SetData(*item);
    } else {
      // Without this, goods that have no award would show the icon of the goods before them.
      special_->ClearData();
    }
  };
  if (offer) {
    const nlohmann::json* goods = operact::At(goods_list, static_cast<std::size_t>(*offer));
    show_goods(goods);
    ShowAt(view_, "btn_buy", true);
    SetText(view_, "cur_price", std::to_string(operact::Int(goods, "needGoldNum")));
    XUI::SetStrikethrough(view_->GetNode("old_price"), std::to_string(operact::Int(goods, "needGoldNum2")),
                          {255, 0, 0});
    // Kept for OnBuy, which sends the position that was on screen.
    offer_pos_ = offer;
    return;
  }
  // Every listed position is bought or has no goods, so the last goods stay on display with the
  // bought mark and a price of 0. back() is allowed because an empty list returned earlier.
  show_goods(&goods_list->back());
  ShowAt(view_, "img_has_buy", true);
  SetText(view_, "cur_price", "0");
  XUI::SetStrikethrough(view_->GetNode("old_price"), "0", {255, 0, 0});
}

// Does nothing until Refresh has found an offer. The 2 marks a special purchase, against the 1 of
// an exchange.
void TenTimeExplGivePage::OnBuy() {
  if (!offer_pos_ || !OperateActivityCtrl::Instance) return;
  OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::TEN_TIME_EXPLORE_GIVE),
                                                  ID::TEN_TIME_EXPLORE_GIVE, *offer_pos_, 2, 1);
}

void TenTimeExplGivePage::DeleteMe() {
  binding_ = ScopedBinding();
  grid_.reset();
  // The cell hangs on a pane of the view, so it is taken off before the pointer is dropped;
  // otherwise a rebuilt page would put a second cell beside it.
  if (special_) special_->RemoveFromParent();
  special_.reset();
  view_ = nullptr;
}

// ---- Spend-score shop ----

void OperateSpendScorePage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  if (auto* rich = view_->GetNode<engine::RichText>("rich_own_spend_score")) rich->SetAnchorPoint({1, 0.5});
  const std::optional<XuiPlaceholder> item = view_->GetPlaceholder("ph_spend_score_item");
  // Without the item placeholder, the cell's own size stands in for the grid's row and column.
  const double row_h = (item ? item->h : SpendScoreItemRender::kH) + 2;
  const double col_w = item ? item->w : SpendScoreItemRender::kW;
  // The shop cell is drawn at its own size and shrunk to the grid's column.
  const double scale = std::min(1.0, col_w / SpendScoreItemRender::kW);
  // A column half the cell's width gives a scale of 0.5, while a wider column gives 1, so cells
  // are never enlarged. The scale is captured by value because the factory is kept by the grid
  // after InitPage returns.
  grid_ = GridOver(*view_, "layout_spend_score", "ph_spend_score_info_list", kColumns, col_w, row_h, [scale] {
    auto cell = engine::MakeRef<SpendScoreItemRender>();
    cell->SetScale(scale);
    return engine::RefPtr<BaseRender>(cell);
  });
  FillGrid();
  if (grid_) grid_->JumpToTop();
  // Three events share the redraw work: a data change refreshes the score, an item update replaces
  // one cell, and a removal refills the grid.
  bindings_.clear();
  bindings_.emplace_back(GlobalEventSystem::Bind(E::SPEND_SCORE_DATA_CHANGE, [this] { OnDataChange(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(E::SPEND_SCORE_UPDATE_ITEM, [this](int idx) { OnUpdateItem(idx); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(E::SPEND_SCORE_DEL_ITEM, [this] { OnDelItem(); }));
  ShowScore();
}

void OperateSpendScorePage::UpdateData(const nlohmann::json& /*param_t*/) {
  RichAt(view_, "rich_spend_score_des", ActDesc(ID::SPEND_SCORE));
}

// Shows 0 before there is data. If the language entry is missing, the bare number is shown.
void OperateSpendScorePage::ShowScore() {
  const OperateActivityData* d = Data();
  RichAt(view_, "rich_own_spend_score",
         FormatText(Language::Get("OperateActivity", "SpendScoreTexts", 1).value_or("%d"),
                    d ? d->Kind<OpSpendScoreKind>().GetOwnSpendScoreVal() : std::int64_t{0}));
}

// Missing shop data gives an empty grid, and OnDataChange takes that count of 0 as the sign to
// fill it later.
void OperateSpendScorePage::FillGrid() {
  const OperateActivityData* d = Data();
  if (!grid_ || !d) return;
  const std::optional<std::vector<SpendScoreRow>>& rows = d->Kind<OpSpendScoreKind>().GetSpendScoreShopData();
  grid_->SetDataList(rows ? *rows : std::vector<SpendScoreRow>{});
}

void OperateSpendScorePage::OnDataChange() {
  ShowScore();
  // Data that arrive after the page was built fill a grid still empty; a full grid keeps its
  // cells (and the player's scroll).
  if (grid_ && grid_->GetCount() == 0) FillGrid();
}

// Replaces the data of the one cell whose row has this idx, so the other cells and the scroll
// position are left alone. Rows are matched by idx and not by position. An idx that is unknown or
// not in the grid changes just the score.
void OperateSpendScorePage::OnUpdateItem(int idx) {
  ShowScore();
  const OperateActivityData* d = Data();
  if (!grid_ || !d || !d->Kind<OpSpendScoreKind>().GetSpendScoreShopData()) return;
  const std::vector<SpendScoreRow>& rows = *d->Kind<OpSpendScoreKind>().GetSpendScoreShopData();
  auto row = std::find_if(rows.begin(), rows.end(), [idx](const SpendScoreRow& r) { return r.idx == idx; });
  if (row == rows.end()) return;
  for (BaseRender* cell : grid_->GetAllItems()) {
    const SpendScoreRow* shown = cell ? cell->GetDataAs<SpendScoreRow>() : nullptr;
    if (shown && shown->idx == idx) {
      cell->SetData(*row);
      return;
    }
  }
}

// A removal shifts the rows behind it, so the whole grid is filled again instead of one cell.
void OperateSpendScorePage::OnDelItem() {
  ShowScore();
  FillGrid();
}

void OperateSpendScorePage::DeleteMe() {
  bindings_.clear();
  grid_.reset();
  view_ = nullptr;
}

// ---- Discount payback gift bag ----

const nlohmann::json* OperDiscountPaybackGiftBagPage::Group(const nlohmann::json* awards, int open_day) {
  // The first group whose day range holds open_day is taken, or the first group of all when none
  // does. The result points into awards, so it is good only as long as that config is.
  if (!awards || !awards->is_array() || awards->empty()) return nullptr;
  for (const nlohmann::json& g : *awards)
    if (InRange(operact::List(&g, "cond"), open_day)) return &g;
  return &awards->front();
}

// Works out what to show after bought_idx bags. backGoldNum is a running total, so a bag's own
// share is its total minus the one before. With totals 100, 250 and 450 and one bag bought, total
// is 100, number is 150 and award_index is 2. With all three bought, total is 450 and the last
// bag's award is shown.
DiscountPaybackShow OperDiscountPaybackGiftBagPage::Compute(const nlohmann::json* items, int bought_idx) {
  DiscountPaybackShow out;
  const int n = items && items->is_array() ? static_cast<int>(items->size()) : 0;
  int k = bought_idx;
  // Keeps a count that does not fit the config from reading past it: with three bags, 5 becomes 3
  // and -1 becomes 0. The mismatch is logged.
  if (k < 0 || k > n) {
    Log("[OperDiscountPaybackGiftBagPage] bought_idx ", bought_idx, " outside 0..", n);
    k = std::clamp(k, 0, n);
  }
  // k is the position of the last bag bought, counted from 1. At 0 there is none, so last_back is
  // 0 and the first bag shows its full amount.
  const nlohmann::json* last = k > 0 ? operact::At(items, static_cast<std::size_t>(k)) : nullptr;
  const nlohmann::json* next = k < n ? operact::At(items, static_cast<std::size_t>(k + 1)) : nullptr;
  const std::int64_t last_back = last ? operact::Int(last, "backGoldNum") : 0;
  out.total = last_back;
  if (next) {
    out.all_bought = false;
    out.cur_price = operact::Int(next, "needGoldNum");
    out.old_price = operact::Int(next, "oldGoldNum");
    // The config numbers are 64-bit; saturating holds an oversized one at the limit instead of
    // letting it wrap.
    out.discount = SaturatingInt(operact::Int(next, "discount"));
    out.number = SaturatingSub(operact::Int(next, "backGoldNum"), last_back);
    out.award_index = k + 1;
    if (const nlohmann::json* a = operact::List(next, "award")) out.award = *a;
    return out;
  }
  // Reached when no bag is left. An empty config has no last bag either, and the award then stays
  // unset.
  if (last)
    if (const nlohmann::json* a = operact::List(last, "award")) out.award = *a;
  return out;
}

void OperDiscountPaybackGiftBagPage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  if (engine::Node* pane = view_->GetNode("itemPane")) cells_ = Cells(pane, kCells, 0, 0, 85, "payback_item_");
  if (engine::Node* holder = view_->GetNode("layout_total_num")) {
    const engine::Size size = holder->GetContentSize();
    number_ = DigitBar(holder, "payback_number", ResPath::GetFightRoot("o_"), size.width / 2, size.height / 2);
    if (number_) number_->SetSpace(-12);
  }
  if (auto* total = view_->GetNode<engine::RichText>("totalBack")) total->SetAnchorPoint({1, 0.5});
  XUI::AddClickEventListener(view_->GetNode("btn_payback_buy"), [this](engine::Node*) { OnBuy(); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::DISCOUNT_PAYBACK_GIFT_BAG_DATA, [this] { Refresh(); }));
  Refresh();
}

void OperDiscountPaybackGiftBagPage::UpdateData(const nlohmann::json& /*param_t*/) {
  RichAt(view_, "rich_discountpayback_gift_bag_des", ActDesc(ID::DISCOUNT_PAYBACK_GIFT_BAG));
}

// Derives everything from the config and the bought count on each call and stores just
// award_index_, so it can run at any time after InitPage.
void OperDiscountPaybackGiftBagPage::Refresh() {
  const OperateActivityData* d = Data();
  const nlohmann::json* config = Config(ID::DISCOUNT_PAYBACK_GIFT_BAG);
  if (!view_ || !d || !config) return;
  const nlohmann::json* group = Group(operact::List(config, "Awards"), d->OpenServerDay());
  const DiscountPaybackShow show =
      Compute(operact::List(group, "Items"), d->Kind<OpDiscountPaybackGiftBagKind>().GetDiscountPaybackGiftBagData());
  RichAt(view_, "totalBack", FormatText("{color;aaaa7f;返钻总值:} %d", show.total));
  std::vector<ItemDataWrapper> items = Items(&show.award, "discount payback award");
  // The page has a fixed number of cells; awards beyond them are not shown.
  if (items.size() > cells_.size()) items.resize(cells_.size());
  ShowItems(cells_, items);
  if (number_) number_->SetNumber(show.number);
  ShowAt(view_, "layout_normal_state", !show.all_bought);
  ShowAt(view_, "img_payback_has_buy", show.all_bought);
  SetText(view_, "payback_cur_price", std::to_string(show.cur_price));
  XUI::SetStrikethrough(view_->GetNode("payback_old_price"), std::to_string(show.old_price), {255, 0, 0});
  // Compute fills in the discount only while a bag is left, so the picture is not looked up once
  // all are bought.
  if (!show.all_bought)
    if (auto* img = view_->GetNode<engine::ImageView>("img_num"))
      img->LoadTexture(ResPath::GetLimitedActivity("num_" + std::to_string(show.discount)));
  award_index_ = show.award_index;
}

// Bag positions start at 1, so an index of 0 or less means there is nothing to claim.
void OperDiscountPaybackGiftBagPage::OnBuy() {
  if (award_index_ > 0) Claim(ID::DISCOUNT_PAYBACK_GIFT_BAG, award_index_, 1);
}

void OperDiscountPaybackGiftBagPage::DeleteMe() {
  binding_ = ScopedBinding();
  // The cells hang on the view's pane and have to be taken off it, or a rebuilt page would lay new
  // ones over them.
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  Drop(number_);
  view_ = nullptr;
}

// ---- Pretty gift bag ----

std::vector<PrettyGiftBag> OperatePrettyGiftBagPage::Shown(const std::vector<PrettyGiftBag>& bags, int open_day) {
  // A bag without a day range is shown on every day; a range includes both its ends. The lowest
  // priority number comes first and equal ones go by idx: priorities 2, 1, 1 with idx 1, 3, 2 give
  // idx 2, 3, 1.
  std::vector<PrettyGiftBag> out;
  for (const PrettyGiftBag& b : bags)
    if (!b.open_day || (open_day >= b.open_day->first && open_day <= b.open_day->second)) out.push_back(b);
  std::stable_sort(out.begin(), out.end(), [](const PrettyGiftBag& a, const PrettyGiftBag& b) {
    if (a.priority != b.priority) return a.priority < b.priority;
    return a.idx < b.idx;
  });
  return out;
}

void OperatePrettyGiftBagPage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  list_ = ListOver(*view_, "layout_pretty_gift_bag", "ph_list_pretty_gift_bag",
                   MakeRenderFactory<OperatePrettyGiftBagRender>(), ListView::Direction::Vertical, 5);
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::PRETTY_GIFT_BAG_DATA, [this] { Refresh(); }));
  Refresh();
}

void OperatePrettyGiftBagPage::UpdateData(const nlohmann::json& /*param_t*/) {
  RichAt(view_, "rich_pretty_gift_bag_des", ActDesc(ID::PRETTY_GIFT_BAG));
}

// Filters and sorts again on each change, since both the bags and the open day may have moved on.
void OperatePrettyGiftBagPage::Refresh() {
  const OperateActivityData* d = Data();
  if (!list_ || !d) return;
  list_->SetDataList(Shown(d->Kind<OpPrettyGiftBagKind>().GetPrettyGiftBagData(), d->OpenServerDay()));
}

void OperatePrettyGiftBagPage::DeleteMe() {
  binding_ = ScopedBinding();
  list_.reset();
  view_ = nullptr;
}

// ---- Dream dragon boss ----

void DreamDragonBossPage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  list_ = CellStrip(*view_, "layout_dream_dragon_boss", "ph_list_dream_drgon_boss", 20);
  // The awards come from the config and are set once, when the page is built; no event redraws
  // them.
  if (list_)
    list_->SetDataList(Items(operact::List(Config(ID::DREAM_DRAGON_BOSS), "ShowAwards"), "dream dragon awards"));
  XUI::AddClickEventListener(view_->GetNode("btn_go_dream_dragon_boss"), [this](engine::Node*) { OnGo(); });
}

void DreamDragonBossPage::UpdateData(const nlohmann::json& /*param_t*/) {
  RichAt(view_, "rich_dream_dragon_boss_des", ActDesc(ID::DREAM_DRAGON_BOSS));
}

void DreamDragonBossPage::OnGo() {
  if (OperateActivityCtrl::Instance)
    OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::DREAM_DRAGON_BOSS),
                                                    ID::DREAM_DRAGON_BOSS);
}

void DreamDragonBossPage::DeleteMe() {
  list_.reset();
  view_ = nullptr;
}

// ---- Treasure boss ----

Alert* OperateTreasureBossPage::GetAlert() const { return alert_.get(); }

void OperateTreasureBossPage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  if (!grid_) {
    grid_ = GridOver(*view_, "layout_boss_treasure_1", "ph_item_list_treasure_boss", 4, 100, 102,
                     MakeRenderFactory<GridCell>());
    if (grid_) grid_->SetDataList(Items(operact::List(Config(ID::TREASURE_BOSS), "AwardShow"), "treasure boss awards"));
  }
  XUI::AddClickEventListener(view_->GetNode("btn_go_boss_treasure"), [this](engine::Node*) { OnGo(); });
  auto* set = dynamic_cast<ActivitySetWindow*>(view_);
  const OperateActivityData* d = Data();
  // The date label is optional in the layout, and the rest of the page works without it. Being the
  // last step, the early returns from here on skip nothing else.
  if (!d || !view_->GetNodeList().count("lbl_boss_treasure_time")) return;
  const std::optional<OperateActivityData::DateSpan> span = d->GetActTimeByActId(ID::TREASURE_BOSS);
  engine::Clock* clock = engine::Clock::Current();
  if (!span || !clock) return;
  const std::tm s = clock->LocalTime(span->start);
  const std::tm e = clock->LocalTime(span->end);
  // The one-day test uses the window's selected act; a view that is not such a window falls back
  // to the treasure boss act.
  const bool one_day = d->IsOneDayAct(set ? set->GetSelecActId() : ID::TREASURE_BOSS);
  SetText(view_, "lbl_boss_treasure_time",
          one_day ? FormatText(Language::Text("Common", "ActTimeTxt2"), s.tm_year + 1900, s.tm_mon + 1, s.tm_mday)
                  : FormatText(Language::Text("Common", "ActTimeTxt"), s.tm_year + 1900, s.tm_mon + 1, s.tm_mday,
                               e.tm_year + 1900, e.tm_mon + 1, e.tm_mday));
}

// Empty because InitPage has already drawn all that this page shows.
void OperateTreasureBossPage::UpdateData(const nlohmann::json& /*param_t*/) {}

// A click only opens the dialog; the request is sent when the player confirms. The dialog is made
// on the first click and reused after that.
void OperateTreasureBossPage::OnGo() {
  if (!alert_) {
    alert_ = MakeView<Alert>();
    // The cost is read once: the dialog keeps the first click's text for the page's life.
    alert_->SetLableString(FormatText(Language::Text("OperateActivity", "TreasureBossTip"),
                                      operact::Int(Config(ID::TREASURE_BOSS), "costNum")));
    // Captures nothing, so the callback does not depend on this page still being there.
    alert_->SetOkFunc([] {
      if (OperateActivityCtrl::Instance)
        OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::TREASURE_BOSS),
                                                        ID::TREASURE_BOSS);
    });
  }
  alert_->Open();
}

void OperateTreasureBossPage::DeleteMe() {
  grid_.reset();
  // Dropping the dialog also drops its text, so the next page reads the cost again on its first
  // click.
  alert_.reset();
  view_ = nullptr;
}

// ---- God weapon standard ----

std::vector<GodWeaponStandardRow> GodWeaponStandardPage::Sorted(const std::vector<GodWeaponStandardRow>& rows) {
  // State 1 comes first, then state 0, then any other, with idx settling ties. States 0, 2, 1, 1
  // for idx 1 to 4 give the order 3, 4, 1, 2. The rows passed in are left unsorted.
  auto rank = [](int state) { return state == 1 ? 0 : state == 0 ? 1 : 2; };
  std::vector<GodWeaponStandardRow> out = rows;
  std::stable_sort(out.begin(), out.end(), [&](const GodWeaponStandardRow& a, const GodWeaponStandardRow& b) {
    if (rank(a.state) != rank(b.state)) return rank(a.state) < rank(b.state);
    return a.idx < b.idx;
  });
  return out;
}

void GodWeaponStandardPage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  list_ = ListOver(*view_, "layout_godweapon_standard", "ph_list_godweapon_stan",
                   MakeRenderFactory<GodWeaponStandardRender>(), ListView::Direction::Vertical, 15);
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::GOD_WEAPON_STANDARD, [this] { Refresh(); }));
  Refresh();
}

void GodWeaponStandardPage::UpdateData(const nlohmann::json& /*param_t*/) {
  RichAt(view_, "rich_godweapon_stan_des", ActDesc(ID::GOD_WEAPON_STANDARD));
}

// Sets the whole sorted list each time, because a change of state can move a row to another group.
void GodWeaponStandardPage::Refresh() {
  const OperateActivityData* d = Data();
  if (list_ && d) list_->SetDataList(Sorted(d->Kind<OpGodWeaponStandardKind>().GetGodWeaponStandardData()));
}

void GodWeaponStandardPage::DeleteMe() {
  binding_ = ScopedBinding();
  list_.reset();
  view_ = nullptr;
}

// ---- Highest explore ----

OperateHighestExplorePage::~OperateHighestExplorePage() { timer_.Cancel(); }

void OperateHighestExplorePage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  engine::Node* holder = view_->GetNode("layout_highest_explore");
  for (int i = 0; i < 3; ++i) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_hexplore_numbar" + std::to_string(i + 1));
    // A missing placeholder leaves its slot null and does not shift the others, so slot 0 stays
    // days, slot 1 hours and slot 2 minutes, as FlushTime expects.
    if (!holder || !ph) continue;
    auto bar = DigitBar(holder, "hexplore_numbar" + std::to_string(i + 1),
                        DigitSetPrefix(ResPath::GetVipResPath("vip_1_")), ph->x + ph->w / 2, ph->y + ph->h / 2);
    bar->SetSpace(-1);
    bar->SetScale(0.6);
    bars_[static_cast<std::size_t>(i)] = bar;
  }
  // Called before the timer is added, so the digits are right at once instead of after the first
  // interval. If the act is already over, the first tick stops the timer.
  FlushTime();
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, kRefreshSeconds));
  XUI::AddClickEventListener(view_->GetNode("btn_highest_explore_go"), [this](engine::Node*) { OnGo(); });
}

void OperateHighestExplorePage::UpdateData(const nlohmann::json& /*param_t*/) {
  RichAt(view_, "rich_highest_explore_des", ActDesc(ID::HIGHEST_EXPLORE));
}

void OperateHighestExplorePage::FlushTime() {
  OperateActivityData* d = Data();
  if (!d) return;
  // An unknown remaining time shows zeros but does not stop the timer, as the data may still
  // arrive; only a known time that has run out does.
  const std::optional<double> left = d->GetActRemainSeconds(ID::HIGHEST_EXPLORE);
  const auto secs = static_cast<std::int64_t>(left.value_or(0));
  // Whole days, hours and minutes, with the seconds left over dropped: 200000 seconds gives 2, 7
  // and 33.
  const std::array<std::int64_t, 3> parts{secs / 86400, secs % 86400 / 3600, secs % 3600 / 60};
  for (std::size_t i = 0; i < bars_.size(); ++i)
    if (bars_[i] && bars_[i]->GetNumber() != parts[i]) bars_[i]->SetNumber(parts[i]);
  // Nothing more to count once the act has ended.
  if (left && secs <= 0) timer_.Cancel();
}

void OperateHighestExplorePage::OnGo() {
  const nlohmann::json* config = Config(ID::HIGHEST_EXPLORE);
  const nlohmann::json* tele = operact::Field(config, "teleId");
  // A missing or non-numeric teleId becomes -1, and the steps below run with that.
  const int id = tele && tele->is_number() ? static_cast<int>(operact::Int(config, "teleId")) : -1;
  // Some targets are another view and others a place in the scene; an unknown answer counts as a
  // place. The window closes afterwards in either case, so the player sees where the click led.
  if (ActivityData::IsSwitchToOtherView(id).value_or(false)) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(id));
  } else if (Scene::Instance) {
    Scene::Instance->CommonSwitchTransmitSceneReq(id);
  }
  if (view_) view_->Close();
}

void OperateHighestExplorePage::DeleteMe() {
  for (auto& b : bars_) Drop(b);
  // The timer's callback captures this page, so it must stop along with it. The destructor cancels
  // it too, for a page destroyed without DeleteMe.
  timer_.Cancel();
  view_ = nullptr;
}
