#pragma once
// The activity-open alert of the icon bar: a confirmation that names an activity about to open.
// Its owner builds, opens and deletes it.
#include <optional>

#include "game/activity/activity_data.h"
#include "game/common/alert.h"

class AlertActOpenView : public Alert {
 public:
  void SetData(const ActivityOpenRecord& record) { data_ = record; }
  const std::optional<ActivityOpenRecord>& GetData() const { return data_; }
  // Only the middle (OK) button shows.
  void SetJustShowMidBtn(bool flag) { just_mid_btn_ = flag; }
  bool GetJustShowMidBtn() const { return just_mid_btn_; }

 private:
  std::optional<ActivityOpenRecord> data_;
  bool just_mid_btn_ = false;
};
