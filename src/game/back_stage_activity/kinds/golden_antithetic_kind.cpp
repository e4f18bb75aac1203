/*
 * Holds the state of the pick-cell draw and changes it from server messages. A full record
 * replaces the whole state; a result then edits single entries and never adds one, so a result
 * that comes before the first record is dropped. The maps are keyed by the positions the server
 * sends.
 */
#include "game/back_stage_activity/kinds/golden_antithetic_kind.h"

#include "game/events/back_stage_activity_event_type.h"

namespace ID = BACK_STAGE_ACT_ID;

void BsGoldenAntitheticKind::Register(BackStageActivityData& model) {
  BsGoldenAntitheticKind& k = model.Kind<BsGoldenAntitheticKind>();
  model.RegisterRow(ID::GOLDEN_ANTITHETIC,
                    {.set = [&k](const BsActData& a) { k.SetGoldenAntitheticData(a); },
                     .update = [&k](const BsActResult& r) { k.UpdateGoldenAntitheticData(r.golden_antithetic()); },
                     .event = &BackStageActivityEventType::GOLDEN_ANTITHETIC_DATA,
                     .names = "golden antithetic",
                     .data_kind = BsActData::kGoldenAntithetic,
                     .result_kind = BsActResult::kGoldenAntithetic});
}

// The new state is built aside and moved in at the end, so cells missing from this record do not
// linger from the last one. When a position comes twice, its last entry stays.
void BsGoldenAntitheticKind::SetGoldenAntitheticData(const BsActData& data) {
  BsGoldenAntitheticState s;
  s.cmd_id = data.cmd_id();
  s.act_id = data.act_id();
  const BsGoldenAntitheticData& d = data.golden_antithetic();
  s.timeNum = d.timenum();
  for (const BsGoldenAward& a : d.awardarr()) s.awardArr[a.pos()] = {a.index(), a.state()};
  for (const BsGoldenSuperState& a : d.superstatearr()) s.superStateArr[a.pos()] = a.state();
  for (const BsGoldenSuperAward& a : d.superawardarr()) s.superAwardArr[a.pos()] = {a.index(), a.state()};
  goldenAntithetic_data_info = std::move(s);
}

void BsGoldenAntitheticKind::UpdateGoldenAntitheticData(const BsGoldenAntitheticResult& r) {
  if (!goldenAntithetic_data_info) return;
  BsGoldenAntitheticState& s = *goldenAntithetic_data_info;
  // Type 1 carries a drawn cell and type 3 a super-award choice; any other type changes nothing.
  if (r.type() == 1) {
    const auto cell = s.awardArr.find(r.classindex());
    if (cell == s.awardArr.end()) {
      // A cell off the board: the whole answer is suspect.
      model_.LogOnce(ID::GOLDEN_ANTITHETIC, "result for a cell off the board ignored");
      return;
    }
    // The draws left are written only after the cell was found, so a rejected result leaves the
    // state as it was.
    s.timeNum = r.timenum();
    // classindex is the key of the cell on the board, while posindex becomes the index stored in
    // it.
    cell->second = {r.posindex(), r.state()};
    for (const BsGoldenSuperState& e : r.superstatearr())
      if (auto it = s.superStateArr.find(e.pos()); it != s.superStateArr.end()) it->second = e.state();
  } else if (r.type() == 3) {
    // The choice is looked up before the award states are written, for the same reason as the cell
    // above.
    const auto choice = s.superStateArr.find(r.superstateindex());
    if (choice == s.superStateArr.end()) {
      model_.LogOnce(ID::GOLDEN_ANTITHETIC, "result for an unlisted super-award choice ignored");
      return;
    }
    // Only the state of a known super award changes; its index stays from the full record.
    for (const BsGoldenSuperAward& e : r.superawardarr())
      if (auto it = s.superAwardArr.find(e.pos()); it != s.superAwardArr.end()) it->second.state = e.state();
    choice->second = r.superstate();
  }
}
