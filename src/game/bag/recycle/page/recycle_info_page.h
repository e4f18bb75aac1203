#pragma once
// The equipment recycle tab: the recyclable items of one source (the bag or a treasure-hunt
// warehouse) in a grid, chosen by class switches, class sliders and taps, with the yields, the
// bonus and the points the choice brings, and the one request that smelts it.
#include <array>

#include "engine/widgets.h"
#include "game/bag/recycle/page/recycle_page_base.h"
#include "game/common/base_cell.h"
#include "game/common/client_common_button_dic.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class RecycleInfoPage : public RecyclePageBase {
 public:
  static constexpr int kAutoRecycleBox = 9;
  // The class numbers run 0 .. kClassRange (maxEqClassNum - minEqClassNum).
  static constexpr int kClassRange = 19;
  static constexpr RecyclePagePolicy kPolicy{"layout_recycle", "ph_recycle_grid", "recycle_grid",
                                             "bagNumText",     "checkBox",        "recycleBtn",
                                             "eqSlider",       kAutoRecycleBox,   3};

  RecycleInfoPage() : RecyclePageBase(kPolicy) {}

  static int ClassNumToPercent(int num) { return RecyclePageBase::ClassNumToPercent(num, kClassRange); }
  static int PercentToClassNum(double percent) { return RecyclePageBase::PercentToClassNum(percent, kClassRange); }

  void InitPage(XuiBaseView* view) override;
  void DeleteMe() override;

  std::array<int, 3> GetClassNums() const { return {ClassNum(1), ClassNum(2), ClassNum(3)}; }
  BaseCell* GetRewardCell() const { return showRecycleReward.get(); }

 protected:
  std::vector<ItemPtr> SourceItems() const override;
  const std::map<int, std::vector<ItemPtr>>* SourceClassLists() const override;
  bool Offered(const ItemPtr& item) const override;
  int ClassOf(const ItemPtr& item) const override;
  std::optional<bool> GetSwitch(int box) const override;
  void SetSwitch(int box, bool on) override;
  int ClassRange() const override { return kClassRange; }
  std::vector<int> StoredClassNums() const override;
  void StoreClassNums() override;
  void SetCheckBoxText() override;
  void SetCanGetProps() override;
  bool FollowsWarehouse(int) const override { return recycle_type != kSourceBag; }
  bool TakeBoxTap(int box) override;
  void AfterSwitch(int box, bool on) override;
  void OnSourceChosen() override;
  void AfterUpdate() override { UpdateGiftPane(); }

 private:
  void UpdateGiftPane();

  engine::RefPtr<BaseCell> showRecycleReward;
  ScopedNotify attr_token_;
  ScopedBinding reward_num_binding_;
  ScopedBinding gift_binding_;
  ClientCommonButtonDic::Token confirm_btn_token_;
  ClientCommonButtonDic::Token hook2_token_;
};
