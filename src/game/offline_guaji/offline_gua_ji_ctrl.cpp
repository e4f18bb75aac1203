/*
 * Defines constructor and destructor here, where the view type is complete.
 */
#include "game/offline_guaji/offline_gua_ji_ctrl.h"

#include "game/offline_guaji/offline_gua_ji_view.h"

OfflineGuaJiCtrl::OfflineGuaJiCtrl() : view_(MakeView<OfflineGuaJiView>()) {}

OfflineGuaJiCtrl::~OfflineGuaJiCtrl() = default;
