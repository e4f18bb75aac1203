#pragma once
// The festival set window: the set-window skeleton over the festival set, whose five pages are
// the labour-day window's festival pages. Its set is always empty, so nothing opens it; it is
// built and registered by name only.
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"

class BackStageFestivalActivityView : public BackStageSetWindow {
 public:
  BackStageFestivalActivityView();
  ~BackStageFestivalActivityView() override;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
};
