#pragma once
// Today's daily competition as far as the HUD's competition icon needs it: its id, 1 until the
// competition's data says otherwise.
#include "runtime/event_system.h"

class DailyCompareData {
 public:
  static DailyCompareData& Get();

  int GetDailyCompareId() const { return compare_id_; }
  // Stores the id and fires DAILY_COMPARE_DATA_CHANGE.
  void SetDailyCompareId(int id);

 private:
  int compare_id_ = 1;
};
