#pragma once
#include <memory>

#include "game/combine_server/combine_server_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class SCcommonShopData;
class QuickBuyCombine;

class CombineServerCtrl : public BaseController, public Singleton<CombineServerCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CombineServerCtrl]:Attempt to create singleton twice!";

  CombineServerCtrl();
  ~CombineServerCtrl() override;

  // The common shops: ask a shop's goods, buy `count` of goods row `index`.
  void Page4SendShopReq(int shop_id);
  void Page4BuyItemReq(int shop_id, int index, int count);
  void OnSCcommonShopData(const SCcommonShopData& msg);

  CombineServerData* GetData() const { return data_.get(); }

 private:
  std::unique_ptr<CombineServerData> data_;
  ViewPtr<QuickBuyCombine> quick_buy_;
};
