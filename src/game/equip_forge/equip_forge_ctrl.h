#pragma once
// The forge controller: the hub of the slot forge (one report of any forge type is handed to
// every model that may keep it, then its reminders are looked at again), the per-item forging
// requests, the forge reminders and the set star-quench sums.
#include <memory>
#include <string_view>
#include <utility>

#include "equip_forge.pb.h"
#include "game/common/base_controller.h"
#include "game/common/item_series.h"
#include "game/common/view_ptr.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/tujian/tujian_data.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class EquipForgeView;
class EquipGodplateSuitView;
class TuJianView;

class EquipForgeCtrl : public BaseController, public Singleton<EquipForgeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EquipForgeCtrl] Attemp to create a singleton twice !";
  static constexpr int kStrengthenCostItem = 2073;
  static constexpr int kStrengthenCostItem2 = 3534;
  static constexpr int kGodplateCostItem = 2074;
  static constexpr int kMaxLevel = 100000;

  EquipForgeCtrl();
  ~EquipForgeCtrl() override;

  // ---- senders (no checks of their own) ----
  static void EqpForgeDataReq(int type, int idx = 0);
  static void SendEqForgeDataReset(int type, int idx = 0);
  static void EquipmentClear(int type, int isUseGold, const ItemSeries& series, int lock1, int lock2, int lock3,
                             int lock4, int lock5);
  static void EquipmentQianghua(const ItemSeries& series, int qianghua_type, int bool_use_gold);
  static void EquipmentQianghuaTransmit(const ItemSeries& source, const ItemSeries& target);
  static void EquipmentLearEquipZy(const ItemSeries& source, const ItemSeries& target);

  // ---- handlers ----
  void OnEqpForgeDataIss(const SCEqpForgeDataIss& msg);
  void OnEquipmentQianghuaTransmitResult(const SCEquipmentQianghuaTransmitResult& msg);
  void OnEquipmentQianghuaResult(const SCEquipmentQianghuaResult& msg);
  void OnZyClearEquipResult(const SCZyClearEquipResult& msg);
  void OnSCGeneralFunctionLeftTimes(const SCGeneralFunctionLeftTimes& msg);
  // Every model that may keep the report's type, in a fixed order, then its reminders.
  void DispatchSlotForgeReport(const SlotForgeReport& report);
  // The reminders a bag change touches (the first matching row wins).
  void OnBagChange(int change_type, std::optional<int> item_id);

  // The set star level of the role equipment (family 1) or the super-soul positions (12): the
  // lowest star level over the family's positions, 0 unless every one holds an item above 0.
  int GatCuiXingTaoMin() const { return CuiXingTaoMin(1); }
  int GetHunJiCuiXingTaoMin() const { return CuiXingTaoMin(12); }
  // (every position of the family has star level >= n, how many have).
  std::pair<bool, int> CheckCuiXingTao(int n) const { return CuiXingTao(1, n); }
  std::pair<bool, int> CheckHunJiCuiXingTao(int n) const { return CuiXingTao(12, n); }

  // The atlas checks (types 4-13 and the first eight entries of 14, 15).
  int CheckUpLv() const;
  int CheckUpLv1() const;

  EquipForgeData* GetData() const { return data_.get(); }
  EquipForgeView* GetView() const { return view_.get(); }
  EquipGodplateSuitView* GetSuitView() const { return suit_view_.get(); }

 private:
  static int CuiXingTaoMin(int family);
  static std::pair<bool, int> CuiXingTao(int family, int n);
  static void DoRemind(std::string_view name);

  std::unique_ptr<EquipForgeData> data_;
  std::unique_ptr<TuJianData> tujian_data_;
  ViewPtr<EquipForgeView> view_;
  ViewPtr<TuJianView> tujian_view_;
  ViewPtr<EquipGodplateSuitView> suit_view_;
  ScopedNotify bag_token_;
};
