#pragma once
// An item cell of the magic-book page's cost: grey while the bag holds none of its item, looked
// at again on every flush and on each addition or removal of that item in the bag.
#include "game/common/base_cell.h"
#include "runtime/event_system.h"

class ArtifactMagicBookCell : public BaseCell {
 public:
  ArtifactMagicBookCell();
  bool IsGreyed() const { return greyed_; }
  const char* Kind() const override { return "ArtifactMagicBookCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void UpdateGrey();

  ScopedBinding bag_binding_;
  bool greyed_ = false;
};
