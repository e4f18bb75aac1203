#pragma once
#include "engine/log.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class TumotaCtrl : public BaseController, public Singleton<TumotaCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TumotaCtrl]:Attempt to create singleton twice!";

  // The ranking of that kind; the tower feature has no ranking request yet, so the call is
  // logged and its kind kept.
  void ReqGetTumotaRankInfo(int rank_type) {
    last_rank_type = rank_type;
    Log("[TumotaCtrl] no ranking request yet for ", rank_type);
  }
  int last_rank_type = 0;
};
