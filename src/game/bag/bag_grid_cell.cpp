/*
 * Draws a lock over a closed cell, made the first time one is needed, and greys the background,
 * icon and quality pictures together.
 */
#include "game/bag/bag_grid_cell.h"

void GridCell::CreateChild() {
  BaseCell::CreateChild();
  OnOpenChange(IsCellOpen());
}

void GridCell::OnOpenChange(bool open) {
  if (!IsBuilt()) return;
  if (!lock_) {
    // A cell that was never closed carries no lock node.
    if (open) return;
    lock_ = engine::ImageView::Create("res/xui/common/cell_lock.png");
    lock_->SetName("cell_lock");
    lock_->SetContentSize({32, 36});
    lock_->SetAnchorPoint({0.5, 0.5});
    lock_->SetPosition(GetContentSize().width / 2, GetContentSize().height / 2);
    AddChild(lock_, 7);
  }
  lock_->SetVisible(!open);
}

void GridCell::SetGrey(bool grey) {
  Build();
  grey_ = grey;
  for (engine::ImageView* img : {GetBg(), GetIcon(), GetQuality()})
    if (img) img->SetGrey(grey);
}
