#pragma once
// The boss-coin shop: asks the common shop for shop 3 at the right moments, turns its answer into
// the goods shown (at most 12, through two server tables), and decides the reminders: the HUD
// bubble and the quick card of one good worth buying.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/guide/key_mo_hun_mi_bao_view.h"
#include "runtime/singleton_slot.h"

class MoHunMiBaoView;

class MoHunMiBaoCtrl : public BaseController, public Singleton<MoHunMiBaoCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MoHunMiBaoCtrl]:Attempt to create singleton twice!";
  static constexpr int kShopId = 3;
  static constexpr std::size_t kMaxGoods = 12;
  static constexpr std::string_view kShopConfig = "shop/classes/BossCoinShopConfig";
  static constexpr std::string_view kGoodsLib = "item/refreshLib/BossCoinShopFreshItemLib";

  MoHunMiBaoCtrl();
  ~MoHunMiBaoCtrl() override;

  // Entries 1 to 4 (index 0 to 3): refresh, type-4 good, type-3 good, better equipment.
  std::array<int, 4> MoHunMiBaoRemind{0, 0, 0, 0};
  std::optional<std::vector<MoHunMiBaoGood>> showShopList;
  std::optional<MoHunMiBaoGood> curShowItem;
  std::optional<int> curShowItemIndex;
  bool hasInit = false;

  // The refresh reminder is read.
  void SetHasRead() { MoHunMiBaoRemind[0] = 0; }
  // The common shop's answer: for shop 3 the goods list is rebuilt and, while the shop is
  // unlocked, the reminders are decided and sent.
  void OnShopDataBack();
  void CheckItemsRemind();
  // Outside the HUD's simple mode: the bubble for a raised refresh reminder and, while the
  // shop is closed, the quick card of the current good.
  void SendRemind();
  // The goods entry of a grid (from 1) and a library index (from 1); nothing when the tables lack it.
  static std::optional<MoHunMiBaoGoodCfg> GetItemLib(int grid, int shop_idx);
  const std::vector<MoHunMiBaoGood>& GetShowShopList() const;
  MoHunMiBaoView* GetView() const { return view_.get(); }

 private:
  void OnEquipInfoChange(bool full_list);
  void RoleDataChangeCallback(int key);
  void SendShopRequests();
  static bool ShopUnlocked();

  ViewPtr<MoHunMiBaoView> view_;
};
