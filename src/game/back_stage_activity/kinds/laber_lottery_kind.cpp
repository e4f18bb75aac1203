// The labour-day paid lottery: 24 board slots by place, and the drawn slot of each answer.
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/laber_kind_util.h"
#include "game/back_stage_activity/kinds/laber_lottery_kind.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using laber_kind::Grow;
using laber_kind::InRange;

}  // namespace

// Collects the new board aside and swaps it in before firing, so listeners already read the new
// slots.
void BsLaberLotteryKind::SetLaberFuFei_lottery(const BsLaberLotteryData& d) {
  // The board holds 24 cells: slots by their place, the first 24 only; a pool other than 0 or 1
  // names no prize and the slot is dropped.
  std::vector<LaberLotterySlot> slots;
  for (const BsLaberLotterySlot& s : d.lottery_info()) {
    // Checked before Grow, which does no checking of its own: a place below 1 would index before
    // the list, and a large one would grow it without limit.
    if (s.pos() < 1 || static_cast<std::size_t>(s.pos()) > kLaberLotterySlots ||
        (s.lib_idx() != 0 && s.lib_idx() != 1)) {
      model_.LogOnce(ID::LABER_FUFEI_LOTTERY, "lottery slot outside the board or of an unknown pool dropped");
      continue;
    }
    // The list grows to the highest place kept: places 2 and 5 alone give 5 slots, with 1, 3 and 4
    // left at zeros. A repeated place keeps its last entry.
    Grow(slots, s.pos()) = {s.id(), s.lib_idx(), s.state()};
  }
  laberFuFei_lottery_data = std::move(slots);
  GlobalEventSystem::Fire(E::LABER_FUFEI_LOTTERY_DATA_RESET);
}

// The place is checked against the slots actually stored, not against 24, so a board of 10 slots
// drops a result for place 11.
void BsLaberLotteryKind::UpdateLaberFuFei_lottery(const BsLaberLotteryResult& r) {
  if (!laberFuFei_lottery_data) return;
  const BsLaberLotteryInfo& info = r.info();
  auto& slots = *laberFuFei_lottery_data;
  if (!InRange(info.award_index(), slots.size()) || (info.lib_idx() != 0 && info.lib_idx() != 1)) {
    model_.LogOnce(ID::LABER_FUFEI_LOTTERY, "lottery result outside the board dropped");
    return;
  }
  slots[static_cast<std::size_t>(info.award_index() - 1)] = {info.id(), info.lib_idx(), info.state()};
  // Fired after the slot is written and carries the whole result, so a listener can tell which
  // slot was drawn.
  GlobalEventSystem::Fire(E::LABER_FUFEI_LOTTERY_DATA, r);
}

void RegisterBsLaberLotterySets(BackStageActivityData& data) {
  auto& k = data.Kind<BsLaberLotteryKind>();
  data.RegisterRow(ID::LABER_FUFEI_LOTTERY,
                   {.set = [&k](const BsActData& a) { k.SetLaberFuFei_lottery(a.laber_lottery()); },
                    .update = [&k](const BsActResult& r) { k.UpdateLaberFuFei_lottery(r.laber_lottery()); },
                    .fires = E::LABER_FUFEI_LOTTERY_DATA.name,
                    .data_kind = BsActData::kLaberLottery,
                    .result_kind = BsActResult::kLaberLottery});
}
