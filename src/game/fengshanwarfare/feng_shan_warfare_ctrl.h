#pragma once
// The nation war's controller: the info query after every login, the seven requests, the five
// answers (stored, then announced), the gift red dot and the four nation-war windows.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/fengshanwarfare/feng_shan_warfare_data.h"
#include "runtime/singleton_slot.h"

class SCGetFengShanWarfareInfo;
class SCGetFengShanWarfareCountryRankInfo;
class SCGetFengShanWarfarePersonalRankInfo;
class SCGetFengShanWarfareTankInfo;
class SCGetFengShanWarfareGetRankGiftInfo;
class FengShanWarfareView;
class FengShanWarfareJiFenView;
class FengshanWarfareJifenRankView;
class TankMasterView;

class FengShanWarfareCtrl : public BaseController,
                            public Singleton<FengShanWarfareCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FengShanWarfareCtrl]:Attempt to create singleton twice!";
  static constexpr int kTakeTank = 1;
  static constexpr int kLeaveTank = 2;
  // Gift types of the claim request.
  static constexpr int kPersonalGift = 1;
  static constexpr int kUnionGift = 2;
  static constexpr int kWinGift = 3;

  FengShanWarfareCtrl();
  ~FengShanWarfareCtrl() override;

  void OnRecvMainRoleInfo();
  void GetFengShanWarfareInfo();
  void GetFengShanWarfareUnionRankInfo();
  void GetFengShanWarfarePersonalRankInfo();
  void GetFengShanWarfareTankInfo();
  // Takes the tank of that object id (type 1) or leaves the one driven (type 2, no id).
  void GetFengShanWarfareTakeTank(int type, std::int64_t obj_id = 0);
  void GetFengShanWarfareRankGift(int type);
  void GoToFengShanWarfare();

  void OnGetFengShanWarfareInfo(const SCGetFengShanWarfareInfo& msg);
  void OnGetFengShanWarfareCountryRankInfo(const SCGetFengShanWarfareCountryRankInfo& msg);
  void OnGetFengShanWarfarePersonalRankInfo(const SCGetFengShanWarfarePersonalRankInfo& msg);
  void OnGetFengShanWarfareTankInfo(const SCGetFengShanWarfareTankInfo& msg);
  void OnGetFengShanWarfareGetRankGiftInfo(const SCGetFengShanWarfareGetRankGiftInfo& msg);

  // 1 when the player has a camp and the union or winner's gift can be claimed.
  static int CheackWinGiftTips();
  // 1 when the player has a camp and the personal gift can be claimed.
  static int CheackPersonalGiftTips();
  int GetRemindNum(std::string_view name) const;

  FengShanWarfareData* GetData() const { return data.get(); }

 private:
  std::unique_ptr<FengShanWarfareData> data;
  ViewPtr<FengShanWarfareView> fengShanWarfareView;
  ViewPtr<FengShanWarfareJiFenView> fengShanWarfareJiFenView;
  ViewPtr<FengshanWarfareJifenRankView> fengshanWarfareJifenRankView;
  ViewPtr<TankMasterView> tankMasterView;
};
