/*
 * Paints one card of the today list: OnFlush reads the cell's CrossTodayEntry, CardOf maps its id
 * and state to a look, and the two image nodes are set from that.
 */
#include "game/cross_service_activity/cross_activity/cell/cross_activity_cell.h"

#include "game/common/res_path.h"
#include "game/cross_service_activity/cross_activity/cross_activity_pages.h"

// The filler id gets the default grey card without a picture whatever its state, and so does a
// state without a case of its own, such as kBetween (6).
CrossActivityCell::Card CrossActivityCell::CardOf(int id, int state) {
  if (id == CrossActivityPage::kFillerId) return {};
  switch (state) {
    case CrossSchedule::kRunning:
      return {false, std::nullopt};
    case CrossSchedule::kBefore:
      return {true, "act_not_start"};
    case CrossSchedule::kOver:
      return {true, "act_end"};
    case CrossSchedule::kClosed:
      return {true, "act_not_open"};
    default:
      return {};
  }
}

void CrossActivityCell::CreateChild() { BuildFromLayout(); }

void CrossActivityCell::OnFlush() {
  const CrossTodayEntry* e = GetDataAs<CrossTodayEntry>();
  if (!e) return;
  const Card card = CardOf(e->id, e->state);
  if (auto* bg = FindNode<engine::ImageView>("img_cross_act_bg")) {
    bg->LoadTexture(ResPath::GetBigPainting("cross_activity_bg" + std::to_string(e->id), true));
    bg->SetGrey(card.grey);
  }
  // Visibility is set on every flush, so a picture shown for an earlier entry is hidden when the
  // new one has none.
  if (auto* pic = FindNode<engine::ImageView>("img_cross_act_state")) {
    pic->SetVisible(card.picture.has_value());
    if (card.picture) pic->LoadTexture(ResPath::GetActivityPic(*card.picture));
  }
}
