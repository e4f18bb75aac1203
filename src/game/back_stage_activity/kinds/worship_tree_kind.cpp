// The worship tree's state set: the tree record with its dropped slot, the capped record lists
// and the awards of the last worship or shake.
#include <algorithm>

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/kinds/worship_tree_kind.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Turns a positive countdown into a deadline and passes 0 or a negative value through unchanged.
// At time 1000, 30 is stored as 1030 but -1 stays -1, so readers must check the sign before
// treating it as a time.
double StoredRestTime(int rest_time) { return rest_time > 0 ? Status::NowTime + rest_time : rest_time; }

// Shared by the tree's record list, the last awards and the player's own list. Without cap the
// rows are added and nothing is trimmed.
template <class Rows>
void AppendCapped(std::vector<BsWorshipRow>& list, const Rows& rows, bool cap) {
  for (const BsWorshipTreeRow& r : rows)
    list.push_back({engine::utf8::Valid(r.player_name()), r.item_id(), r.num(), r.is_special()});
  const long over = static_cast<long>(list.size()) - BsWorshipTreeKind::kWorshipTreeRecordCap;
  if (cap && over > 0) BackStageActivityData::DelListOverFloodCnt2(list, static_cast<int>(over));
}

}  // namespace

// Compares the slots now shown with those stored to find one that has dropped, then stores the new
// record and fires one of two events. The comparison has to come before the stored slots are
// replaced.
void BsWorshipTreeKind::SetWorshipTreeData(const BsWorshipTreeData& d) {
  std::set<int> shown;
  bool off_tree = false;
  for (int slot : d.shake_show()) {
    // Slots outside the range are left out of the set, so they can never be taken for a dropped
    // slot later.
    if (slot >= 1 && slot <= kWorshipTreeSlots) shown.insert(slot);
    else off_tree = true;
  }
  if (off_tree) model_.LogOnce(ID::WORSHIP_TREE, "shake_show slots outside 1-10 ignored");
  // The first record compares with itself: it never drops a slot.
  const std::set<int> previous = worship_tree_info ? worship_tree_info->shake_show : shown;
  // Reset first, so a drop found by earlier data is not reported again. Sets iterate in ascending
  // order, so the lowest missing slot is chosen: previous {2, 5} against shown {2} gives 5.
  worship_tree_cur_i = 0;
  for (int slot : previous)
    if (!shown.count(slot)) {
      worship_tree_cur_i = slot;
      break;
    }
  if (!worship_tree_info) {
    BsWorshipTreeRec r;
    AppendCapped(r.record_list, d.record_list(), false);  // the first list is taken whole
    worship_tree_info = std::move(r);
  } else {
    AppendCapped(worship_tree_info->record_list, d.record_list(), true);
  }
  // The record exists on either path by now, so the remaining fields are filled in one place.
  BsWorshipTreeRec& r = *worship_tree_info;
  r.rest_time = StoredRestTime(d.rest_time());
  // The slots can be moved out because the comparison is finished; previous is a separate copy and
  // still holds the old ones for the event.
  r.shake_show = std::move(shown);
  r.my_worship_cnt = d.my_worship_cnt();
  r.all_worship_cnt = d.all_worship_cnt();
  r.my_shake_cnt = d.my_shake_cnt();
  r.used_shake_cnt = d.used_shake_cnt();
  r.free_worship_cnt = d.free_worship_cnt();
  // Slots start at 1, so 0 can stand for no drop. Otherwise the play event carries the dropped
  // slot and the slots shown before it fell.
  if (worship_tree_cur_i == 0) GlobalEventSystem::Fire(E::WORSHIP_TREE_DATA);
  else GlobalEventSystem::Fire(E::WORSHIP_TREE_PLAY, worship_tree_cur_i, previous);
}

// The same awards go to two lists: one is emptied first and holds just this result, the other
// accumulates under the cap. This method fires no event.
void BsWorshipTreeKind::UpdateWorshipTreeData(const BsWorshipTreeResult& r) {
  worship_get_awards.clear();
  AppendCapped(worship_get_awards, r.worship_get_awards(), false);
  // Created on the first result even if it brings no awards, since the list is dereferenced below.
  if (!worship_tree_my_record_list) worship_tree_my_record_list.emplace();
  AppendCapped(*worship_tree_my_record_list, r.worship_get_awards(), true);
}

// Null when the act has no config; otherwise the pointer refers to the model's own entry.
const nlohmann::json* BsWorshipTreeKind::GetWorshipTreeCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::WORSHIP_TREE);
  return cfg ? &cfg->config : nullptr;
}

void RegisterBsWorshipTreeSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsWorshipTreeKind>();
  // No event: the data set fires its own, so a dropped slot still hangs until its show.
  data.RegisterRow(ID::WORSHIP_TREE,
                   {.set = [&k](const BsActData& a) { k.SetWorshipTreeData(a.worship_tree_info()); },
                    .update = [&k](const BsActResult& r) { k.UpdateWorshipTreeData(r.worship_tree()); },
                    .remind = [&k](int) { return k.IsWorshipTreeNeedRemind(); },
                    .clear = [&k](int) { k.ClearWorshipTreeData(); },
                    .remind_name = RemindName::BackStageWorshipTree,
                    .data_kind = BsActData::kWorshipTreeInfo,
                    .result_kind = BsActResult::kWorshipTree});
}
