#pragma once
// Tab 6 of the compose window, the god pot: sub-tab 1 lists the layers with their positions,
// the suit bonuses, the pot's total attributes and power; sub-tab 2 picks the god-pot items of
// the bag and turns them into the four god-pot currencies. Every change comes from the server:
// the page rebuilds on the currencies and on bag changes, at most once a frame.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "config/config_manager.h"
#include "engine/ref.h"
#include "game/bag/item_data.h"
#include "game/common/base_grid.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

// One item of recycle group 1: the god-pot level it stands for and what one unit yields.
struct GodPotRecycleRow {
  int layer = 0;
  int position = 0;  // 1-4 one position, anything else the whole layer
  int level = 0;
  std::array<std::int64_t, 4> add_items{};
};

class ComposeGodpotPage : public TabPage {
 public:
  static constexpr int kRecycleGroup = 1;
  static constexpr int kCurrencies = 4;
  static constexpr double kScrollDelay = 0.2;

  // A bag item of the decompose grid as the page keeps it.
  struct DecomposeItem {
    ItemPtr item;
    int item_id = 0;
    int num = 0;
    bool is_not_active = false;
    bool is_selected = false;
  };

  // Group 1 of the batch-recycle table by item id; a malformed row is left out with a log line.
  static std::unordered_map<int, GodPotRecycleRow> ReadRecycleGroup(const nlohmann::json* record);

  ComposeGodpotPage();
  ~ComposeGodpotPage() override;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void UpdateTabRemind();

  void UpdatePanelOne();
  void UpdatePanelTwo();
  void OnClickDecompose();
  void OnClickSelectAll();

  XuiBaseView* GetView() const { return view_; }
  int GetSubIndex() const { return sub_index_; }
  bool IsCheckHook() const { return is_checkhook_; }
  const std::vector<DecomposeItem>& GetDecomposeItems() const { return items_; }
  const std::vector<int>& GetChosenIds() const { return chosen_ids_; }
  const std::array<std::int64_t, kCurrencies>& GetYields() const { return yields_; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetLayerList() const { return layer_list_.get(); }
  ListView* GetSuitList() const { return suit_list_.get(); }
  ListView* GetAttrList() const { return attr_list_.get(); }
  NumberBar* GetPowerBar() const { return power_bar_.get(); }
  BaseGrid* GetGrid() const { return grid_.get(); }
  // How many times each panel was built since the page was made.
  int GetPanelOneBuilds() const { return panel_one_builds_; }
  int GetPanelTwoBuilds() const { return panel_two_builds_; }

 private:
  void SelectSubTab(int n);
  void ShowSubTab();
  void FlushCurrencies();
  void OnSelectionChange(const nlohmann::json& param);
  void Recount();
  void FlushYields();
  void FeedGrid();
  void OnRoleAttrChange(int key);
  void OnBagChange(const BagItemChange& change);
  void AskRebuild(bool one, bool two);
  const std::unordered_map<int, GodPotRecycleRow>& RecycleGroup();

  XuiBaseView* view_ = nullptr;
  int sub_index_ = 1;
  bool first_build_ = false;
  // Survives every release of the window: the player's choice of the rule.
  bool is_checkhook_ = false;
  std::vector<DecomposeItem> items_;
  std::vector<int> chosen_ids_;
  std::set<int> counted_ids_;
  std::array<std::int64_t, kCurrencies> yields_{};

  TablePtr recycle_doc_;
  std::unordered_map<int, GodPotRecycleRow> recycle_rows_;

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> layer_list_, suit_list_, attr_list_;
  std::unique_ptr<BaseGrid> grid_;
  std::vector<ItemPtr> fed_;  // the bag records the grid's cells show, by data index
  engine::RefPtr<NumberBar> power_bar_;
  ScopedNotify attr_token_, bag_token_;
  TimerHandle scroll_timer_, rebuild_timer_;
  bool one_dirty_ = false, two_dirty_ = false;
  int panel_one_builds_ = 0, panel_two_builds_ = 0;
};
