#pragma once
// The team pane of the left tracker: its simple-mode button enters simple mode from role
// level 250, and its leave button leaves it.
#include <vector>

#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_multi_layout.h"

class MainuiTeam {
 public:
  static constexpr int kSimpleModelLevel = 250;

  void Init(MainuiMultiLayout* parent);
  void DeleteMe();
  void OnChangeSimpleModel();
  void OnLeaveSimpleModel();
  engine::Button* GetSimpleModelBtn() const { return btn_simple_model_.get(); }

 private:
  engine::RefPtr<engine::Button> btn_simple_model_;
};

// The team panes of this run and each pane's free-award button, as parallel lists (one entry
// per created pane): the tutorial frames the button of the last visible pane.
struct MainuiTeamLists {
  std::vector<engine::WeakRef<engine::Node>> PaneArr;
  std::vector<engine::WeakRef<engine::Node>> BtnArr;
};
