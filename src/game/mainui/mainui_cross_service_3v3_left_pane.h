#pragma once
// HUD part: 3v3 score pane.
#include "engine/widgets.h"
#include "game/mainui/mainui_part.h"

class MainuiCrossService3v3LeftPane : public MainuiPart {
 public:
  explicit MainuiCrossService3v3LeftPane(MainuiView* view) : MainuiPart(view) {}
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void SetShow(bool show);
  bool IsShown() const { return container_ && container_->IsVisible(); }
  engine::Layout* GetContainer() const { return container_.get(); }

 private:
  engine::RefPtr<engine::Layout> container_;
};
