#pragma once
// The pet's controller: the pet model and windows, the twelve server messages and the fourteen
// requests, the pet red dots, the HUD entry icons of the pet windows, the gift adverts (role
// level and recharge thresholds, whole hours online in the first week), the tutorial's pet raise
// and the confirm-and-pay step of a gift pack.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/pet/pet_data.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class Alert;
class PetGiftBag;
class PetView;
class GiftBagAdverts;
class PetPrettyGiftView;
class PetZuLin;
class SpiritTyStartView;
class SpiritTyEndView;

class PetCtrl : public BaseController, public Singleton<PetCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[PetCtrl]:Attempt to create singleton twice!";
  // Advert indexes the online hours may still show, in showing order: 1, 2 and 6 stand for the
  // first pack of gift groups 1, 2 and 3; 4 and 5 for cheap packs 4 and 5.
  static constexpr std::array<int, 5> kPrettyGiftAdverts{1, 2, 6, 5, 4};

  PetCtrl();
  ~PetCtrl() override;

  void OnRecvMainRoleInfo();
  void OnPassDay();

  // ---- requests ----
  void GetNowPetDataReq();
  // 1 brings the pet out to fight, 0 calls it back; the answer is the next pet record.
  static void ChangePetState(int state);
  // Raises the pet by one level.
  void UpGradePetlevel();
  void ActivatePetFashion(int index);
  // type 1: the skin display bit, type 2: the attack switch bit; index is the bit's new value.
  static void ChangePetAttackState(int type, int index);
  void UpGradeSpiritlevel();
  static void SetPetLevelIdShowReq(int tier);
  void ActivePetSkinReq(int skin_id);
  void SetPetSkinReq(int skin_id);
  void GetPetSkinTimeReq();
  void GetCheapGiftReq();
  void BuyCheapGiftReq(int idx, int index);
  static void GetPetPrettyGiftInfoReq();
  static void OperPetPrettyGiftReq(int group, int index);

  // The purchase step of a gift pack: nothing without a row.
  static void BuyGiftAlert(const std::optional<PetGiftPackCfg>& row, int index);
  Alert* GetBuyAlert() const { return buy_alert_.get(); }

  // ---- red dots ----
  static int CheckUpLv();
  static int CheckUpLv2();
  static int CheckJiangYaoUpLv();
  static int CheckPetSkin();
  static int CheckPetZulin();
  static int GetPrettyGiftRemind(std::string_view name);

  // ---- adverts ----
  // One run of the online-hour adverts (every second).
  void UpdatePetAdverts();
  void RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old_value);
  // The advert indexes asked to open so far, in order (the pop-up comes with the pack pages).
  const std::vector<int>& GetOpenedAdverts() const { return opened_adverts_; }
  const std::vector<int>& GetPrettyGiftAdverts() const { return pretty_gift_adverts_; }

  PetData* GetData() const { return data_.get(); }
  PetView* GetView() const { return view_.get(); }
  PetGiftBag* GetGiftBag() const { return gift_bag_.get(); }
  PetPrettyGiftView* GetPrettyGiftView() const { return pretty_gift_view_.get(); }
  GiftBagAdverts* GetAdverts() const { return adverts_view_.get(); }
  PetZuLin* GetZuLinView() const { return zulin_view_.get(); }
  SpiritTyStartView* GetSpiritTyStartView() const { return spirit_ty_start_view_.get(); }
  SpiritTyEndView* GetSpiritTyEndView() const { return spirit_ty_end_view_.get(); }

 private:
  void RegisterAllProtocols();
  void OpenAdvert(int index);
  void DoRemind(std::string_view name);
  void UpdateIcon(std::string_view view);

  void OnGetPetSpiritInfo(const class SCGetPetSpiritInfo& msg);
  void OnGetPetData(const class SCGetPetData& msg);
  void OnGetPetFashionData(const class SCGetPetFashionData& msg);
  void OnGetSpiritData(const class SCGetSpiritData& msg);
  void OnGetPetFashionContent(const class SCGetPetFashionContent& msg);
  void OnGetCheapGiftInfo(const class SCGetCheapGiftInfo& msg);
  void OnGetCheapGiftBuyIss(const class SCGetCheapGiftBuyIss& msg);
  void OnLostSpiritTiYan(const class SCLostSpiritTiYan& msg);
  void OnPetSkinTimeData(const class SCPetSkinTimeData& msg);
  void OnPetSkillData(const class SCPetSkillData& msg);
  void OnPetPrettyGiftInfoIss(const class SCPetPrettyGiftInfoIss& msg);
  void OnBuyPetPrettyGiftIss(const class SCBuyPetPrettyGiftIss& msg);

  std::unique_ptr<PetData> data_;
  ViewPtr<PetView> view_;
  ViewPtr<PetGiftBag> gift_bag_;
  ViewPtr<Alert> buy_alert_;
  ScopedNotify attr_notify_;
  TimerHandle daily_online_timer_;
  std::vector<int> pretty_gift_adverts_{kPrettyGiftAdverts.begin(), kPrettyGiftAdverts.end()};
  // The last online hour that opened an advert; hours are taken once each, even when their
  // second was missed.
  int last_advert_hour_ = 0;
  std::vector<int> opened_adverts_;
  ViewPtr<PetPrettyGiftView> pretty_gift_view_;
  ViewPtr<GiftBagAdverts> adverts_view_;
  ViewPtr<PetZuLin> zulin_view_;
  ViewPtr<SpiritTyStartView> spirit_ty_start_view_;
  ViewPtr<SpiritTyEndView> spirit_ty_end_view_;
};
