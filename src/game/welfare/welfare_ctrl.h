/*
 * Holds the welfare model and sends the offline-reward claim.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/welfare/welfare_data.h"
#include "runtime/singleton_slot.h"

class WelfareCtrl : public BaseController, public Singleton<WelfareCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WelfareCtrl]:Attempt to create singleton twice!";

  WelfareCtrl();
  ~WelfareCtrl() override;

  // Claims the offline reward (CSFetchOfflineAwardReq).
  void FetchOfflineAwardReq(int num, int type);

 private:
  // Stays null in a controller that was not the registered Instance when it was constructed.
  std::unique_ptr<WelfareData> data_;
};
