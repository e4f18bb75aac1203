#pragma once
// A cell of the recycle grid: the item, a selection mark while the item is chosen, and a
// one-shot flash when a chosen item leaves the cell. The cell's data is the item; whether it is
// chosen comes from the page that owns the grid.
#include <functional>
#include <optional>
#include <utility>

#include "engine/anim_sprite.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"

// One shown item and whether the next recycle takes it (the page's row, not the bag's record).
struct RecycleRow {
  ItemPtr item;
  bool recycleSelect = false;
};

class RecycleRender : public BaseCell {
 public:
  static constexpr int kRecycleEffect = 61;
  // Whether the page has the serial chosen.
  using SelectedFn = std::function<bool(const ItemSeries&)>;

  void SetSelectedFn(SelectedFn fn) { is_selected_ = std::move(fn); }
  bool IsRecycleSelect() const;
  engine::Node* GetMark() const { return mark_.get(); }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }
  // How often the flash was started.
  int GetEffectPlays() const { return effect_plays_; }
  const char* Kind() const override { return "RecycleRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // No frame of its own: the mark shows the choice.
  void CreateSelectEffect() override {}

 private:
  void PlayRecycleEffect();

  engine::RefPtr<engine::ImageView> mark_;
  engine::RefPtr<engine::AnimSprite> effect_;
  SelectedFn is_selected_;
  std::optional<ItemSeries> itemHash;  // the serial last shown; nothing when empty
  int effect_plays_ = 0;
};
