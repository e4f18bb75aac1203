/*
 * Draws the wheel's slots and the prizes on offer in the selection panel. A slot just mirrors its
 * row, while an offer cell also reads the touch phases: a press notes its start time, a quick
 * release flips the mark and sends a request, and a long hold opens the item tip. The start time
 * is the state that keeps taps and long presses apart, and each change of mark is announced by an
 * event carrying the grade.
 */
#include "game/optional_turntable/optional_turntable_cells.h"

#include <string>
#include <utility>

#include "core/stage_consts.h"
#include "engine/widgets.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/long_touch.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/optional_turntable/optional_turntable_ctrl.h"
#include "game/events/welfare_event_type.h"
#include "game/optional_turntable/optional_turntable_event.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/status.h"

void OptionalTurntableCell::OnFlush() {
  const auto* row = GetDataAs<OptionalTurntableSlot>();
  if (!row) return;
  // The children wait for the first row because their names use its index. Later flushes reuse
  // them, so the names keep that first index.
  if (!item_cell_) {
    item_cell_ = engine::MakeRef<BaseCell>();
    item_cell_->Build();
    item_cell_->SetName("optional_turntable_slot_item_" + std::to_string(row->index));
    AddChild(item_cell_, 1);
    SetContentSize({BaseCell::kSize, BaseCell::kSize});
    stamp_ = engine::ImageView::Create(ResPath::GetCommon("stamp_37"));
    stamp_->SetName("optional_turntable_slot_stamp_" + std::to_string(row->index));
    stamp_->SetAnchorPoint({0.5, 0.5});
    stamp_->SetPosition(BaseCell::kSize / 2, BaseCell::kSize / 2);
    AddChild(stamp_, 10);
  }
  if (!row->show_award) {
    // A prize the table lacks: an empty slot.
    item_cell_->ClearData();
    item_cell_->SetVisible(false);
    stamp_->SetVisible(false);
    return;
  }
  // Works on a copy, so clearing the bound mark does not alter the row's own award.
  AwardRecord award = *row->show_award;
  award.bind = 0;  // the wheel never shows the bound mark
  const ItemDataWrapper item = ItemData::AwardToItem(award);
  // Undoes the hiding that an earlier flush without a prize may have left.
  item_cell_->SetVisible(true);
  item_cell_->SetData(item);
  item_cell_->SetUpFlagIconVisible(EquipData::BeatsWornPiece(item));
  const bool drawn = row->award_state == OptionalTurntableData::kDrawn;
  stamp_->SetVisible(drawn);
  // Called with false as well, so a slot that goes from drawn back to undrawn regains its colours.
  XUI::SetLayoutImgsGrey(item_cell_.get(), drawn);
}

OptionalTurntableAwardCell::OptionalTurntableAwardCell() { SetIsViewEnabled(false); }

OptionalTurntableItemCell::OptionalTurntableItemCell(nlohmann::json row)
    : LayoutCell(std::move(row), {BaseCell::kSize, BaseCell::kSize}) {}

void OptionalTurntableItemCell::CreateChild() {
  BuildFromLayout();
  // Hidden at the start to agree with marked_, which begins as false.
  if (engine::Node* mark = FindNode("img_select")) mark->SetVisible(false);
  award_ = engine::MakeRef<OptionalTurntableAwardCell>();
  award_->Build();
  award_->SetName("optional_turntable_award");
  // Without a "ph_award" placeholder the award sits at the origin with the standard cell size.
  engine::Vec2 at{0, 0};
  engine::Size size{BaseCell::kSize, BaseCell::kSize};
  if (engine::Node* ph = FindNode("ph_award")) {
    at = ph->GetPosition();
    size = ph->GetContentSize();
  }
  award_->SetPosition(at);
  AddChild(award_, 5);
  effect_ = engine::AnimSprite::Create();
  effect_->SetName("optional_turntable_effect");
  // Half the size is added to reach the middle: a placeholder at (10, 20) sized 80 by 80 puts the
  // effect at (50, 60).
  effect_->SetPosition(at.x + size.width / 2, at.y + size.height / 2);
  AddChild(effect_, 100);

  SetLongTouchListener(
      this,
      [this](engine::Node*, XuiTouchEventType phase, const engine::Touch&) {
        switch (phase) {
          case XuiTouchEventType::Began:
            OnPressBegan();
            break;
          case XuiTouchEventType::Ended:
            OnPressEnded();
            break;
          case XuiTouchEventType::Canceled:
            // A cancelled press forgets its start, so neither the tap nor the long-press handler
            // acts on it afterwards.
            began_.reset();
            break;
          case XuiTouchEventType::Moved:
            break;
        }
      },
      [this] { OnClickLong(); }, kLongSeconds);
}

void OptionalTurntableItemCell::OnFlush() {
  // The list hands its taps to a click handler; this cell reads the touch phases itself.
  SetTouchEnabled(true);
  const OptionalTurntableOffer* offer = GetOffer();
  if (!offer || !award_) return;
  SetName("optional_turntable_offer_" + std::to_string(offer->level_type) + "_" + std::to_string(offer->index));
  if (!offer->showAward) {
    award_->ClearData();
    award_->SetVisible(false);
    return;
  }
  const ItemDataWrapper item = ItemData::AwardToItem(*offer->showAward);
  award_->SetVisible(true);
  award_->SetData(item);
  award_->SetUpFlagIconVisible(EquipData::BeatsWornPiece(item));
}

void OptionalTurntableItemCell::OnPressBegan() {
  // A cell without an offer records no start, which makes the rest of that press do nothing.
  if (GetOffer()) began_ = Status::NowTime;
}

void OptionalTurntableItemCell::OnPressEnded() {
  const OptionalTurntableOffer* offer = GetOffer();
  // The start is taken and cleared before the checks, so one press can yield at most one tap. A
  // release after 0.15 s is a tap; at 0.2 s or later it is not.
  const std::optional<double> began = std::exchange(began_, std::nullopt);
  if (!offer || !began || Status::NowTime - *began >= kTapSeconds) return;
  // Copied out first because SetIsSelect fires an event, and a listener might refresh the row that
  // offer points to.
  const int grade = offer->level_type;
  const int index = offer->index;
  // With a maximum of 3 and 3 already marked, tapping a marked prize clears it and tapping an
  // unmarked one changes nothing here. With 2 marked, either kind flips.
  const int marked = OptionalTurntableData::Instance ? OptionalTurntableData::Instance->GetLevelSelectNum(grade) : 0;
  // A full grade keeps an unmarked prize unmarked; the server still hears the tap and decides.
  if (marked < GetOptionalTableConfig().MaxNum(grade) || GetIsSelect()) SetIsSelect(!GetIsSelect());
  if (OptionalTurntableCtrl* ctrl = OptionalTurntableCtrl::Instance) ctrl->OptionalTurntableOpReq(1, grade, index);
}

// Leaves began_ set, yet the release that follows comes well past the tap limit, so a long press
// does not also flip the mark.
void OptionalTurntableItemCell::OnClickLong() {
  const OptionalTurntableOffer* offer = GetOffer();
  // The listener's wait and the frame clock may differ by a rounding.
  if (!offer || !offer->showAward || !began_ || Status::NowTime - *began_ < kLongSeconds - 1e-3) return;
  if (TipsCtrl::Instance) TipsCtrl::Instance->OpenItem(ItemData::AwardToItem(*offer->showAward), EquipTip::FROM_NORMAL);
}

// Checks no limit and sends no request; OnPressEnded does both. The event goes out even when the
// flag is unchanged, but not when the cell has no offer.
void OptionalTurntableItemCell::SetIsSelect(bool flag) {
  marked_ = flag;
  if (engine::Node* mark = FindNode("img_select")) mark->SetVisible(flag);
  const OptionalTurntableOffer* offer = GetOffer();
  if (offer) GlobalEventSystem::Fire(WelfareEventType::OPTIONAL_TURNTABLE_SELECT_NUM_CHANGE, offer->level_type);
}

void OptionalTurntableItemCell::PlayEffect() {
  if (!effect_) return;
  // Stopped first so that a call during a running effect starts it over.
  effect_->Stop();
  const AnimPath path = ResPath::GetEffectUiAnimPath(926);
  effect_->SetAnimation(path.path, path.name, 1, FrameTime::Effect);
}
