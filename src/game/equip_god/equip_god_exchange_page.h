#pragma once
// The exchange tab: the recipes of compose type 5 group 1 (or pointers to where a piece is got)
// in a two-column grid, the selected piece in a detail part, and the compose request.
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/base_render.h"
#include "game/common/tab_page.h"
#include "runtime/scoped_notify.h"

// The name an item id shows: its config's name, or the fallback naming the id.
std::string EquipGodItemName(int item_id);

// data = ComposeRecipePtr.
class EquipGodExchangeItem : public BaseRender {
 public:
  static constexpr double kWidth = 300;
  static constexpr double kHeight = 120;

  ComposeRecipePtr Recipe() const;
  BaseCell* GetItemCell() const { return cell_.get(); }
  engine::Text* GetNameText() const { return name_.get(); }
  engine::Text* GetCostText() const { return cost_.get(); }
  engine::ImageView* GetCostIcon() const { return cost_icon_.get(); }
  engine::Text* GetHintText() const { return hint_.get(); }
  engine::Button* GetButton() const { return btn_.get(); }
  void OnClickBtn();
  const char* Kind() const override { return "EquipGodExchangeItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  void ShowRecipe(bool shown);

  engine::RefPtr<engine::Text> name_, cost_, hint_;
  engine::RefPtr<engine::ImageView> cost_icon_;
  engine::RefPtr<engine::Button> btn_;
};

class EquipGodExchangePage : public TabPage {
 public:
  static constexpr int kComposeType = 5;
  static constexpr int kComposeIndex = 1;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  BaseGrid* GetGrid() const { return grid_.get(); }
  const std::vector<ComposeRecipePtr>& GetList() const { return list_; }

 private:
  void SelectCell(BaseRender* cell);
  void FlushDetail();
  void OnBagChange();

  XuiBaseView* view_ = nullptr;
  std::vector<ComposeRecipePtr> list_;
  BaseRender* selected_ = nullptr;
  std::unique_ptr<BaseGrid> grid_;
  ScopedNotify bag_token_;
};
