#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/unlimit_explore/unlimit_explore_data.h"
#include "runtime/singleton_slot.h"

class SCUnlimitWearHouseDataFrom;

class UnlimitExploreCtrl : public BaseController, public Singleton<UnlimitExploreCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[UnlimitExploreCtrl]:Attempt to create singleton twice!";

  UnlimitExploreCtrl();
  ~UnlimitExploreCtrl() override;

  // Asks for the unlimited warehouse's contents; the answer replaces them and fires
  // XUNBAO_Bag_Change of the unlimited table.
  void SendWarehouseDataReq();

 private:
  void OnUnlimitWearHouseDataFrom(const SCUnlimitWearHouseDataFrom& msg);

  std::unique_ptr<UnlimitExploreData> data_;
};
