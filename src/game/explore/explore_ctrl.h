#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/explore/explore_data.h"
#include "runtime/singleton_slot.h"

class SCWearHouseDataFrom;

class ExploreCtrl : public BaseController, public Singleton<ExploreCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ExploreCtrl] Attemp to create a singleton twice !";

  ExploreCtrl();
  ~ExploreCtrl() override;

  // Asks for the warehouse's contents; the answer replaces them and fires XUNBAO_Bag_Change.
  void SendWarehouseDataReq();

 private:
  void OnWearHouseDataFrom(const SCWearHouseDataFrom& msg);

  std::unique_ptr<ExploreData> data_;
};
