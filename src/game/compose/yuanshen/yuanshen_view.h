#pragma once
// The primordial-spirit window: the level page of track 14 and the talent page; the window's
// frame stays off behind the talent page's own painting.
#include "game/compose/yuanshen/track_tabs_view.h"

class YuanShenView : public TrackTabsView {
 public:
  YuanShenView();

 protected:
  void OnFlush(const nlohmann::json& param_t, int tab) override;
};
