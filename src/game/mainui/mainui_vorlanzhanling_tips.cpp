/*
 * Builds one HUD icon that opens a window when tapped, and keeps its visibility and reminder dot
 * current. Init creates the icon and binds three events: role data and level changes lead to
 * CheckShow, reminder changes to OnRemindChange. The handlers test icon_ first, since it is null
 * until Init has built it and again after DeleteMe.
 */
#include "game/mainui/mainui_vorlanzhanling_tips.h"

#include <memory>

#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_data.h"
#include "runtime/script_globals.h"

namespace {

FunIconCfgPtr IconRecord() {
  auto cfg = std::make_shared<FunIconCfg>();
  cfg->res = MainuiVorlanZhanLingTips::kIconRes;
  cfg->view_name = std::string(ViewName::VorlanZhanLingView);
  cfg->remind_group = std::string(RemindGroupName::VorlanZhanLingView);
  return cfg;
}

// With no manager the count reads 0, which turns the dot off.
int Remind(std::string_view name) { return RemindManager::Instance ? RemindManager::Instance->GetRemind(name) : 0; }

}  // namespace

MainuiVorlanZhanLingTips::MainuiVorlanZhanLingTips(MainuiView* view) : MainuiPart(view) {}
MainuiVorlanZhanLingTips::~MainuiVorlanZhanLingTips() = default;

void MainuiVorlanZhanLingTips::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  // With no root there is nothing to hang the icon on, and returning here leaves the events
  // unbound too.
  if (!root_) return;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  icon_ = MainUiIcon::CreateMainuiIcon(root_, kIconRes, IconRecord());
  icon_->SetName("vorlanzhanling_tips_icon");
  // The offset is taken down from the full height: at a height of 640 the icon stands at y = 480.
  icon_->SetPosition(kLeft + VIEW_BORDER_RECT.l, h - kBelowTop);
  icon_->PlayIconEffect(MainUiIconbar::icon_effecId);
  icon_->AddClickEventListener([this](MainUiIcon*) { OnClick(); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { CheckShow(); });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
    if (key == OBJ_ATTR::CREATURE_LEVEL) CheckShow();
  });
  Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int) { OnRemindChange(name); });
  // Sets the visibility now, because the events bound above report only later changes.
  CheckShow();
}

void MainuiVorlanZhanLingTips::DeleteMe() {
  if (icon_) {
    icon_->DeleteMe();
    if (icon_->GetView()) icon_->GetView()->removeFromParent();
  }
  icon_.reset();
  MainuiPart::DeleteMe();
}

void MainuiVorlanZhanLingTips::CheckShow() {
  if (!icon_) return;
  // Missing role data counts as level 0, so the icon stays hidden for an OpenLevel above 0.
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  icon_->SetVisible(!Globals().IS_ON_CROSSSERVER && level >= VorlanZhanLingData::GetConfig().OpenLevel);
}

// The number that comes with the event is dropped and the counts are read again, because one dot
// serves both reminders. With 0 for the first and 3 for the second, the dot gets 1.
void MainuiVorlanZhanLingTips::OnRemindChange(const std::string& name) {
  if (!icon_ || (name != RemindName::VorlanZhanLingTiaoZhan && name != RemindName::VorlanZhanLingJiangLi)) return;
  int count = Remind(RemindName::VorlanZhanLingTiaoZhan);
  if (count <= 0) count = Remind(RemindName::VorlanZhanLingJiangLi);
  icon_->SetRemindNum(count > 0 ? 1 : 0);
}

void MainuiVorlanZhanLingTips::OnClick() {
  // The effect started in Init ends at the first tap; nothing in this class starts it again.
  if (icon_) icon_->RemoveIconEffect();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::VorlanZhanLingView);
}
