#pragma once
// The guild storage tab: the bag's equipment that may go in, the storage sized by the guild
// level's capacity, a filter to what the role's contribution pays for, the fill count, and the
// leader's clearing of a tier range. Putting in and taking out happen in the item tip.
#include <memory>
#include <vector>

#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/base_grid.h"
#include "game/common/grid_scroll.h"
#include "game/common/view_ptr.h"
#include "game/guild/cell/guild_storage_cells.h"
#include "game/guild/guild_pages.h"

class GuildStoragePage : public GuildPage {
 public:
  static constexpr int kBagCells = 80;
  static constexpr int kCol = 5, kRow = 5;
  // The page count the capacity asks for counts 20 cells a page, not the grid's 25.
  static constexpr int kCellsPerNeededPage = 20;

  // The clearing options of the guild table's tier rows, in table order.
  static std::vector<GuildStorageChoice> BuildChoices();
  // The storage items the grid shows: with the filter on, those whose known worth is above the
  // contribution are left out.
  static std::vector<ItemDataWrapper> Filter(const std::vector<ItemDataWrapper>& items, bool only_affordable,
                                             std::int64_t contribution);

  void InitPage(GuildView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // Refills the bag grid.
  void FlushData();

  void SelectChoice(int index);
  void ShowChoiceList(bool on);
  void OnRecycle();
  // The filter box's tap: flips the filter and flushes the tab.
  void ToggleFilter();

  BaseGrid* GetBagGrid() const { return bag_grid_.get(); }
  BaseGrid* GetStorageGrid() const { return storage_grid_.get(); }
  GridScroll* GetChoiceList() const { return choice_list_.get(); }
  const std::vector<GuildStorageChoice>& GetChoices() const { return choices_; }
  int GetSelectChoice() const { return select_choice_; }
  bool IsShowExchange() const { return show_exchange_; }
  Alert* GetAlert() const { return alert_.get(); }

 private:
  static void NameCells(BaseGrid& grid);

  std::unique_ptr<BaseGrid> bag_grid_, storage_grid_;
  std::unique_ptr<GridScroll> choice_list_;
  std::vector<GuildStorageChoice> choices_;
  int select_choice_ = 0;
  bool show_exchange_ = false;
  ViewPtr<Alert> alert_;
  engine::RefPtr<engine::Layout> touch_layer_;
  engine::RefPtr<engine::ImageView> check_mark_;
};
