#pragma once
// What the equipment and four-symbol recycle tabs share: one source of items (the bag or a
// treasure-hunt warehouse) in a grid, preselected by class switches and class sliders and
// changed by taps, the delayed saving of the class numbers, and the one smelt request. Each
// tab gives its policy: node names, box and slider counts, and the hooks below.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/bag/recycle/cell/recycle_render.h"
#include "game/common/base_grid.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

struct RecyclePagePolicy {
  std::string_view root;     // page root holding the grid
  std::string_view grid_ph;  // the grid's placeholder
  std::string_view grid_name;
  std::string_view count_text;  // "selected/shown"
  std::string_view box_prefix;  // check box k is <prefix>k
  std::string_view recycle_btn;
  std::string_view slider_name;  // slider k is <name>k
  int boxes = 0;                 // boxes 1..boxes (missing ones skipped)
  int sliders = 0;               // sliders on the first boxes with a slider holder
};

class RecyclePageBase : public TabPage {
 public:
  // Recycle sources; the number goes out as the request's recycle_type.
  static constexpr int kSourceBag = 1;
  static constexpr int kSourceExplore = 2;
  static constexpr int kSourceUnlimitExplore = 3;
  static constexpr int kGridCells = 400;
  static constexpr double kSaveDelay = 1.0;

  explicit RecyclePageBase(const RecyclePagePolicy& policy)
      : policy_(policy), class_nums_(static_cast<std::size_t>(policy.sliders), 0) {}

  // The slider percent that shows a class number for the range, and the class number a percent
  // reads as; each undoes the other. A range of 0 or less reads 0 both ways.
  static int ClassNumToPercent(int num, int range);
  static int PercentToClassNum(double percent, int range);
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
  engine::Slider* GetSlider(int k) const;  // k from 1
  const std::vector<int>& ClassNums() const { return class_nums_; }
  // Whole rebuilds (offer, labels, preview) since the page was made.
  int GetRebuildCount() const { return rebuild_count_; }

 protected:
  // ---- the tab's policy ----
  virtual std::vector<ItemPtr> SourceItems() const = 0;
  virtual const std::map<int, std::vector<ItemPtr>>* SourceClassLists() const = 0;
  // Whether the item is offered at all, and its class (0: none).
  virtual bool Offered(const ItemPtr& item) const = 0;
  virtual int ClassOf(const ItemPtr& item) const = 0;
  virtual std::optional<bool> GetSwitch(int box) const = 0;
  virtual void SetSwitch(int box, bool on) = 0;
  // The class numbers' range (maxEqClassNum - minEqClassNum); 0 or less: sliders stay put.
  virtual int ClassRange() const = 0;
  virtual std::vector<int> StoredClassNums() const = 0;
  virtual void StoreClassNums() = 0;
  virtual void SetCheckBoxText() = 0;
  virtual void SetCanGetProps() = 0;
  // Whether a warehouse change of that source rebuilds the pane now.
  virtual bool FollowsWarehouse(int source) const = 0;
  // A box tap the tab takes itself (true: nothing else happens), and what follows a switch.
  virtual bool TakeBoxTap(int) { return false; }
  virtual void AfterSwitch(int, bool) {}
  // After the source is chosen at an update, and after the update's rebuild.
  virtual void OnSourceChosen() {}
  virtual void AfterUpdate() {}

  // The addItems amount `n` (from 1) of the item's equipment recycle row; 0 without one.
  static std::int64_t YieldOf(int item_id, int n);
  void RebuildPane();
  void AskRebuild();
  engine::Node* BoxNode(int box) const;
  engine::Node* BoxChild(int box, const char* part) const;
  int& ClassNum(int k) { return class_nums_[static_cast<std::size_t>(k - 1)]; }
  int ClassNum(int k) const { return class_nums_[static_cast<std::size_t>(k - 1)]; }

  XuiBaseView* view = nullptr;
  int recycle_type = kSourceBag;
  std::unordered_map<ItemSeries, ItemPtr> selectItem;

 private:
  void BuildGrid();
  void BuildBoxes();
  void SetAllEq();
  void FlushCount();
  void ForgetHandChoices();
  void OnCellTap(BaseRender* cell);
  void OnCheckBox(int box);
  void OnSlider(int k, double percent);
  void SaveClassNums();
  void OnRecycle();

  const RecyclePagePolicy& policy_;
  int bagSecetcNum = 0;
  int bagMaxNum = 0;
  std::unordered_set<ItemSeries> mySelectItem;
  std::unordered_set<ItemSeries> myNotSelectItem;
  std::vector<int> class_nums_;
  bool isCanUpdataPercent = true;
  std::vector<engine::RefPtr<engine::Slider>> sliders_;
  std::unique_ptr<BaseGrid> bag_grid;
  TimerHandle delay_check_id;
  TimerHandle rebuild_timer_;
  bool rebuild_pending_ = false;
  std::vector<RecycleRow> rows_;
  int rebuild_count_ = 0;
  ScopedNotify bag_change_token_;
  ScopedBinding explore_binding_;
  ScopedBinding unlimit_explore_binding_;
};
