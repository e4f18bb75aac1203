/*
 * Turns two settings flags into reminder counts for the guide's second and third topics. The
 * constructor creates the window, registers one check function per reminder name and groups both
 * names. Two settings events then lead to CheckPageRemind, which asks RemindManager to run both
 * reminders again. The count itself is worked out from SettingData on each call and is not stored
 * here.
 */
#include "game/mydic/my_dic_ctrl.h"

#include "core/setting_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/setting/setting_data.h"

namespace {
// An empty result marks a name that is not one of the two guide reminders; both count methods rely
// on this to tell foreign names apart.
std::optional<int> FlagOf(std::string_view name) {
  if (name == RemindName::MyDicPage2) return MY_DIC_REMIND_TYPE::Remind_Page_2;
  if (name == RemindName::MyDicPage3) return MY_DIC_REMIND_TYPE::Remind_Page_3;
  return std::nullopt;
}
}  // namespace

MyDicCtrl::MyDicCtrl() {
  if (Instance != this) return;  // an inert second instance registers nothing
  view_ = MakeView<MyDicView>();
  if (RemindManager::Instance) {
    // The check captures nothing and calls a static method, so it does not depend on this
    // controller's lifetime.
    for (std::string_view name : {RemindName::MyDicPage2, RemindName::MyDicPage3})
      RemindManager::Instance->RegisterCheckRemind([](std::string_view n) { return GetRemindNumByType(n); }, name);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::MyDic,
                                            {std::string(RemindName::MyDicPage2), std::string(RemindName::MyDicPage3)});
  }
  Bind(SettingEventType::MY_DIC_CHANGE, [this] { OnRecvServerInfo(); });
  Bind(SettingEventType::SKILL_BAR_CHANGE, [this] { OnSkillBarChange(); });
}

MyDicCtrl::~MyDicCtrl() = default;

std::optional<int> MyDicCtrl::GetRemindNum(std::string_view name) const {
  if (!FlagOf(name)) return std::nullopt;
  return GetRemindNumByType(name);
}

int MyDicCtrl::GetRemindNumByType(std::string_view name) {
  const std::optional<int> flag = FlagOf(name);
  if (!flag || !SettingData::Instance) return 0;
  const std::optional<bool> seen = SettingData::Instance->GetGameDicRemindSetting(*flag);
  // There are three states: flag unknown gives 0, false gives 1, true gives 0. Testing `seen`
  // first keeps the dot off until a value exists.
  return seen && !*seen ? 1 : 0;
}

void MyDicCtrl::OnRecvServerInfo() {
  has_server_info_ = true;
  CheckPageRemind();
}

void MyDicCtrl::OnSkillBarChange() { CheckPageRemind(); }

void MyDicCtrl::CheckPageRemind() {
  if (!RemindManager::Instance) return;
  RemindManager::Instance->DoRemind(RemindName::MyDicPage2);
  RemindManager::Instance->DoRemind(RemindName::MyDicPage3);
}
