/*
 * Runs two tabbed activity windows, the buttons on their tabs, an award preview and a plain framed
 * pop-up. Tab lists, dates and red-dot flags are read from the model reached through the
 * OperateActivityCtrl singleton, so they come out empty or off while that singleton does not
 * exist. The two windows mostly answer questions for their base class through overrides: which
 * buttons, which page, which dates, which dots. Most acts are drawn by a page of their own, while
 * race acts and the two money-rank acts go to two shared pages held by the open-day window.
 * Selecting a tab also feeds back, lowering a stored count and asking the controller to work out
 * that act's dot again.
 */
#include "game/operate_activity/operate_activity_views.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/operate_activity/operate_act_pages.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/other/other_data.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
using BigType = OperateActivityData::OperateActBigType;

// Null while the controller has no instance, so each caller checks the result before reading from
// it.
OperateActivityData* Data() {
  return OperateActivityCtrl::Instance ? OperateActivityCtrl::Instance->GetData() : nullptr;
}

void PlayOpenClose() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Tests the act's big type only, with no regard to the standard group. RaceTabs therefore has to
// exclude group members with a second test.
bool IsRace(int act_id) { return OperateActivityData::GetOperateActBigType(act_id) == BigType::SPORTS_TYPE; }
bool IsMoneyRank(int act_id) { return act_id == ID::RECHARGE_RANK || act_id == ID::SPEND_RANK; }

// The act's flag in the model's remind list; the standard-group entry answers for its three.
bool ActRemind(int act_id) {
  const OperateActivityData* d = Data();
  if (!d) return false;
  const std::map<int, bool>& dots = d->GetRemindList();
  // An act with no entry counts as off. The map is const, so the lookup goes through find, which
  // also adds nothing for unknown ids.
  auto on = [&dots](int id) {
    auto it = dots.find(id);
    return it != dots.end() && it->second;
  };
  // The group entry returns here, so a flag stored under the entry's own id is not consulted; one
  // lit member is enough to light it.
  if (act_id == TabIndex::operact_standard_group)
    return on(ID::GEM_STONE_SPORTS) || on(ID::COURAGE_SHILD_SPORTS) || on(ID::SCARE_RING_SPORTS);
  return on(act_id);
}

// Turns a timestamp into a calendar date in the clock's local time. Without a current clock the
// result is a default ActivityDate, not an error.
ActivityDate DateOf(std::int64_t midnight) {
  engine::Clock* clock = engine::Clock::Current();
  if (!clock) return {};
  const std::tm t = clock->LocalTime(midnight);
  // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes year
  // 2024, month 1.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

// Keeps the order of the model's list and passes the id-to-index map through unchanged. Nothing
// here compares the two, so callers must hand over a list and a map that belong together.
std::pair<std::vector<ActivitySetButton>, std::map<int, int>> ButtonsOf(const std::vector<OperateActEntry>& list,
                                                                        const std::map<int, int>& idx) {
  std::vector<ActivitySetButton> out;
  out.reserve(list.size());
  for (const OperateActEntry& e : list) out.push_back({e.act_id, e.act_name});
  return {std::move(out), idx};
}

// Every race act outside the standard group: the tabs of the race layouts.
std::vector<int> RaceTabs() {
  std::vector<int> tabs;
  // Ids are scanned upwards from 1 and stop just below the group entry, so the result is ascending
  // and a race act numbered at or above that entry would get no race layout.
  for (int id = 1; id < TabIndex::operact_standard_group; ++id)
    if (IsRace(id) && !OperateActivityData::IsStandardGroupAct(id)) tabs.push_back(id);
  return tabs;
}

}  // namespace

// ---- Tab button ----

void OperateActBtnRender::CreateChild() {
  // The layout must be built first, because the lookups below search the nodes it creates.
  BuildFromLayout();
  // The dot starts hidden; OnFlush decides its real state once the button has data.
  if (engine::Node* dot = FindNode("img_operact_btn_remind")) dot->SetVisible(false);
  if (auto* t = FindNode<engine::Text>("txt_operact_btn_name")) {
    t->EnableOutline({0, 0, 0}, 1);
    t->SetTextColor(kNormalColour);
    // Above the selection frame.
    t->SetLocalZOrder(100);
  }
  // Replays a selection that arrived before the background existed. The flag is cleared before the
  // call because CreateSelectEffect sets it again if the background still cannot be found.
  if (cache_select) {
    cache_select = false;
    CreateSelectEffect();
    // The selection may have moved on since the request was stored, so the frame follows the
    // current state.
    if (select_effect) select_effect->SetVisible(IsSelect());
  }
}

void OperateActBtnRender::SetRemindVis(bool on) {
  if (engine::Node* dot = FindNode("img_operact_btn_remind")) dot->SetVisible(on);
}

void OperateActBtnRender::OnFlush() {
  const ActivitySetButton* b = GetDataAs<ActivitySetButton>();
  if (!b) return;
  SetName("operact_btn_" + std::to_string(b->act_id));
  // The rect_eff test keeps repeated flushes from stacking a second looping effect on the same
  // cell.
  if (b->act_id == kEffectActId && !rect_eff) {
    rect_eff = HandleRenderUnit::CreateEffect(std::to_string(kEffectId), this, 99, std::nullopt, engine::kMaxLoops);
    if (rect_eff) rect_eff->SetScaleX(1.5);
  }
  if (auto* t = FindNode<engine::Text>("txt_operact_btn_name")) t->SetString(b->act_name);
  // The flag is read from the model on each flush, so this can show a dot again after
  // OnSelectChange has hidden it.
  SetRemindVis(ActRemind(b->act_id));
}

// The name colour follows both selecting and deselecting; the count and the frame are touched only
// when a cell with data is selected.
void OperateActBtnRender::OnSelectChange(bool selected) {
  if (auto* t = FindNode<engine::Text>("txt_operact_btn_name"))
    t->SetTextColor(selected ? kSelectColour : kNormalColour);
  const ActivitySetButton* b = GetDataAs<ActivitySetButton>();
  if (!b || !selected) return;
  // Must stay a reference: the lowered count has to land in the shared map, not in a copy.
  std::map<int, int>& clicked = OperateClickedNoRemind();
  if (auto it = clicked.find(b->act_id); it != clicked.end()) {
    // Opening the tab is the look the dot asked for.
    SetRemindVis(false);
    // The count stops at zero, so 2 becomes 1, 1 becomes 0 and 0 stays 0. It is stored before the
    // controller is called, so anything that call reads from the map is already the new value.
    it->second = std::max(it->second - 1, 0);
    if (OperateActivityCtrl::Instance) OperateActivityCtrl::Instance->DoRemindByActID(b->act_id);
  }
  CreateSelectEffect();
}

void OperateActBtnRender::CreateSelectEffect() {
  // Before the build there is no background to frame, so the request is parked in cache_select and
  // CreateChild picks it up.
  engine::Node* bg = IsBuilt() ? FindNode("img_operact_btn_bg") : nullptr;
  if (!bg) {
    cache_select = true;
    return;
  }
  // One frame per cell; later selections reuse it.
  if (select_effect) return;
  // Beside the button image, under the name (z 100).
  select_effect = AddSelectFrame(*bg, *this, "operact_btn_select");
}

// ---- What both windows share ----

OperateActSetWindow::OperateActSetWindow(std::string_view view_name) : ActivitySetWindow(view_name) {}

OperateActSetWindow::~OperateActSetWindow() = default;

// Gives each id a page from the factory, which also receives this window's view name.
void OperateActSetWindow::AddPages(const std::vector<int>& act_ids) {
  for (int id : act_ids) AddPage(id, MakeOperateActPage(GetViewName(), id));
}

void OperateActSetWindow::ReqSportsRankData(int act_id) {
  // Only SPORTS_RANK acts send a request. That is a different big type from the SPORTS_TYPE that
  // IsRace looks for, so race tabs ask for nothing here.
  if (OperateActivityData::GetOperateActBigType(act_id) != BigType::SPORTS_RANK) return;
  if (OperateActivityCtrl::Instance)
    OperateActivityCtrl::Instance->ReqOperateActData(OperateActivityData::GetOneOpenActCmdID(act_id), act_id);
}

bool OperateActSetWindow::IsActRemind(int act_id) const { return ActRemind(act_id); }

std::optional<int> OperateActSetWindow::RemindNameActID(std::string_view remind_name) const {
  const OperateActivityData* d = Data();
  return d ? d->RemindNameActID(remind_name) : std::nullopt;
}

RenderFactory OperateActSetWindow::MakeButtonFactory(nlohmann::json row_layout) const {
  return LayoutRowFactory<OperateActBtnRender>(std::move(row_layout));
}

std::vector<EventId<>> OperateActSetWindow::RefillEvents() const {
  return {OperateActivityEventType::DELETE_CLOSE_ACT};
}

// Gives the act's first and last day as local dates. No model and no known time span both come
// back as nullopt, so a caller cannot tell them apart.
std::optional<std::pair<ActivityDate, ActivityDate>> OperateActSetWindow::GetActDates(int act_id) const {
  const OperateActivityData* d = Data();
  if (!d) return std::nullopt;
  const std::optional<OperateActivityData::DateSpan> span = d->GetActTimeByActId(act_id);
  if (!span) return std::nullopt;
  return std::make_pair(DateOf(span->start), DateOf(span->end));
}

bool OperateActSetWindow::IsOneDayAct(int act_id) const {
  const OperateActivityData* d = Data();
  return d && d->IsOneDayAct(act_id);
}

// ---- The open-day window ----

const std::vector<int>& OperateActivityView::PageActs() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // two money-rank tabs are absent because GetSharedPage serves them.
  static const std::vector<int> acts{TabIndex::operact_conti_addup_charge_new,
                                     TabIndex::operact_super_group_purchase,
                                     TabIndex::operact_boss_hunter,
                                     TabIndex::operact_highest_explore,
                                     TabIndex::operact_wish_well,
                                     TabIndex::operact_conti_addup_charge,
                                     TabIndex::operact_discount_limit_buy,
                                     TabIndex::operact_day_num_spend,
                                     TabIndex::operact_pray_money_tree,
                                     TabIndex::operact_boss_atk_income,
                                     TabIndex::operact_god_weapon_standard,
                                     TabIndex::operact_dream_dragon_boss,
                                     TabIndex::operact_treasure_boss,
                                     TabIndex::operact_pretty_gift_bag,
                                     TabIndex::operact_addup_consume_gift,
                                     TabIndex::operact_conti_addup_charge_new2,
                                     TabIndex::operact_addup_charge_award,
                                     TabIndex::operact_conti_addup_charge_new3,
                                     TabIndex::operact_standard_group,
                                     TabIndex::operact_legendry_reputation};
  return acts;
}

OperateActivityView::OperateActivityView() : OperateActSetWindow(ViewName::OperateActivity) {
  // Each sheet name becomes a path, for example "boss" gives "res/xui/boss.png".
  for (const char* sheet :
       {"limit_activity", "boss", "charge", "combineserveractivity", "operate_activity", "vip", "shangcheng", "skill",
        "welfare", "openserviceacitivity", "national_day", "xinqutehui", "rankinglist", "secretshop"})
    texture_path_list.push_back(std::string("res/xui/") + sheet + ".png");
  using E = XuiConfigEntry;
  namespace T = TabIndex;
  const std::vector<int> races = RaceTabs();
  const char* ours = "operate_activity_ui_cfg";
  // Each entry ties a numbered layout to the tabs listed with it. A new tab with its own page
  // needs an entry here as well as a place in PageActs. Layouts 8 and 6 serve the race tabs, and
  // 58 serves both money-rank tabs.
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{ours, 1, {0}},
                E{ours, 8, races},
                E{ours, 6, races},
                E{ours, 69, {T::operact_standard_group}},
                E{ours, 48, {T::operact_conti_addup_charge_new}},
                E{ours, 27, {T::operact_super_group_purchase}},
                E{ours, 13, {T::operact_wish_well}},
                E{ours, 28, {T::operact_discount_limit_buy}},
                E{ours, 16, {T::operact_pray_money_tree}},
                E{ours, 26, {T::operact_day_num_spend}},
                E{ours, 37, {T::operact_boss_atk_income}},
                E{ours, 60, {T::operact_god_weapon_standard}},
                E{ours, 61, {T::operact_dream_dragon_boss}},
                E{ours, 62, {T::operact_pretty_gift_bag}},
                E{ours, 63, {T::operact_addup_consume_gift}},
                E{ours, 64, {T::operact_conti_addup_charge_new2}},
                E{ours, 66, {T::operact_addup_charge_award}},
                E{ours, 67, {T::operact_conti_addup_charge_new3}},
                E{ours, 52, {0}},
                E{ours, 44, {T::operact_conti_addup_charge}},
                E{ours, 55, {T::operact_highest_explore}},
                E{ours, 58, {T::operact_recharge_rank, T::operact_spend_rank}},
                E{ours, 59, {T::operact_treasure_boss}},
                E{"common_ui_cfg", 2, {0}},
                E{ours, 56, {T::operact_boss_hunter}},
                E{ours, 70, {T::operact_legendry_reputation}}};
  // A starting title; OnBtnsListFilled replaces it with one chosen by week.
  SetTitlePath(ResPath::GetOperateActsRes("wnd_title2"));
  AddPages(PageActs());
  // The shared pages do not go through AddPages, so this class has to start them with New here and
  // end them with DeleteMe in ReleaseSharedPages.
  sports_type_act_page = MakeOperateSportsActPage();
  money_rank_act_page = MakeOperateMoneyRankPage();
  sports_type_act_page->New();
  money_rank_act_page->New();
}

OperateActivityView::~OperateActivityView() = default;

std::pair<std::vector<ActivitySetButton>, std::map<int, int>> OperateActivityView::GetBtnsData() const {
  const OperateActivityData* d = Data();
  if (!d) return {};
  return ButtonsOf(d->GetOpenDayActsList(), d->GetOpenDayShowActIdToIdx());
}

std::optional<int> OperateActivityView::GroupEntryId() const { return TabIndex::operact_standard_group; }

bool OperateActivityView::IsGroupMember(int act_id) const { return OperateActivityData::IsStandardGroupAct(act_id); }

void OperateActivityView::FlushGroupPageRemind() {
  // A missing page, or one that is not an OperateRemindPage, is passed over silently.
  auto it = page_list.find(TabIndex::operact_standard_group);
  if (it == page_list.end()) return;
  if (auto* page = dynamic_cast<OperateRemindPage*>(it->second.get())) page->FlushRemind();
}

// Null means the act has no shared page.
ActivityPage* OperateActivityView::GetSharedPage(int act_id) {
  if (IsRace(act_id)) return sports_type_act_page.get();
  if (IsMoneyRank(act_id)) return money_rank_act_page.get();
  return nullptr;
}

void OperateActivityView::ReleaseSharedPages() {
  // DeleteMe leaves the pointers set, so the page objects themselves live until the window is
  // destroyed.
  if (sports_type_act_page) sports_type_act_page->DeleteMe();
  if (money_rank_act_page) money_rank_act_page->DeleteMe();
  DeleteOperSportsRank();
}

void OperateActivityView::FlushPage(const nlohmann::json& param_t, int index) {
  // Race and money-rank acts are handled fully here and do not reach the base version. The pages
  // are used without a null check because the constructor creates both and nothing resets them.
  if (IsRace(index)) {
    FlushDateTxt(index);
    sports_type_act_page->UpdateData(param_t);
    return;
  }
  if (IsMoneyRank(index)) {
    // The money-rank page is told which act flushed; it shows its own time.
    money_rank_act_page->UpdateData(index);
    return;
  }
  OperateActSetWindow::FlushPage(param_t, index);
}

void OperateActivityView::OnBtnsListFilled() {
  // Week 1 is assumed when there is no OtherData. Weeks from 4 on keep the third title, so week 2
  // gives "wnd_title2" and week 6 gives "wnd_title3".
  const int week = OtherData::Instance ? OtherData::Instance->GetOpenServerWeekNum() : 1;
  SetTitlePath(ResPath::GetOperateActsRes("wnd_title" + std::to_string(week < 4 ? week : 3)));
}

bool OperateActivityView::SkipsDateTxt(int act_id) const {
  return act_id == TabIndex::operact_highest_explore || act_id == TabIndex::operact_conti_addup_charge;
}

// ---- The week-day window ----

const std::vector<int>& OperateWeekendsActView::PageActs() {
  static const std::vector<int> acts{TabIndex::operact_addup_login,
                                     TabIndex::operact_acient_temple,
                                     TabIndex::operact_spend_score,
                                     TabIndex::operact_daily_recharge,
                                     TabIndex::operact_ten_time_expl_give,
                                     TabIndex::operact_pindan_qianggou,
                                     TabIndex::operact_discountpayback_gift_bag,
                                     TabIndex::operact_carnival_ticket};
  return acts;
}

OperateWeekendsActView::OperateWeekendsActView() : OperateActSetWindow(ViewName::WeekendsActivity) {
  for (const char* sheet : {"limit_activity", "boss", "charge", "combineserveractivity", "operate_activity", "vip",
                            "shangcheng", "skill", "welfare", "openserviceacitivity", "national_day", "xinqutehui"})
    texture_path_list.push_back(std::string("res/xui/") + sheet + ".png");
  using E = XuiConfigEntry;
  namespace T = TabIndex;
  const char* ours = "operate_activity_ui_cfg";
  // Unlike in the open-day window, layout 52 is tied to named tabs here: the pindan_qianggou and
  // carnival_ticket tabs go without it.
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{ours, 1, {0}},
                E{ours, 2, {T::operact_daily_recharge}},
                E{ours, 10, {T::operact_spend_score}},
                E{ours, 14, {T::operact_addup_login}},
                E{ours, 30, {T::operact_pindan_qianggou}},
                E{ours, 40, {T::operact_ten_time_expl_give}},
                E{ours, 53, {T::operact_acient_temple}},
                E{ours, 65, {T::operact_discountpayback_gift_bag}},
                E{ours, 68, {T::operact_carnival_ticket}},
                E{ours,
                  52,
                  {T::operact_ten_time_expl_give, T::operact_daily_recharge, T::operact_spend_score,
                   T::operact_addup_login, T::operact_acient_temple, T::operact_discountpayback_gift_bag}},
                E{"common_ui_cfg", 2, {0}}};
  // This title stays fixed, as this window does not override OnBtnsListFilled.
  SetTitlePath(ResPath::GetOperateActsRes("wnd_title1"));
  AddPages(PageActs());
}

std::pair<std::vector<ActivitySetButton>, std::map<int, int>> OperateWeekendsActView::GetBtnsData() const {
  const OperateActivityData* d = Data();
  if (!d) return {};
  return ButtonsOf(d->GetWeekendsActsList(), d->GetWeekendsShowActIdToIdx());
}

bool OperateWeekendsActView::SkipsDateTxt(int act_id) const { return act_id == TabIndex::operact_pindan_qianggou; }

// ---- Award preview ----

OperateAwardPreView::OperateAwardPreView() : XuiBaseView(ViewName::OperateAwardPreview) {
  is_any_click_close = true;
  can_penetrate = true;
  config_tab = {XuiConfigEntry{"operate_activity_ui_cfg", 54, {0}}};
}

OperateAwardPreView::~OperateAwardPreView() = default;

// The awards are stored before the view opens, because opening leads to ShowIndexCallBack and then
// OnFlush, which reads them. A view already open is just redrawn with the new set.
void OperateAwardPreView::SetData(std::vector<ItemDataWrapper> awards) {
  awards_data = std::move(awards);
  if (IsOpen()) {
    Flush();
  } else {
    Open();
  }
}

// Centres one or two cells and leaves other counts at the placeholder's left edge. With ph_x 10,
// ph_w 240 and n 2, the row is 76 * 2 + 4 = 156 wide, so it starts at 10 + (240 - 156) / 2 = 52.
double OperateAwardPreView::RowX(double ph_x, double ph_w, int n) {
  if (n >= 3 || n <= 0) return ph_x;
  const double width = kCellWidth * n + (n - 1) * kInterval;
  return ph_x + (ph_w - width) / 2;
}

void OperateAwardPreView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The list is made on the first load only; later loads must not replace it.
  if (loaded_times != 1) return;
  award_list_1 = MakeLayoutList(
      *this, GetNode("layout_reward_preview"), "award_list_1", MakeRenderFactory<BaseCell>(),
      {.name = "operact_award_preview", .interval = kInterval, .direction = ListView::Direction::Horizontal, .z = 100});
}

void OperateAwardPreView::OpenCallBack() { PlayOpenClose(); }
void OperateAwardPreView::CloseCallBack() { PlayOpenClose(); }
void OperateAwardPreView::ShowIndexCallBack(int tab) { Flush(tab); }

void OperateAwardPreView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // Awards can arrive before the list is loaded, and the list can be loaded before SetData has
  // run; drawing needs both. An empty award vector still passes and sets an empty list.
  if (!awards_data || !award_list_1) return;
  award_list_1->SetDataList(*awards_data);
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("award_list_1");
  // The cells are already filled by now, so a missing placeholder costs only the repositioning.
  if (!ph || !award_list_1->GetView()) return;
  award_list_1->GetView()->SetPosition(RowX(ph->x, ph->w, static_cast<int>(awards_data->size())), ph->y);
}

// Drops the list but keeps awards_data. Until LoadCallBack makes a new list, OnFlush stops at its
// null check.
void OperateAwardPreView::ReleaseCallBack() { award_list_1.reset(); }

// ---- Pop-ups ----

OperateActPopupView::OperateActPopupView(std::string_view view_name) : XuiBaseView(view_name) {
  // Modal, with only the two common layouts: this class adds no content of its own.
  is_modal = true;
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}
