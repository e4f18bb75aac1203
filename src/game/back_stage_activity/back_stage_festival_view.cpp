/*
 * Configures the festival window on top of BackStageSetWindow. The constructor hands over the
 * source of the activity list, the textures and the layout entries, and registers one page object
 * for each of five activity ids. An id ties a layout entry to its page, so the two lists have to
 * be changed together. The load and open callbacks then add a background image and a request for
 * the bounty data to what the base class does.
 */
#include "game/back_stage_activity/back_stage_festival_view.h"

#include <memory>

#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_festival_charge_pages.h"
#include "game/back_stage_activity/back_stage_festival_pages.h"
#include "game/back_stage_activity/back_stage_rising_wheel_pages.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
}  // namespace

// The list getter is passed as a member pointer, so constructing the window does not need a
// BackStageActivityData instance.
BackStageFestivalActivityView::BackStageFestivalActivityView()
    : BackStageSetWindow(ViewName::BackStageFestivalActivityView,
                         {&BackStageActivityData::GetFestivalShowActList, true, true}) {
  title_path = ResPath::GetOperateActsRes("wnd_title4");
  texture_path_list = {"res/xui/limit_activity.png",   "res/xui/boss.png",
                       "res/xui/charge.png",           "res/xui/combineserveractivity.png",
                       "res/xui/operate_activity.png", "res/xui/vip.png",
                       "res/xui/shangcheng.png",       "res/xui/skill.png",
                       "res/xui/welfare.png",          "res/xui/openserviceacitivity.png",
                       "res/xui/national_day.png",     "res/xui/xinqutehui.png"};
  set_policy.btn_interval = 5;
  using E = XuiConfigEntry;
  // Order matters: common entry 2 comes last so that the frame lies over the pages.
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"backstage_activity_ui_cfg", 1, {0}},
                E{"backstage_activity_ui_cfg", 55, {ID::FESTIVAL_LOGIN}},
                E{"backstage_activity_ui_cfg", 56, {ID::FESTIVAL_CHARGE}},
                E{"backstage_activity_ui_cfg", 54, {ID::FESTIVAL_LIMIT_BUY}},
                E{"backstage_activity_ui_cfg", 57, {ID::FESTIVAL_LUCK_TURN}},
                E{"backstage_activity_ui_cfg", 58, {ID::FESTIVAL_SPECIAL_BOUNTY}},
                E{"common_ui_cfg", 2, {0}}};
  AddPage(ID::FESTIVAL_LOGIN, std::make_unique<BackStageFestivalAddupLoginPage>());
  AddPage(ID::FESTIVAL_CHARGE, std::make_unique<BackStageActFestivalNewContiAddupChargePage>());
  AddPage(ID::FESTIVAL_LIMIT_BUY, std::make_unique<BackStageFestivalDiscountLimitBuyPage>());
  AddPage(ID::FESTIVAL_LUCK_TURN, std::make_unique<BackStageActFestivalNewLuckTurnPage>());
  AddPage(ID::FESTIVAL_SPECIAL_BOUNTY, std::make_unique<BackStageActFestivalBountyBossPage>());
}

BackStageFestivalActivityView::~BackStageFestivalActivityView() = default;

void BackStageFestivalActivityView::LoadCallBack(int index, int loaded_times) {
  BackStageSetWindow::LoadCallBack(index, loaded_times);
  // The base callback has already run in every case; the background is loaded on the first load
  // only, and not when ClosedAtFirstLoad is true.
  if (loaded_times != 1 || ClosedAtFirstLoad()) return;
  if (auto* bg = GetNode<engine::ImageView>("act_common_top_bg"))
    bg->LoadTexture(ResPath::GetBigPainting("up_bg2", true));
}

void BackStageFestivalActivityView::OpenCallBack() {
  // The bounty page only reads the model and does not request its data, so the window asks for it
  // on each opening. Without a model, a controller or an open bounty activity, just the base step
  // runs.
  if (BackStageActivityData* d = bs_row::Data(); d && bs_row::Ctrl())
    if (const std::optional<int> cmd = d->GetOneOpenActCmdID(ID::FESTIVAL_SPECIAL_BOUNTY))
      bs_row::Ctrl()->ReqBackStageActData(*cmd, ID::FESTIVAL_SPECIAL_BOUNTY);
  BackStageSetWindow::OpenCallBack();
}
