#pragma once
// The sword-system window: the sword-qi page raises track 15 with the sword value, the secret
// sword page raises track 16 with its cost item.
#include "game/compose/yuanshen/track_tabs_view.h"
#include "game/compose/yuanshen/yuanshen_page1.h"

class SwordSystemPage1 : public SpiritTrackPage {
 public:
  SwordSystemPage1();
  void OnClickHelp() override;
};

class SwordSystemPage2 : public SpiritTrackPage {
 public:
  SwordSystemPage2();
  void OnClickHelp() override;

 protected:
  // The cost is an item: its icon, the bag count against the need, the glow while one is held.
  void CostLine(Point shown, bool has_next) override;
};

class SwordSystemView : public TrackTabsView {
 public:
  SwordSystemView();
};
