#pragma once
// The turntable's cells: a wheel slot (the prize, greyed and stamped once drawn), a prize on offer
// in the selection panel (a tap marks it, a long press opens its tip) and the prize's item cell
// inside it, which takes no touches so that they reach the offer.
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/optional_turntable/optional_turntable_data.h"

// A wheel slot's row.
struct OptionalTurntableSlot {
  int award_state = 0;
  std::optional<AwardRecord> show_award;
  int index = 0;  // the slot, from 1
};

class OptionalTurntableCell : public BaseRender {
 public:
  BaseCell* GetItemCell() const { return item_cell_.get(); }
  engine::ImageView* GetStamp() const { return stamp_.get(); }
  const char* Kind() const override { return "OptionalTurntableCell"; }

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> item_cell_;
  engine::RefPtr<engine::ImageView> stamp_;
};

class OptionalTurntableAwardCell : public BaseCell {
 public:
  OptionalTurntableAwardCell();
  const char* Kind() const override { return "OptionalTurntableAwardCell"; }

 protected:
  void CreateSelectEffect() override {}
};

class OptionalTurntableItemCell : public LayoutCell {
 public:
  // A tap is a touch ended this soon after it began; a long press is held this long.
  static constexpr double kTapSeconds = 0.2;
  static constexpr double kLongSeconds = 0.8;

  explicit OptionalTurntableItemCell(nlohmann::json row);

  // Shows or hides the mark, then tells the window the grade's marks changed.
  void SetIsSelect(bool flag);
  bool GetIsSelect() const { return marked_; }
  void PlayEffect();
  const OptionalTurntableOffer* GetOffer() const { return GetDataAs<OptionalTurntableOffer>(); }
  OptionalTurntableAwardCell* GetAwardCell() const { return award_.get(); }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }
  const char* Kind() const override { return "OptionalTurntableItemCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnPressBegan();
  void OnPressEnded();
  void OnClickLong();

  bool marked_ = false;
  std::optional<double> began_;
  engine::RefPtr<OptionalTurntableAwardCell> award_;
  engine::RefPtr<engine::AnimSprite> effect_;
};
