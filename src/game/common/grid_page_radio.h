#pragma once
// The page indicator bound to a paged grid: one dot per page, the grid's page lit; a tap on a
// dot turns the grid to that page. It takes the grid's page callback and passes it on.
#include <vector>

#include "engine/widgets.h"
#include "game/common/base_grid.h"

class GridPageRadio {
 public:
  static constexpr double kDotSize = 24;
  static constexpr double kDotSpacing = 8;

  GridPageRadio() = default;
  ~GridPageRadio();
  GridPageRadio(const GridPageRadio&) = delete;
  GridPageRadio& operator=(const GridPageRadio&) = delete;

  // The dots sit centred in `parent`; `on_page` also hears the grid's page changes.
  void Create(engine::Node* parent, BaseGrid* grid, BaseGrid::PageCallBack on_page = nullptr);
  // Makes one dot per page again (after the grid grew) and lights the current one.
  void Refresh();
  int GetDotCount() const { return static_cast<int>(dots_.size()); }
  engine::ImageView* GetDot(int page) const;  // from 1
  int GetLitPage() const;

 private:
  engine::Node* parent_ = nullptr;
  BaseGrid* grid_ = nullptr;
  BaseGrid::PageCallBack on_page_;
  std::vector<engine::RefPtr<engine::ImageView>> dots_;
};
