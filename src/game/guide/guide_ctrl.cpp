#include "game/guide/guide_ctrl.h"

#include "game/common/xui_base_view.h"

GuideCtrl::GuideCtrl() {
  if (Instance != this) return;
  XuiBaseView::SetGuideArrowCloser([this] { CloseGuideTaskWndView(); });
}

GuideCtrl::~GuideCtrl() {
  if (Instance == this) XuiBaseView::SetGuideArrowCloser({});
}
