#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_service_escort/cross_service_escort_data.h"
#include "runtime/singleton_slot.h"

class SCCrossServiceEscortMapInfo;

class CrossServiceEscortCtrl : public BaseController,
                               public Singleton<CrossServiceEscortCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossServiceEscortCtrl]:Attempt to create singleton twice!";

  CrossServiceEscortCtrl();
  ~CrossServiceEscortCtrl() override;

  CrossServiceEscortData& Data() { return *data_; }

 private:
  // Replaces the carts and tells the map.
  void OnCrossServiceEscortMapInfo(const SCCrossServiceEscortMapInfo& msg);

  std::unique_ptr<CrossServiceEscortData> data_;
};
