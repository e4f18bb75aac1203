#include "game/mohunmibao/mo_hun_mi_bao_ctrl.h"

#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/events/mohunmibao_event.h"

void MoHunMiBaoCtrl::OnShopDataBack() {
  if (!ViewManager::Instance || !ViewManager::Instance->CanShowUi(ViewName::MoHunMiBaoView)) return;
  MoHunMiBaoRemind[0] = 1;
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) return;
  Fire(MoHunMiBaoEvent::MoHunMiBaoRimind, 1);
}

void MoHunMiBaoCtrl::SendRemind() {
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) return;
  if (MoHunMiBaoRemind[0] == 1) Fire(MoHunMiBaoEvent::MoHunMiBaoRimind, 1);
}
