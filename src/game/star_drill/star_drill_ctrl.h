#pragma once
// The star drill's service: its model, the tutorial's stored-diamonds condition and the info
// reminder the HUD icon sets. The game's messages carry no star-drill record, so the model is
// filled through its setter and an ask for the record goes nowhere.
#include <memory>
#include <optional>

#include "game/common/base_controller.h"
#include "game/star_drill/star_drill_data.h"
#include "runtime/singleton_slot.h"

class StarDrillCtrl : public BaseController, public Singleton<StarDrillCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[StarDrillCtrl]:Attempt to create singleton twice!";
  StarDrillCtrl();
  ~StarDrillCtrl() override;

  // Asks the server for the drill's record (logged once: no message carries it).
  void ReqGetStarDrillInfo();
  int GetInfoAsks() const { return info_asks_; }

  void SetInfoRemind(bool on) { info_remind_ = on; }
  bool GetInfoRemind() const { return info_remind_; }

  // The stored diamonds set against the level's smallest takeable amount by the condition's
  // operator: the amount stands in for the condition's value.
  static bool CheckDiamondCondition(std::optional<int> op);

 private:
  std::unique_ptr<StarDrillData> data_;
  int info_asks_ = 0;
  bool info_remind_ = false;
};
