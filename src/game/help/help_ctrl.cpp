/*
 * Owns the help data and window; each server time message is stored first, then the window is
 * flushed to show it.
 */
#include "game/help/help_ctrl.h"

#include "game/help/help_view.h"
#include "scene.pb.h"

HelpCtrl::HelpCtrl() {
  // A second instance builds nothing and registers no handler.
  if (Instance != this) return;
  data_ = std::make_unique<HelpData>();
  view_ = MakeView<HelpView>();
  REGISTER_PROTOCOL(SCServerTime, OnServerTime);
}

HelpCtrl::~HelpCtrl() {
  view_.reset();
  data_.reset();
}

void HelpCtrl::OnServerTime(const SCServerTime& msg) {
  data_->SetOpenServerInfo(msg);
  if (view_) view_->Flush();
}
