#pragma once
// A left-hand variant of the navigation panel: settings, ranking, mail and help in one row, a
// diamond shortcut and an arrow that folds the row. Nothing in the HUD creates it yet.
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/mainui/componment/mainui_arrow_btn.h"
#include "game/mainui/componment/mainui_nav_btn.h"

class MainuiNavBtnLeft {
 public:
  static constexpr double kStep = 87;

  explicit MainuiNavBtnLeft(engine::Node* parent);
  ~MainuiNavBtnLeft();
  MainuiNavBtnLeft(const MainuiNavBtnLeft&) = delete;
  MainuiNavBtnLeft& operator=(const MainuiNavBtnLeft&) = delete;

  const std::vector<std::unique_ptr<MainuiNavBtn>>& GetBtnList() const { return btns_; }
  MainUIArrowBtn* GetArrow() const { return arrow_.get(); }
  engine::ImageView* GetDiamond() const { return diamond_.get(); }
  engine::Layout* GetView() const { return container_.get(); }

 private:
  void OnArrow();
  engine::RefPtr<engine::Layout> container_;
  std::vector<std::unique_ptr<MainuiNavBtn>> btns_;
  engine::RefPtr<engine::ImageView> diamond_;
  std::unique_ptr<MainUIArrowBtn> arrow_;
};
