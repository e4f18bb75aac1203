/*
 * Builds the returning-player and active-player windows from small tables that pair an act id with
 * a layout index. The shared constructor turns each pair into a layout entry and a page, and asks
 * for a hosted page where no kind page exists. The returning window also owns one promote page,
 * which GetSharedPage gives out for every promote act and FlushPage updates directly, ahead of the
 * base routing. The active window asks for the bounty's data before its base opening step. Both
 * windows share the first-load step, which hands the help button to SetUpHelp.
 */
#include "game/back_stage_activity/olduser_back_acts/olduser_back_view.h"

#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_kind_pages.h"
#include "game/common/alert.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_tier_pages.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

namespace ID = BACK_STAGE_ACT_ID;

namespace {

BackStageActivityCtrl* Ctrl() { return BackStageActivityCtrl::Instance; }
// Null while no controller instance exists, so callers test the result before using it.
BackStageActivityData* Data() { return Ctrl() ? Ctrl()->GetData() : nullptr; }

// GetSharedPage and FlushPage both decide by this test. The acts in kOldUserPromote, which get the
// promote layout, must be the ones it accepts, or an act would have the layout without its page.
bool IsOldUserPromote(int act_id) {
  return BackStageActivityData::GetBackStageActBigType(act_id) ==
         BackStageActivityData::BackStageActBigType::OLDUSERBACK_PROMOTE;
}

}  // namespace

// ---- Shared ----

BackStageOldUserSetWindow::BackStageOldUserSetWindow(std::string_view view_name, BsSetWindowRow row,
                                                     const std::vector<std::pair<int, int>>& page_layouts)
    : BackStageSetWindow(view_name, row) {
  title_path = ResPath::GetOperateActsRes("wnd_title5");
  texture_path_list = {"res/xui/limit_activity.png",   "res/xui/boss.png",
                       "res/xui/charge.png",           "res/xui/combineserveractivity.png",
                       "res/xui/operate_activity.png", "res/xui/vip.png",
                       "res/xui/shangcheng.png",       "res/xui/skill.png",
                       "res/xui/welfare.png",          "res/xui/openserviceacitivity.png",
                       "res/xui/national_day.png",     "res/xui/xinqutehui.png",
                       "res/xui/equip_forge.png",      "res/xui/secretshop.png"};
  using E = XuiConfigEntry;
  const std::string layout(kLayout);
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{layout, 1, {0}}};
  // Each act gets a layout entry of its own, keyed by its id: the pair {shop act, 5} adds layout 5
  // for the shop act alone.
  for (const auto& [act, index] : page_layouts) config_tab.push_back(E{layout, index, {act}});
  for (const auto& [act, index] : page_layouts) {
    // A null result means the factory has no page for this act, and the act is then registered as
    // hosted. Otherwise the window takes ownership of the page.
    if (std::unique_ptr<ActivityPage> page = MakeBackStageKindPage(GetViewName(), act)) AddPage(act, std::move(page));
    else AddHostedPage(act);
  }
}

RenderFactory BackStageOldUserSetWindow::MakeButtonFactory(nlohmann::json row_layout) const {
  return LayoutRowFactory<BackStageOldUserBackActBtnRender>(std::move(row_layout));
}

void BackStageOldUserSetWindow::LoadCallBack(int index, int loaded_times) {
  BackStageSetWindow::LoadCallBack(index, loaded_times);
  // The help button is set up once, at the first load. A repeat would add another click listener
  // in the active window.
  if (loaded_times > 1 || ClosedAtFirstLoad()) return;
  if (engine::Node* help = GetNode("btn_olduser_help")) SetUpHelp(*help);
}

// ---- Returning players ----

const std::vector<std::pair<int, int>>& BackStageOldUserBackView::PageLayouts() {
  namespace T = TabIndex;
  static const std::vector<std::pair<int, int>> rows{
      {T::backstageact_olduserback_login, 2},      {T::backstageact_olduserback_addupcharge, 3},
      {T::backstageact_olduserback_shop, 5},       {T::backstageact_olduserback_recommend, 6},
      {T::backstageact_olduserback_investplan, 8}, {T::backstageact_olduserback_uplevel, 9}};
  return rows;
}

// PageLayouts is static, so it can be called for the base constructor before this object's own
// members exist. The promote page is made after the base is built and therefore takes no part in
// the base's page loop.
BackStageOldUserBackView::BackStageOldUserBackView()
    : BackStageOldUserSetWindow(ViewName::OldUserBackView,
                                {&BackStageActivityData::GetOldUserBackShowActList, true, true}, PageLayouts()),
      promote_page_(std::make_unique<BackStageOldUserPromoteAbilityPage>()) {
  using E = XuiConfigEntry;
  const std::string layout(kLayout);
  // One entry lists all the promote acts, so they share a single layout instead of having one
  // each.
  const std::vector<int> promote(back_stage_kinds::kOldUserPromote.begin(), back_stage_kinds::kOldUserPromote.end());
  config_tab.push_back(E{layout, kPromoteLayout, promote});
  // The friend picker of the recommendation, made hidden with its page.
  config_tab.push_back(E{layout, 7, {ID::OLDUSERBACK_RECOMMEND}, false});
  config_tab.push_back(E{"common_ui_cfg", 2, {0}});
  promote_page_->New();
}

BackStageOldUserBackView::~BackStageOldUserBackView() = default;

// Null tells the caller that the act has no shared page.
ActivityPage* BackStageOldUserBackView::GetSharedPage(int act_id) {
  return IsOldUserPromote(act_id) ? promote_page_.get() : nullptr;
}

// DeleteMe clears the page's contents, but the object stays owned by the window until its
// destruction.
void BackStageOldUserBackView::ReleaseSharedPages() {
  if (promote_page_) promote_page_->DeleteMe();
}

void BackStageOldUserBackView::FlushPage(const nlohmann::json& param_t, int index) {
  // The promote page checks its selected act itself, configured or not.
  if (IsOldUserPromote(index)) {
    if (promote_page_) promote_page_->UpdateData(param_t);
    // Returns even when there is no promote page, so a promote index does not reach the base
    // routing.
    return;
  }
  BackStageOldUserSetWindow::FlushPage(param_t, index);
}

void BackStageOldUserBackView::SetUpHelp(engine::Node& help) { help.SetVisible(false); }

// ---- Active players ----

const std::vector<std::pair<int, int>>& BackStageOldUserActiveView::PageLayouts() {
  static const std::vector<std::pair<int, int>> rows{{TabIndex::backstageact_olduserback_friendcharge, 10},
                                                     {TabIndex::backstageact_olduserback_callback, 11}};
  return rows;
}

BackStageOldUserActiveView::BackStageOldUserActiveView()
    : BackStageOldUserSetWindow(ViewName::OldUserActiveView,
                                {&BackStageActivityData::GetOldUserActiveShowActList, true, true}, PageLayouts()) {
  config_tab.push_back(XuiConfigEntry{"common_ui_cfg", 2, {0}});
}

void BackStageOldUserActiveView::OpenCallBack() {
  // The request needs the command id of an open bounty act. Without one nothing is sent, and the
  // window still opens.
  if (BackStageActivityData* d = Data(); d && Ctrl())
    if (const std::optional<int> cmd = d->GetOneOpenActCmdID(ID::FESTIVAL_SPECIAL_BOUNTY))
      Ctrl()->ReqBackStageActData(*cmd, ID::FESTIVAL_SPECIAL_BOUNTY);
  BackStageOldUserSetWindow::OpenCallBack();
}

void BackStageOldUserActiveView::SetUpHelp(engine::Node& help) {
  XUI::AddClickEventListener(&help, [this](engine::Node*) { OnClickHelp(); });
}

void BackStageOldUserActiveView::OnClickHelp() {
  if (DescTip::Instance)
    DescTip::Instance->SetContent(Language::Text("BackStageActivity", "OldUserActiveContent"),
                                  Language::Text("BackStageActivity", "OldUserActiveTitle"));
}
