#pragma once
// The team pane of the left tracker: its simple-mode button enters simple mode from role
// level 250, and its leave button leaves it.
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
