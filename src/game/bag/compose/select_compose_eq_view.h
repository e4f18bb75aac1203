#pragma once
// The worn-equipment picker: a recipe that must take one of two or more worn copies of its
// input asks the player which one. The bag controller makes it once; every opening from a
// recipe cell hands it a fresh request ("item") and starts with nothing chosen.
#include <memory>
#include <optional>
#include <vector>

#include "game/bag/compose/cell/compose_cells.h"
#include "game/bag/compose/cell/compose_item_cell.h"
#include "game/common/base_grid.h"
#include "game/common/item_series.h"
#include "game/common/xui_base_view.h"

class SelectComposeEqView : public XuiBaseView {
 public:
  static constexpr int kCols = 2;

  SelectComposeEqView();

  // The worn copies of the asked item in slot order, numbered from 1, the chosen one marked.
  std::vector<SelectComposeEqEntry> GetShowList() const;
  void SelectItemCallBack(BaseRender* cell);
  void OnClickConfirm();
  void OnClickCancel();

  int GetSelectIndex() const { return select_index_; }
  const std::optional<ItemSeries>& GetSelectSeries() const { return select_series_; }
  const std::optional<ComposeRequest>& GetRequest() const { return request_; }
  BaseGrid* GetGrid() const { return grid_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FlushList();

  std::unique_ptr<BaseGrid> grid_;
  std::optional<ComposeRequest> request_;
  int item_id_ = 0;
  int select_index_ = 0;
  std::optional<ItemSeries> select_series_;
};
