/*
 * Puts the windows of three festival activity sets on one shared skeleton. The skeleton answers
 * the set window's questions about buttons, reminders and refill events from the back-stage
 * activity data, which it fetches anew through the controller on each call and treats as empty
 * when absent. Each festival constructor adds its own list getter, title, textures, layout rows
 * and pages, with activity ids as the key that ties a button, a layout and a page together. A
 * flush arrives at the skeleton with such an id, finds the page and passes the parameters on.
 */
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"

#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_kind_pages.h"
#include "game/back_stage_activity/back_stage_treasure_drop_page.h"
#include "game/back_stage_activity/back_stage_conti_addup_pages.h"
#include "game/back_stage_activity/festival_sets/spring_firework.h"
#include "game/back_stage_activity/festival_sets/spring_gift_pages.h"
#include "game/back_stage_activity/festival_sets/spring_login_page.h"
#include "game/back_stage_activity/festival_sets/spring_notice_pages.h"
#include "game/back_stage_activity/festival_sets/spring_payback_page.h"
#include "game/back_stage_activity/festival_sets/spring_rank_page.h"
#include "game/back_stage_activity/festival_sets/spring_spend_page.h"
#include "game/back_stage_activity/laber_festival_acts/laber_boss_promote_pages.h"
#include "game/common/activity_kind_rows.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace ID = BACK_STAGE_ACT_ID;

namespace {

BackStageActivityCtrl* Ctrl() { return BackStageActivityCtrl::Instance; }
// Null when there is no controller, so callers test the result before use.
BackStageActivityData* Data() { return Ctrl() ? Ctrl()->GetData() : nullptr; }

// Goes by the big type of the id, so no list of promote ids has to be kept here.
bool IsPromoteAct(int act_id) {
  return BackStageActivityData::GetBackStageActBigType(act_id) ==
         BackStageActivityData::BackStageActBigType::PROMOTE_ABILITY;
}

}  // namespace

// ---- The festival skeleton ----

BackStageSetWindow::BackStageSetWindow(std::string_view view_name, BsSetWindowRow row)
    : ActivitySetWindow(view_name), row_(row) {
  is_modal = true;
}

BackStageSetWindow::~BackStageSetWindow() = default;

// Buttons keep the order of list.acts, and the id-to-index map that came with the same list is
// handed on unchanged. Skipping or sorting entries here would put the two out of step. Without
// data or a list getter both parts come back empty.
std::pair<std::vector<ActivitySetButton>, std::map<int, int>> BackStageSetWindow::GetBtnsData() const {
  const BackStageActivityData* d = Data();
  if (!d || !row_.list) return {};
  // row_.list is a pointer to a member function of the data class, which is how one skeleton
  // serves several festivals.
  BsActList list = (d->*row_.list)();
  std::vector<ActivitySetButton> out;
  out.reserve(list.acts.size());
  for (const BsOpenAct& a : list.acts) out.push_back({a.act_id, a.act_name});
  return {std::move(out), std::move(list.act_to_idx)};
}

// An id that is missing from the remind list counts as having no reminder, the same as one stored
// as false.
bool BackStageSetWindow::IsActRemind(int act_id) const {
  const BackStageActivityData* d = Data();
  if (!d) return false;
  auto it = d->GetRemindList().find(act_id);
  return it != d->GetRemindList().end() && it->second;
}

std::optional<int> BackStageSetWindow::RemindNameActID(std::string_view remind_name) const {
  const BackStageActivityData* d = Data();
  return d ? d->RemindNameActID(remind_name) : std::nullopt;
}

RenderFactory BackStageSetWindow::MakeButtonFactory(nlohmann::json row_layout) const {
  return LayoutRowFactory<BackStageActBtnRender>(std::move(row_layout));
}

// Both events change which activities are open, and so the list GetBtnsData builds.
std::vector<EventId<>> BackStageSetWindow::RefillEvents() const {
  return {BackStageActivityEventType::DELETE_CLOSE_ACT, BackStageActivityEventType::ADD_OPEN_ACT};
}

// Searches the cells one by one and returns the first whose activity id matches. The result is
// null before the button list exists or when the activity has no button, and cells of another type
// are passed over.
BackStageActBtnRender* BackStageSetWindow::GetButton(int act_id) const {
  if (!btns_list) return nullptr;
  for (BaseRender* cell : btns_list->GetAllItems())
    if (auto* b = dynamic_cast<BackStageActBtnRender*>(cell); b && b->ActId() == act_id) return b;
  return nullptr;
}

// The index is both the page key and the activity id.
void BackStageSetWindow::FlushPage(const nlohmann::json& param_t, int index) {
  ActivityPage* page = GetPage(index);
  if (!page) return;
  // For windows that ask for it, a page whose activity has no config yet is not updated; param_t
  // is dropped, not kept for a later flush.
  if (row_.page_needs_cfg) {
    const BackStageActivityData* d = Data();
    if (!d || !d->GetActCfgByActID(index)) return;
  }
  page->UpdateData(param_t);
}

// ---- Spring festival ----

namespace {

// The window's pages are rows of the back-stage kind list, in its layout's order.
std::vector<const ActKindPageRow*> SpringPageRows() {
  return KindPageRowsOf(BackStageKindPageRows(), ViewName::SpringFestival);
}

}  // namespace

const std::vector<std::pair<int, int>>& SpringFestivalActView::PageLayouts() {
  // Filled once, on the first call, and kept for the life of the program, so the returned
  // reference stays valid but later changes to the kind list do not show here.
  static const std::vector<std::pair<int, int>> rows = [] {
    std::vector<std::pair<int, int>> out;
    for (const ActKindPageRow* r : SpringPageRows()) out.emplace_back(r->act_id, r->layout);
    return out;
  }();
  return rows;
}

SpringFestivalActView::SpringFestivalActView()
    : BackStageSetWindow(ViewName::SpringFestival, {&BackStageActivityData::GetSpringFestivalActList, false, false}) {
  set_policy.select_flushes = true;
  title_path = ResPath::GetSpringActRes("wnd_title");
  texture_path_list = {"res/xui/limit_activity.png",
                       "res/xui/charge.png",
                       "res/xui/welfare.png",
                       "res/xui/vip.png",
                       "res/xui/openserviceacitivity.png",
                       "res/xui/operate_activity.png",
                       "res/xui/spring_act.png",
                       "res/xui/rankinglist.png",
                       "res/xui/role.png",
                       "res/xui/secretshop.png"};
  using E = XuiConfigEntry;
  const std::string layout(kLayout);
  config_tab.push_back(E{layout, 2, {0}});
  for (const ActKindPageRow* r : SpringPageRows()) config_tab.push_back(E{layout, r->layout, {r->act_id}});
  config_tab.push_back(E{layout, 1, {0}});
  // Pages come from the same rows as the layouts above, so a new row in the kind list brings both
  // its layout and its page.
  for (const ActKindPageRow* r : SpringPageRows()) AddPage(r->act_id, r->make());
}

// ---- National day ----

const std::vector<std::pair<int, int>>& NationalDayActsView::PageLayouts() {
  // Layout indices jump from 9 to 12 because 10 and 11 are the additional moon explore layouts,
  // which the constructor adds by hand.
  static const std::vector<std::pair<int, int>> rows{
      {ID::BUILD_ROCKET, 7},        {ID::MULTITIME_CHARGE, 8},        {ID::MOON_EXPLORE, 9}, {ID::STAR_SAIL_GIFT, 12},
      {ID::NATIONAL_SPENDRANK, 13}, {ID::MOON_WORSHIP, 14},           {ID::MOON_SIGNUP, 15}, {ID::DRAGON_HAUL, 16},
      {ID::NATIONAL_WELFARE, 17},   {ID::NATIONAL_REDENVELOPRAIN, 18}};
  return rows;
}

NationalDayActsView::NationalDayActsView()
    : BackStageSetWindow(ViewName::NationalDayActs, {&BackStageActivityData::GetNationalDayActList, true, true}) {
  set_policy.btn_interval = 3;
  set_policy.list_anchor = std::pair{0.0, 0.0};
  set_policy.fill_with_loaded_tab = false;
  set_policy.select_flushes = true;
  set_policy.open_selects_first = true;
  set_policy.link_open_key = false;
  title_path = ResPath::GetNationalDayPath("wnd_title1");
  texture_path_list = {"res/xui/limit_activity.png",
                       "res/xui/charge.png",
                       "res/xui/welfare.png",
                       "res/xui/vip.png",
                       "res/xui/openserviceacitivity.png",
                       "res/xui/national_day.png",
                       "res/xui/shangcheng.png",
                       "res/xui/xinqutehui.png"};
  using E = XuiConfigEntry;
  const std::string layout(kLayout);
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{layout, 1, {0}}};
  // For example, the pair {BUILD_ROCKET, 7} becomes layout 7 tied to the rocket's id.
  for (const auto& [act, index] : PageLayouts()) config_tab.push_back(E{layout, index, {act}});
  config_tab.push_back(E{"common_ui_cfg", 2, {0}});
  // Moon explore has three layouts: 9 from the loop above, then 10 and 11 here, the only rows of
  // this window that pass the trailing false.
  config_tab.push_back(E{layout, 10, {ID::MOON_EXPLORE}, false});
  config_tab.push_back(E{layout, 11, {ID::MOON_EXPLORE}, false});
  for (const auto& [act, index] : PageLayouts()) {
    // An activity for which the kind list makes no page is registered as hosted instead, so each
    // id in PageLayouts gets one or the other. A made page is moved into the window, which owns it
    // from then on.
    if (std::unique_ptr<ActivityPage> page = MakeBackStageKindPage(GetViewName(), act)) AddPage(act, std::move(page));
    else AddHostedPage(act);
  }
}

// ---- Labour day ----

const std::vector<int>& BackStageLaberFestivalActView::PageActs() {
  // The promote-ability activities are served by one shared page and have no entry here. Each id
  // listed needs a matching layout row in the constructor's config_tab.
  static const std::vector<int> acts{ID::LABER_FUFEI_CHARGE,     ID::LABER_FUFEI_COST,    ID::LABER_FUFEI_SHOP,
                                     ID::LABER_FUFEI_LOTTERY,    ID::LABER_DAILY_SIGNUP,  ID::LABER_DAILY_ACTIVE,
                                     ID::LABER_RANDOM_BOSS,      ID::SPRING_MONSTER_COME, ID::FESTIVAL_LOGIN,
                                     ID::FESTIVAL_CHARGE,        ID::FESTIVAL_LIMIT_BUY,  ID::FESTIVAL_LUCK_TURN,
                                     ID::FESTIVAL_SPECIAL_BOUNTY};
  return acts;
}

BackStageLaberFestivalActView::BackStageLaberFestivalActView()
    : BackStageSetWindow(ViewName::LaberFestivalView,
                         {&BackStageActivityData::GetLaberFestivalShowActList, true, true}),
      promote_ability_page(std::make_unique<BackStageLaberPromoteAbilityPage>()) {
  title_path = ResPath::GetOperateActsRes("wnd_title4");
  texture_path_list = {"res/xui/limit_activity.png",   "res/xui/boss.png",
                       "res/xui/charge.png",           "res/xui/combineserveractivity.png",
                       "res/xui/operate_activity.png", "res/xui/vip.png",
                       "res/xui/shangcheng.png",       "res/xui/skill.png",
                       "res/xui/welfare.png",          "res/xui/openserviceacitivity.png",
                       "res/xui/national_day.png",     "res/xui/xinqutehui.png",
                       "res/xui/equip_forge.png"};
  using E = XuiConfigEntry;
  const std::string layout(kLayout);
  // One layout, index 6 below, serves all of these ids, so they go into a single row as a list.
  const std::vector<int> promote(back_stage_kinds::kPromoteAbility.begin(), back_stage_kinds::kPromoteAbility.end());
  // An index counts within its own config: 2 is the charge page in laber_fufei_ui_cfg, the daily
  // sign-up in this window's layout and the closing row in common_ui_cfg.
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{layout, 1, {0}},
                E{"laber_fufei_ui_cfg", 2, {ID::LABER_FUFEI_CHARGE}},
                E{"laber_fufei_ui_cfg", 3, {ID::LABER_FUFEI_COST}},
                E{"laber_fufei_ui_cfg", 4, {ID::LABER_FUFEI_SHOP}},
                E{"laber_fufei_ui_cfg", 5, {ID::LABER_FUFEI_LOTTERY}},
                E{layout, 2, {ID::LABER_DAILY_SIGNUP}},
                E{layout, 3, {ID::LABER_DAILY_ACTIVE}},
                E{layout, 4, {ID::LABER_RANDOM_BOSS}},
                E{layout, 5, {ID::SPRING_MONSTER_COME}},
                E{layout, 6, promote},
                E{"backstage_activity_ui_cfg", 55, {ID::FESTIVAL_LOGIN}},
                E{"backstage_activity_ui_cfg", 56, {ID::FESTIVAL_CHARGE}},
                E{"backstage_activity_ui_cfg", 54, {ID::FESTIVAL_LIMIT_BUY}},
                E{"backstage_activity_ui_cfg", 57, {ID::FESTIVAL_LUCK_TURN}},
                E{"backstage_activity_ui_cfg", 58, {ID::FESTIVAL_SPECIAL_BOUNTY}},
                E{"common_ui_cfg", 2, {0}}};
  for (int act : PageActs()) {
    if (std::unique_ptr<ActivityPage> page = MakeBackStageKindPage(GetViewName(), act)) AddPage(act, std::move(page));
    else AddHostedPage(act);
  }
  // The shared page is not handed to AddPage, so this window starts it here and ends it in
  // ReleaseSharedPages.
  promote_ability_page->New();
}

// Defaulted here, where the type held by promote_ability_page is complete, as deleting it through
// the unique_ptr requires.
BackStageLaberFestivalActView::~BackStageLaberFestivalActView() = default;

// Replaces the skeleton's plain button with the labour one, while the other two festivals keep the
// default.
RenderFactory BackStageLaberFestivalActView::MakeButtonFactory(nlohmann::json row_layout) const {
  return LayoutRowFactory<BackStageLaberActBtnRender>(std::move(row_layout));
}

// Every promote-ability id yields the same page object. The pointer is only lent, and null means
// the activity has no shared page.
ActivityPage* BackStageLaberFestivalActView::GetSharedPage(int act_id) {
  return IsPromoteAct(act_id) ? promote_ability_page.get() : nullptr;
}

// The unique_ptr is not reset, so GetSharedPage still returns the page after this call.
void BackStageLaberFestivalActView::ReleaseSharedPages() {
  if (promote_ability_page) promote_ability_page->DeleteMe();
}

// The request goes out only if the bounty activity has an open command id; otherwise the window
// opens without asking.
void BackStageLaberFestivalActView::OpenCallBack() {
  // The bounty button's stamp and page read its boss from this answer.
  if (BackStageActivityData* d = Data(); d && Ctrl())
    if (const std::optional<int> cmd = d->GetOneOpenActCmdID(ID::FESTIVAL_SPECIAL_BOUNTY))
      Ctrl()->ReqBackStageActData(*cmd, ID::FESTIVAL_SPECIAL_BOUNTY);
  // Stays outside the condition so that the base opening steps run whether or not a request was
  // sent.
  BackStageSetWindow::OpenCallBack();
}
