#pragma once
// The open-server activities as the HUD and the bag meet them: the race-rank change flag behind
// the icon bar's race-rank bubble, and the gift offers the shortage tips read (the data).
#include <memory>

#include "game/common/base_controller.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class SCOpenSerAthleticRankChangeIss;

class OpenServiceAcitivityCtrl : public BaseController,
                                 public Singleton<OpenServiceAcitivityCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServiceAcitivityCtrl]:Attempt to create singleton twice!";
  // The event follows the message after this long.
  static constexpr double kRankChangeDelay = 0.8;

  OpenServiceAcitivityCtrl();
  ~OpenServiceAcitivityCtrl() override;

  bool GetOpenSerAthleticRankRemind() const { return athletic_rank_remind_; }
  void SetOpenSerAthleticRankRemind(bool flag) { athletic_rank_remind_ = flag; }

  void OnOpenSerAthleticRankChangeIss(const SCOpenSerAthleticRankChangeIss& msg);

 private:
  std::unique_ptr<OpenServiceAcitivityData> data_;
  bool athletic_rank_remind_ = false;
  TimerHandle rank_change_timer_;
};
