/*
 * Keeps a HUD icon in step with the star drill: whether it shows, how long the free put still has
 * to wait, and whether its red dot is lit. Drill, login, level and VIP events lead to OnCheack,
 * which starts the count-down afresh and then has CheckAllAchieve work out the dot; achievement
 * events go straight to the latter. The one-second timer shares the count-down fields with
 * OnCheack, so it is cancelled before they are reset.
 */
#include "game/mainui/mainui_star_drill_tips.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "game/achieve/achieve_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/events/object_event_type.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/star_drill/star_drill_ctrl.h"
#include "game/star_drill/star_drill_data.h"
#include "game/vip/vip_data.h"
#include "runtime/script_globals.h"

namespace {

// The icon's record is built in code instead of being read from a table; it ties the picture to
// the view and the reminder group.
FunIconCfgPtr IconRecord() {
  auto cfg = std::make_shared<FunIconCfg>();
  cfg->res = MainuiStarDrillTips::kIconRes;
  cfg->view_name = std::string(ViewName::StarDrillView);
  cfg->remind_group = std::string(RemindGroupName::StarDrillInfo);
  return cfg;
}

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// The extra puts granted by the VIP grade, or 0 when the grade, its row or the privilege is
// absent. The range test comes before the cast, so a large 64-bit attribute can't be cut down to a
// valid-looking grade.
int VipPutExtra() {
  const std::int64_t vip = RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE);
  if (vip <= 0 || vip > 100000) return 0;
  const std::optional<VipData::VipCfg> cfg = VipData::GetVipCfg(static_cast<int>(vip));
  if (!cfg) return 0;
  auto it = cfg->privValue.find(MainuiStarDrillTips::kVipPutPrivilege);
  return it != cfg->privValue.end() && it->second > 0 ? it->second : 0;
}

}  // namespace

MainuiStarDrillTips::MainuiStarDrillTips(MainuiView* view) : MainuiPart(view) {}
MainuiStarDrillTips::~MainuiStarDrillTips() = default;

void MainuiStarDrillTips::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root_) return;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  icon_ = MainUiIcon::CreateMainuiIcon(root_, kIconRes, IconRecord());
  icon_->SetName("star_drill_tips_icon");
  // Measured down from the top: a height of 640 puts the icon at y 480.
  icon_->SetPosition(kLeft + VIEW_BORDER_RECT.l, h - kBelowTop);
  icon_->PlayIconEffect(MainUiIconbar::icon_effecId);
  icon_->AddClickEventListener([this](MainUiIcon*) { OnClickBtn(); });
  if (icon_->GetView())
    btn_token_ = ClientCommonButtonDic::Set(CommonButtonType::NAV_STAR_DRILL_BTN, icon_->GetView()->TextureLayout());
  Bind(StarDrillEvent::StarDrillDataChange, [this] { OnCheack(); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnCheack(); });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
    if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_VIP_GRADE) OnCheack();
  });
  Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { CheckAllAchieve(); });
  // Sets the first state from data that may have arrived before the events were bound.
  OnCheack();
}

void MainuiStarDrillTips::DeleteMe() {
  // The timer goes first because Tick works on the icon; the view is detached while the icon can
  // still hand it out.
  timer_.Cancel();
  btn_token_ = {};
  if (icon_) {
    icon_->DeleteMe();
    if (icon_->GetView()) icon_->GetView()->removeFromParent();
  }
  icon_.reset();
  MainuiPart::DeleteMe();
}

void MainuiStarDrillTips::OnCheack() {
  if (!icon_) return;
  timer_.Cancel();
  count_down_ = 0;
  count_down_over_ = false;
  // Returns before the dot is worked out, so the dot and the info reminder keep their last state
  // on a cross server.
  if (Globals().IS_ON_CROSSSERVER) {
    icon_->SetVisible(false);
    return;
  }
  icon_->SetVisible(RoleAttr(OBJ_ATTR::CREATURE_LEVEL) >= StarDrillData::GetConfig().OpenLevel);
  const StarDrillData* data = StarDrillData::Instance;
  const std::optional<StarDrillInfo> info = data ? data->GetStarDrillData() : std::nullopt;
  // If no free put is pending, the count-down stays at 0 without counting as run out, so it
  // doesn't light the dot.
  if (info && info->type == 0 && data->GetPutsLeft(VipPutExtra()) > 0) {
    // A record already at zero asks nothing: its answer would be at zero again.
    count_down_ = info->time;
    count_down_over_ = count_down_ <= 0;
    if (!count_down_over_) timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
  }
  CheckAllAchieve();
}

// A record with 3 seconds left goes to 2, then 1, and runs out on the third call. The dot is lit
// at once, without waiting for the requested record.
void MainuiStarDrillTips::Tick() {
  if (--count_down_ > 0) return;
  timer_.Cancel();
  count_down_ = 0;
  count_down_over_ = true;
  CheckAllAchieve();
  if (StarDrillCtrl::Instance) StarDrillCtrl::Instance->ReqGetStarDrillInfo();
}

bool MainuiStarDrillTips::CheckAchieve(std::pair<int, int> entry) {
  if (!AchieveData::Instance) return false;
  // The counter is wider than int so that a range ending at the largest int still terminates. For
  // {101, 103} with 101 claimed, 102 alone decides, even if 103 is finished; an empty or fully
  // claimed range gives false.
  for (long long id = entry.first; id <= entry.second; ++id) {
    const AchieveAwardState s = AchieveData::Instance->GetAwardState(static_cast<int>(id));
    if (s.reward == 1) continue;
    return s.finish == 1;
  }
  return false;
}

void MainuiStarDrillTips::CheckAllAchieve() {
  if (!icon_) return;
  bool red = count_down_over_;
  const StarDiamondCfg& cfg = StarDrillData::GetConfig();
  for (const auto* ranges : {&cfg.clientDailyShow, &cfg.clientShow})
    for (const auto& r : *ranges) red = red || CheckAchieve(r);
  red = red || (StarDrillData::Instance && StarDrillData::Instance->CanTakeDiamond());
  icon_->SetRemindNum(red ? 1 : 0);
  // The drill's own reminder gets the same value as the icon, so the two can't disagree.
  if (StarDrillCtrl::Instance) StarDrillCtrl::Instance->SetInfoRemind(red);
}

void MainuiStarDrillTips::OnClickBtn() {
  if (icon_) icon_->RemoveIconEffect();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::StarDrillView);
}
