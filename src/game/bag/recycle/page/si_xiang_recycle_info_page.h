/*
 * Binds the shared recycle page to the four-symbol layout, items and settings. The base drives it
 * through the overridden hooks, while the tab itself holds just two extra subscriptions.
 */
#pragma once
// The four-symbol recycle tab: the four-symbol items of one source, four class switches and
// sliders within the day's band, and the one amount the choice yields.
#include "game/bag/recycle/page/recycle_page_base.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class SiXiangRecycleInfoPage : public RecyclePageBase {
 public:
  static constexpr int kClasses = 4;
  // kClasses sets both the boxes and the sliders, so the base keeps four class numbers and
  // ClassNum(4) stays in range. The policy has to be static, because the base holds a reference to
  // it.
  static constexpr RecyclePagePolicy kPolicy{"layout_sxRecycle", "ph_sxBag_grid", "sx_recycle_grid",
                                             "sxBagNumText",     "sxCheckBox",    "sxRecycleBtn",
                                             "sxSlider",         kClasses,        kClasses};

  SiXiangRecycleInfoPage() : RecyclePageBase(kPolicy) {}

  void InitPage(XuiBaseView* view) override;
  void DeleteMe() override;

 protected:
  std::vector<ItemPtr> SourceItems() const override;
  const std::map<int, std::vector<ItemPtr>>* SourceClassLists() const override;
  bool Offered(const ItemPtr& item) const override;
  int ClassOf(const ItemPtr& item) const override;
  std::optional<bool> GetSwitch(int box) const override;
  void SetSwitch(int box, bool on) override;
  int ClassRange() const override;
  std::vector<int> StoredClassNums() const override;
  void StoreClassNums() override;
  void SetCheckBoxText() override;
  void SetCanGetProps() override;
  // Reacts to the warehouse on show alone: with recycle_type 2, a change of source 3 is ignored,
  // and with the bag shown both are.
  bool FollowsWarehouse(int source) const override { return recycle_type == source; }

 private:
  // Their callbacks capture this page, so DeleteMe drops them.
  ScopedNotify attr_token_;
  ScopedBinding reward_num_binding_;
};
