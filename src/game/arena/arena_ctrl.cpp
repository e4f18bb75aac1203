#include "game/arena/arena_ctrl.h"

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/honor/honor_view.h"

ArenaCtrl::ArenaCtrl() {
  if (Instance != this) return;
  honor_view_ = MakeView<HonorView>();
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([](std::string_view) { return 0; }, RemindName::ArenaCanFight);
}

ArenaCtrl::~ArenaCtrl() { honor_view_.reset(); }
