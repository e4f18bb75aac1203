#pragma once
// The overlord road: gift bags, a free shop, an explore lottery and a god-equipment boss, asked
// for after login and at every day change; four red dots in the road's group.
#include <memory>
#include <string_view>

#include "game/ba_fu_road/ba_fu_road_data.h"
#include "game/common/base_controller.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class BaFuRoadView;
class SCBaFuFreeShopDataBack;
class SCBaFuFreeShopBuyResultBack;
class SCBaFuGiftBagDataBack;
class SCBaFuExploreDataBack;
class SCBaFuExploreDrawResult;
class SCBaFuExploreGetAwardBack;
class SCBaFuGodEquipBossDataBack;

class BaFuRoadCtrl : public BaseController, public Singleton<BaFuRoadCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BaFuRoadCtrl] Attemp to create a singleton twice !";

  BaFuRoadCtrl();
  ~BaFuRoadCtrl() override;

  // The five state requests, in their order.
  void SendStateReqs();
  void SendBaFuFreeShopDataReq();
  void SendBaFuFreeShopBuyReq(int idx);
  void SendBaFuGiftBagOpReq(int op, int idx = 0);
  void SendBaFuExploreDataReq(int op);
  void SendBaFuExploreDrawReq(int type);
  void SendBaFuExploreGetAwardReq();
  void SendBaFuGodEquipBossOpReq(int type, int op);
  void SendBaFuGodEquipBossEnterReq(int type, int floor);

  static int CheckBaFuGiftBagRemind();
  static int CheckBaFuExploreRemind();
  BaFuRoadView* GetView() const { return view_.get(); }

 private:
  void OnBaFuFreeShopDataBack(const SCBaFuFreeShopDataBack& msg);
  void OnBaFuFreeShopBuyResultBack(const SCBaFuFreeShopBuyResultBack& msg);
  void OnBaFuGiftBagDataBack(const SCBaFuGiftBagDataBack& msg);
  void OnBaFuExploreDataBack(const SCBaFuExploreDataBack& msg);
  void OnBaFuExploreDrawResult(const SCBaFuExploreDrawResult& msg);
  void OnBaFuExploreGetAwardBack(const SCBaFuExploreGetAwardBack& msg);
  void OnBaFuGodEquipBossDataBack(const SCBaFuGodEquipBossDataBack& msg);

  std::unique_ptr<BaFuRoadData> data_;
  ViewPtr<BaFuRoadView> view_;
  OfferLifecycle life_;
};
