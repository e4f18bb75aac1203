#pragma once
// HUD part: the simple-mode exit pane, shown exactly while simple mode is on.
#include "engine/widgets.h"
#include "game/mainui/mainui_part.h"

class MainuiOutSimplePane : public MainuiPart {
 public:
  explicit MainuiOutSimplePane(MainuiView* view);
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  // Hides; shows only while simple mode is on.
  void SetVisible(bool flag);
  engine::Layout* GetContainer() const { return container_.get(); }

 private:
  void OnChangeModel();

  engine::RefPtr<engine::Layout> container_;
  engine::RefPtr<engine::Button> button_;
};
