#pragma once
// The level red packets from the server: each packet's state in table order (0 not reached, 1
// claimable, 2 claimed), every claim record received since start-up in arrival order, and the
// yuan the role has received from them.
#include <string>
#include <vector>

#include "runtime/singleton_slot.h"

class SCLevelRedBagDataBack;

struct LevelRedBagRecord {
  std::string name;  // valid UTF-8, other players' text: escape before rich text
  int award_id = 0;
};

class LevelRedBagData : public Singleton<LevelRedBagData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LevelRedBagData]:Attempt to create singleton twice!";
  static constexpr int kFetched = 2;

  // Takes the states and the amount, appends the records.
  void SetLevelRedBagData(const SCLevelRedBagDataBack& msg);
  const std::vector<int>& GetLevelRedBagData() const { return states_; }
  const std::vector<LevelRedBagRecord>& GetLevelRedRecordData() const { return records_; }
  int GetAlreadyGetRmbNum() const { return already_get_rmb_num_; }
  // The window may show and at least one packet is not claimed yet.
  bool IsShowLevelRedBagIcon() const;

 private:
  std::vector<int> states_;
  std::vector<LevelRedBagRecord> records_;
  int already_get_rmb_num_ = 0;
};

// A packet of the table: the role level it is for and its amount in yuan.
struct LevelRedPackRow {
  int level = 0;
  int awardMoney = 0;
};
// The rows of "LevelRedPackConfig" awardCfg in packet order; empty when it is missing (logged
// once).
const std::vector<LevelRedPackRow>& GetLevelRedPackConfig();
