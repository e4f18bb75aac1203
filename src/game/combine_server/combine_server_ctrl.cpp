#include "game/combine_server/combine_server_ctrl.h"

#include "game/common/view_name.h"
#include "runtime/fun_open_rules.h"

CombineServerCtrl::CombineServerCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<CombineServerData>();
  FunOpenRules::Set(ViewName::CombineServerActivity,
                    [] { return CombineServerData::Instance && CombineServerData::Instance->GetIsOpen(); });
}

CombineServerCtrl::~CombineServerCtrl() = default;
