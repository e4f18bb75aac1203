#include "game/mainui/mainui_view.h"

#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"

MainUiView::MainUiView() : XuiBaseView(ViewName::MainUi) {
  close_mode = CloseMode::CloseVisible;
  release_delay_time = 0;
}

void MainUiView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times <= 1) GlobalEventSystem::Fire(MainUIEventType::MAINUI_LOAD_COMPLETE);
}
