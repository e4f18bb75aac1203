#pragma once
// HUD part: activity guide of the left tracker.
#include "game/events/commonpanel_open_or_close_event.h"
#include "game/mainui/mainui_part.h"

class MainuiFbActGuide : public MainuiPart {
 public:
  explicit MainuiFbActGuide(MainuiView* view) : MainuiPart(view) {}
  void SetVisible(bool flag);
  void InitShowData(const ActivityGuidePanelRecord& record);
  void InitBossHomeShowData(const ActivityGuidePanelRecord& record);
  void CleanData();
  void FlushContent(const ActivityGuideUpdateRecord& record);
};
