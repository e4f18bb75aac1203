#pragma once
// HUD part: task tracker of the left tracker, with its team pane.
#include <memory>
#include <string>

#include "engine/node.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_team.h"

class MainuiTask : public MainuiPart {
 public:
  // Cross-server panes reuse the size for their multi-layout.
  static constexpr engine::Size Size{355, 260};
  explicit MainuiTask(MainuiView* view) : MainuiPart(view) {}
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  // On a cross server the tracker stays hidden whatever the flag.
  void SetVisible(bool flag);
  void RemindGroupChange(const std::string& group, int count);
  MainuiTeam* GetTeam() { return &team_; }
  MainuiMultiLayout* GetLayout() const { return layout_.get(); }

 private:
  std::unique_ptr<MainuiMultiLayout> layout_;
  MainuiTeam team_;
};
