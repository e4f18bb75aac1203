#pragma once
// The season pass's controller: the pass model, the four requests and four answers, the two red
// dots, the availability of the HUD icon and window, and the record asked again when the role
// reaches the pass's level.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_data.h"
#include "runtime/singleton_slot.h"

class VorlanZhanLingBuyGoldView;
class VorlanZhanLingBuyLvView;
class VorlanZhanLingShowAwardView;
class VorlanZhanLingView;

class VorlanZhanLingCtrl : public BaseController, public Singleton<VorlanZhanLingCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[VorlanZhanLingCtrl]:Attempt to create singleton twice!";

  VorlanZhanLingCtrl();
  ~VorlanZhanLingCtrl() override;

  void OnRecvMainRoleInfo();

  void GetVorlanZhanlingReq();
  void BuyGoldVorlanZhanlingReq();
  void BuyVorlanZhanlingLvReq(int index);
  // type 1 platinum, 2 gold, 0 everything claimable (index 0).
  void GetVorlanZhanlingAwardReq(int type, int index);

  static bool IsMainuiVorlanZhanLingIconShow();
  static int GetInfoRemind(std::string_view name);

  VorlanZhanLingData* GetData() const { return data_.get(); }
  VorlanZhanLingView* GetView() const { return view_.get(); }

 private:
  void OnVorlanZhanLingInfoBack(const class SCVorlanZhanLingInfoBack& msg);
  void OnBuyGoldVorlanZhanLingBack(const class SCBuyGoldVorlanZhanLingBack& msg);
  void OnBuyVorlanZhanLingLevelBack(const class SCBuyVorlanZhanLingLevelBack& msg);
  void OnGetVorlanZhanLingGiftBack(const class SCGetVorlanZhanLingGiftBack& msg);
  void OnRoleAttr(int key, std::int64_t value, std::int64_t old_value);
  // Fires the change and looks at the reward dot again.
  void Changed();

  std::unique_ptr<VorlanZhanLingData> data_;
  ViewPtr<VorlanZhanLingView> view_;
  ViewPtr<VorlanZhanLingBuyGoldView> buy_gold_view_;
  ViewPtr<VorlanZhanLingBuyLvView> buy_lv_view_;
  ViewPtr<VorlanZhanLingShowAwardView> show_award_view_;
};
