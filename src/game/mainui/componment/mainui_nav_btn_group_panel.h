#pragma once
// A pop-up group panel: a full-screen mask over a framed box; any tap on the mask hides both.
// Nothing in the HUD opens one yet.
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/widgets.h"

class MainuiNavBtnGroupPanel {
 public:
  MainuiNavBtnGroupPanel(engine::Node* parent, engine::Size screen, engine::Size box);
  ~MainuiNavBtnGroupPanel();
  MainuiNavBtnGroupPanel(const MainuiNavBtnGroupPanel&) = delete;
  MainuiNavBtnGroupPanel& operator=(const MainuiNavBtnGroupPanel&) = delete;

  void Show() { mask_->SetVisible(true); }
  void Hide() { mask_->SetVisible(false); }
  bool IsVisible() const { return mask_->IsVisible(); }
  engine::Layout* GetMask() const { return mask_.get(); }
  // The framed box; the owner puts its buttons here.
  engine::ImageView* GetBox() const { return box_.get(); }

 private:
  engine::RefPtr<engine::Layout> mask_;
  engine::RefPtr<engine::ImageView> box_;
};
