#pragma once
// The equipment recycle tab: the recyclable items of one source (the bag or a treasure-hunt
// warehouse) in a grid, chosen by class switches, class sliders and taps, with the yields, the
// bonus and the points the choice brings, and the one request that smelts it.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/bag/recycle/cell/recycle_render.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class RecycleInfoPage : public TabPage {
 public:
  // Recycle sources; the number goes out as the request's recycle_type.
  static constexpr int kSourceBag = 1;
  static constexpr int kSourceExplore = 2;
  static constexpr int kSourceUnlimitExplore = 3;
  static constexpr int kGridCells = 400;
  static constexpr int kAutoRecycleBox = 9;
  // The class numbers run 0 .. kClassRange (maxEqClassNum - minEqClassNum).
  static constexpr int kClassRange = 19;
  static constexpr double kSaveDelay = 1.0;

  // The slider percent that shows a class number, and the class number a percent reads as; each
  // undoes the other for every class number.
  static int ClassNumToPercent(int num);
  static int PercentToClassNum(double percent);
  // The source a flush names: the first value under "all" ("Explore", "UnlimitExplore", ...).
  static std::string WarehouseOf(const nlohmann::json& param_t);

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // Back to the bag with an empty grid (the window closed).
  void ResetRecycleType();

  int GetRecycleType() const { return recycle_type; }
  int GetSelectNum() const { return bagSecetcNum; }
  int GetShowNum() const { return bagMaxNum; }
  const std::vector<RecycleRow>& GetRows() const { return rows_; }
  bool IsSelected(const ItemSeries& series) const { return selectItem.count(series) > 0; }
  BaseGrid* GetGrid() const { return bag_grid.get(); }
  engine::Slider* GetSlider(int k) const;  // k = 1..3
  std::array<int, 3> GetClassNums() const { return {eqClassNum1, eqClassNum2, eqClassNum3}; }
  BaseCell* GetRewardCell() const { return showRecycleReward.get(); }
  // Whole rebuilds (offer, labels, preview) since the page was made.
  int GetRebuildCount() const { return rebuild_count_; }

 private:
  void RebuildPane();
  void SetAllEq();
  void SetCheckBoxText();
  void SetCanGetProps();
  void FlushCount();
  void UpdateGiftPane();
  void ForgetHandChoices();
  void OnCellTap(BaseRender* cell);
  void OnCheckBox(int i);
  void OnSlider(int k, double percent);
  void SaveClassNums();
  void OnRecycle();
  // Rebuilds once at the end of the frame however many changes asked for it.
  void AskRebuild();
  std::vector<ItemPtr> SourceItems() const;
  const std::map<int, std::vector<ItemPtr>>* SourceClassLists() const;
  int& ClassNum(int k);

  XuiBaseView* view = nullptr;
  int recycle_type = kSourceBag;
  std::unordered_map<ItemSeries, ItemPtr> selectItem;
  int bagSecetcNum = 0;
  int bagMaxNum = 0;
  std::unordered_set<ItemSeries> mySelectItem;
  std::unordered_set<ItemSeries> myNotSelectItem;
  int eqClassNum1 = 0;
  int eqClassNum2 = 0;
  int eqClassNum3 = 0;
  bool isCanUpdataPercent = true;
  std::array<engine::RefPtr<engine::Slider>, 3> eqSliderArr;
  std::unique_ptr<BaseGrid> bag_grid;
  engine::RefPtr<BaseCell> showRecycleReward;
  TimerHandle delay_check_id;
  TimerHandle rebuild_timer_;
  bool rebuild_pending_ = false;
  std::vector<RecycleRow> rows_;
  int rebuild_count_ = 0;

  ScopedNotify bag_change_token_;
  ScopedNotify attr_token_;
  ScopedBinding explore_binding_;
  ScopedBinding unlimit_explore_binding_;
  ScopedBinding reward_num_binding_;
  ScopedBinding gift_binding_;
  ClientCommonButtonDic::Token confirm_btn_token_;
  ClientCommonButtonDic::Token hook2_token_;
};
