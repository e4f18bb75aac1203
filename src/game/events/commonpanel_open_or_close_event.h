#pragma once
// The activity guide panel of the dungeon or activity the player is in: opened with its record,
// refreshed with an update record, closed with nothing.
#include <memory>
#include <string>
#include <vector>

#include "runtime/event_system.h"

struct ActivityGuideAward {
  int item_id = 0;
  int count = 0;
  int type = 0;
  int id = 0;
  int quality = 0;
};

struct ActivityGuideButton {
  int btnType = 0;
  int btnParam = 0;
};

struct ActivityGuidePanelRecord {
  int type = 0;
  int actId = 0;
  std::string title;
  std::string remainTitle;
  int panel_type = 1;  // ActivePanelType
  int canshu_1 = 0;
  double remainTime = 0;  // client clock at which the instance ends
  std::string contentTitle;
  std::vector<std::string> contentList;
  std::string awardTitle;
  std::vector<ActivityGuideAward> awardList;
  std::vector<ActivityGuideButton> btnsTypeT;
  int page = 0;
  int state = 0;
};

struct ActivityGuideAwardState {
  int idx = 0;
  int state = 0;
};

struct ActivityGuideUpdateRecord {
  std::vector<std::string> contentList;
  std::vector<ActivityGuideButton> btnsTypeT;
  int state = 0;
  std::vector<ActivityGuideAwardState> awardStateT;
};

namespace CommonpanelOpenOrCloseEvent {
// The model's record itself: the panel's writes (time, state, buttons, lines) are the model's.
inline constexpr EventId<std::shared_ptr<ActivityGuidePanelRecord>> OPEN_PANEL{"OPEN_PANEL"};
inline constexpr EventId<ActivityGuideUpdateRecord> FLUSH_PANEL{"FLUSH_PANEL"};
inline constexpr EventId<> CLOSE_PANEL{"CLOSE_PANEL"};
}  // namespace CommonpanelOpenOrCloseEvent
