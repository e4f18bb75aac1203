/*
 * Changes the state of the running game so that entries and windows count as unlocked. Singletons
 * that do not exist are passed over without a word, so these calls belong after the game has
 * started.
 */
#include "support/offered_windows.h"

#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/fun_open_rules.h"

namespace test_support {

void RaiseRoleForEveryEntry() {
  if (RoleData::Instance) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 3);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 350);
  }
  if (OtherData::Instance) OtherData::Instance->open_server_day = 10;
  // The open-server entry follows its tabs' open states, decided anew for the day.
  if (OpenServiceAcitivityData::Instance) OpenServiceAcitivityData::Instance->SetAllActsOpenStateInfo();
}

void OfferWindows(std::initializer_list<std::string_view> rules) {
  for (std::string_view rule : rules) FunOpenRules::Set(rule, [] { return true; });
}

// The registered check looks at neither window nor tab and returns a default-built answer for
// both.
void OpenEveryWindow() {
  if (ViewManager::Instance)
    ViewManager::Instance->RegisterCheckFunOpen(
        [](std::string_view, std::optional<int>) { return ViewManager::FunOpenAnswer{}; });
}

}  // namespace test_support
