#pragma once
// Item cells of the bag and warehouse grids. A closed cell (past the grid's open-cell count)
// shows a lock; a greyed cell draws its pictures grey.
#include "game/common/base_cell.h"

class GridCell : public BaseCell {
 public:
  void SetGrey(bool grey);
  bool IsGrey() const { return grey_; }
  engine::ImageView* GetLockIcon() const { return lock_.get(); }
  const char* Kind() const override { return "GridCell"; }

 protected:
  void CreateChild() override;
  void OnOpenChange(bool open) override;

 private:
  engine::RefPtr<engine::ImageView> lock_;
  bool grey_ = false;
};

// The bag grid's cell: its grid reports single taps as selections and double taps apart.
class BagGridCell : public GridCell {
 public:
  const char* Kind() const override { return "BagGridCell"; }
};
