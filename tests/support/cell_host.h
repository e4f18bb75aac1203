#pragma once
// The fixture of the role cells' tests: cells stand on the UI root, as their lists will place
// them, so that taps reach them; they leave it after the test.
#include <vector>

#include "game/common/xui_base_view.h"
#include "support/in_game_test.h"

class CellHostTest : public InGameTest {
 protected:
  template <class Cell>
  engine::RefPtr<Cell> Place(engine::RefPtr<Cell> cell, int index) {
    cell->SetIndex(index);
    cell->SetPosition(200, 200);
    XuiBaseView::GetUiRoot()->AddChild(cell, 500);
    hosted_.push_back(cell);
    return cell;
  }
  void TearDown() override {
    for (auto& c : hosted_) c->RemoveFromParent();
    hosted_.clear();
    InGameTest::TearDown();
  }

 private:
  std::vector<engine::RefPtr<engine::Node>> hosted_;
};
