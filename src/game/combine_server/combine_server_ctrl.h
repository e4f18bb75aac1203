#pragma once
#include <memory>
#include <string_view>

#include "game/combine_server/combine_server_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class SCcommonShopData;
class SCCombineLoginP1Back;
class SCCombineChargeP2Back;
class SCReqCombineServerCharConsume;
class SCCombineGuildP8Back;
class QuickBuyCombine;
class CombineServerView;
class CombineServerChargePopView;

class CombineServerCtrl : public BaseController, public Singleton<CombineServerCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CombineServerCtrl]:Attempt to create singleton twice!";

  CombineServerCtrl();
  ~CombineServerCtrl() override;

  // type 1, index 0 asks for the login gifts; type 2 fetches day `index`'s gift (also late).
  void Page1SendReq(int type, int index);
  void Page2SendReq();
  void Page2GetReq(int index);
  void Page3SendReq();
  // The common shops: ask a shop's goods, buy `count` of the goods in slot `index`.
  void Page4SendShopReq(int shop_id);
  void Page4BuyItemReq(int shop_id, int index, int count);
  void Page8SendGuildReq();
  // The role's own entry of ranking `type` (the ranking model stores the answer).
  void Page9SendReq(int type);

  void OnSCcommonShopData(const SCcommonShopData& msg);

  // The day notice: inside merge days 1 to 7 asks for the login gifts and the recharge record,
  // re-lays the HUD icon row and lights the first tab again.
  void GetInfo();
  void DoAllRemind();
  int GetRemindNum(std::string_view name);

  CombineServerData* GetData() const { return data_.get(); }
  CombineServerView* GetView() const { return view_.get(); }
  CombineServerChargePopView* GetChargePopView() const { return charge_pop_view_.get(); }

  // true once a late fetch was confirmed: later ones go without asking.
  bool page1RemindClose = false;

 private:
  void OnSCCombineLoginP1Back(const SCCombineLoginP1Back& msg);
  void OnSCCombineChargeP2Back(const SCCombineChargeP2Back& msg);
  void OnSCReqCombineServerCharConsume(const SCReqCombineServerCharConsume& msg);
  void OnSCCombineGuildP8Back(const SCCombineGuildP8Back& msg);

  ViewPtr<CombineServerView> view_;
  std::unique_ptr<CombineServerData> data_;
  ViewPtr<CombineServerChargePopView> charge_pop_view_;
  ViewPtr<QuickBuyCombine> quick_buy_;
};
