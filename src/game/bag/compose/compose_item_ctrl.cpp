#include "game/bag/compose/compose_item_ctrl.h"

void ComposeItemCtrl::CheackTips(int, bool) {}

void ComposeItemCtrl::CheackAllTips() { compose_tip_list.clear(); }

const ComposeRecipe* ComposeItemCtrl::GetJobEqpComposeCfgByJobAndNeedId(int, int) const { return nullptr; }
