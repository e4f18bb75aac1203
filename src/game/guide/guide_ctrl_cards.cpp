// The quick cards of GuideCtrl: the equipment and use wait lists, their debounced checks, and
// the three cards it opens.
#include <algorithm>
#include <array>

#include "core/login_event_type.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/equip/equip_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_equip_view.h"
#include "game/guide/key_item_view.h"
#include "game/guide/key_mo_hun_mi_bao_view.h"
#include "game/guide/movie_guide_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/safe_sort.h"
#include "runtime/script_globals.h"

namespace {
// The suit family of the super-soul slots, and the item types of super-soul positions 1 to 8.
constexpr int kSuperSoulFamily = 12;
// A type's index in this array is its zero-based position, so the order of the entries matters.
constexpr std::array<int, 8> kSuperSoulTypes = {92, 93, 94, 95, 96, 97, 98, 99};

bool OnCrossServer() { return Globals().IS_ON_CROSSSERVER; }

// The role may wear or use the item (a config says so; without one it may not).
bool RoleMayUse(const ItemDataWrapper& item) { return !ItemData::CannotUseByItem(item).value_or(true); }

// The item's own circle and open-day conditions hold.
bool OwnConditionsHold(const ItemDataWrapper& item, std::int64_t circle, int open_day) {
  // An item that carries no config of its own is looked up by id. If that finds nothing either,
  // the item passes here, whereas RoleMayUse turns down an item it gets no answer for.
  ItemConfigPtr cfg = item.stdItem ? item.stdItem : ItemData::Config(item.item_id);
  if (!cfg) return true;
  for (const UseCondRecord& c : cfg->conds) {
    // Reaching the value is enough: a minimum circle of 3 fails at circle 2 and passes at circle
    // 3. The open-day test below works the same way.
    if (c.cond == UseCondition::ucMinCircle && c.value > circle) return false;
    if (c.cond == UseCondition::ucOpenDay && c.value > open_day) return false;
  }
  return true;
}

// Looks the item up again by series, since a listed candidate may have left the bag while it
// waited. Null means it is gone, or it never had a series.
ItemPtr InBag(const ItemDataWrapper& item) {
  return item.series && ItemData::Instance ? ItemData::Instance->GetItemInBagBySeries(*item.series) : nullptr;
}
}  // namespace

// Creates the three cards and subscribes to the events that feed the wait lists. A data singleton
// that does not exist yet gets no subscription here, so the bag, equipment and role data must be
// up before this call.
void GuideCtrl::InitQuickCards() {
  key_equip_view_ = MakeView<KeyEquipView>();
  key_item_view_ = MakeView<KeyItemView>();
  key_mo_hun_mi_bao_view_ = MakeView<KeyMoHunMiBaoView>();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    // Role info arriving again while the first scan is pending or done must not schedule another
    // one.
    if (first_scan_done_ || first_scan_timer_.Active()) return;
    first_scan_timer_ = GlobalTimerQuest::AddDelayTimer([this] { DelayCheckBetterAllEquip(); }, kFirstScanDelay);
  });
  if (ItemData::Instance)
    card_bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) { OnItemChange(c); });
  if (EquipData::Instance)
    card_equip_token_ =
        EquipData::Instance->NotifyDataChangeCallBack([this](const EquipChange& c) { EquipmentDataChangeCallback(c); });
  if (RoleData::Instance)
    card_attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      // These two attributes can make equipment wearable that was turned down earlier and dropped
      // from the list, so the whole bag is scanned again.
      if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) CheckBetterAllEquip();
    });
}

void GuideCtrl::LetQuickCardsCheck() {
  KeyEquipViewCloseCallBack();
  KeyItemViewCloseCallBack();
}

// Both checks ask this before touching their list or timer, so a refusal loses no candidate.
// Without bag data the answer is no.
bool GuideCtrl::CardsMayShow() const {
  if (IsFuncGuideing()) return false;
  if (MovieGuideCtrl::Instance && MovieGuideCtrl::Instance->IsGuiding()) return false;
  if (RoleData::Instance && RoleData::Instance->GetIsPK()) return false;
  return ItemData::Instance && ItemData::Instance->GetEmptyNum() > 0;
}

bool GuideCtrl::Debounce(TimerHandle& timer, std::function<void()> delayed) {
  // A burst of changes settles 0.5 s after the last; while candidates wait, once a second.
  if (timer.Active()) {
    // Example: changes at 0, 0.2 and 0.4 s. The first is checked at once, the other two only
    // re-arm the timer, and the next check comes at 0.9 s.
    timer = GlobalTimerQuest::AddDelayTimer(std::move(delayed), kCardSettleDelay);
    return false;
  }
  timer = GlobalTimerQuest::AddDelayTimer(std::move(delayed), kCardCheckDelay);
  return true;
}

// --- the bag and the worn equipment ------------------------------------------------------------

void GuideCtrl::OnItemChange(const BagItemChange& change) {
  const bool added = change.change_type == ITEM_CHANGE_TYPE::ADD || change.change_type == ITEM_CHANGE_TYPE::CHANGE;
  // Equipment the player has just taken off is not offered straight back.
  if (added && change.reason != ItemGetType::TakeOffItem && change.series && ItemData::Instance) {
    ItemPtr item = ItemData::Instance->GetItemInBagBySeries(*change.series);
    ItemConfigPtr cfg = item ? ItemData::Instance->GetItemConfig(item->item_id) : nullptr;
    if (item && cfg) {
      const std::vector<int>* slots = EquipData::GetPosByItemType(cfg->type);
      if (slots && !slots->empty() && !EquipData::CannotTakeOffEquip(cfg->type) && RoleMayUse(*item)) {
        if (EquipData::GetSuitFamilyByItemType(cfg->type) == kSuperSoulFamily) {
          // A super-soul piece is offered only once its position is open.
          auto at = std::find(kSuperSoulTypes.begin(), kSuperSoulTypes.end(), cfg->type);
          // The slot number counts from 1 while IsOpenEqByType gets it from 0: type 94 has index
          // 2, so k is 3 and 2 is passed. A type not in the array would give 9, which the test on
          // the next line keeps out.
          const int k = static_cast<int>(at - kSuperSoulTypes.begin()) + 1;
          if (at != kSuperSoulTypes.end() && RoleData::Instance && RoleData::Instance->IsOpenEqByType(k - 1) == 1)
            AddCheckItem(item);
        } else {
          AddCheckItem(item);
        }
      } else if (RoleMayUse(*item) && ItemData::IsKeyUseItem(item->item_id)) {
        AddCheckUseItem(item);
      }
    }
  }
  // Runs for every bag change, removals and unlisted items included, not just when a candidate was
  // added.
  CheckCurGuide();
}

void GuideCtrl::EquipmentDataChangeCallback(const EquipChange& change) {
  // Only a single slot becoming empty counts; a full list or any other kind of change starts no
  // rescan.
  if (change.full_list || change.kind != EquipChangeKind::Emptied) return;
  if (std::find(std::begin(EquipNotItemTipIds), std::end(EquipNotItemTipIds), change.item_id) !=
      std::end(EquipNotItemTipIds))
    CheckBetterAllEquip();
}

// --- equipment --------------------------------------------------------------------------------

void GuideCtrl::DelayCheckBetterAllEquip() {
  first_scan_timer_ = TimerHandle();
  // Has to be set before the call below, because CheckBetterAllEquip returns at once until the
  // first scan is marked done.
  first_scan_done_ = true;
  CheckBetterAllEquip();
}

// Rebuilds both wait lists from the bag. The open flags are dropped too, so a new card may replace
// one still showing. From kScanMaxLevel on the lists just stay empty, and candidates then come
// only from single bag changes.
void GuideCtrl::CheckBetterAllEquip() {
  if (!first_scan_done_) return;
  equip_wait_.clear();
  equip_wait_set_.clear();
  equip_wait_sort_ = false;
  use_wait_.clear();
  use_wait_count_.clear();
  key_equip_open_ = false;
  key_item_open_ = false;
  if (RoleAttr(OBJ_ATTR::CREATURE_LEVEL) >= kScanMaxLevel || !ItemData::Instance) return;
  for (const ItemPtr& item : ItemData::Instance->GetBagEquipList()) {
    ItemConfigPtr cfg = ItemData::Instance->GetItemConfig(item->item_id);
    // Passing true holds the check back until all equipment is listed; otherwise the first piece
    // would be judged before a better one further on was known.
    if (cfg && !EquipData::CannotTakeOffEquip(cfg->type) && RoleMayUse(*item)) AddCheckItem(item, true);
  }
  CheckBetterEquip();
  for (const ItemPtr& item : ItemData::Instance->GetBagKeyUseItemList()) AddCheckUseItem(item);
  CheckUseItem();
}

// The list and the set of series must change together. A series already listed is ignored and
// starts no new check; an item without a series is refused, which lets later code dereference the
// series directly.
void GuideCtrl::AddCheckItem(const ItemPtr& item, bool no_check) {
  if (OnCrossServer() || !item || !item->series) return;
  if (!equip_wait_set_.insert(*item->series).second) return;
  equip_wait_.push_back(item);
  equip_wait_sort_ = true;
  if (!no_check) CheckBetterEquip();
}

void GuideCtrl::CheckBetterEquip() {
  // Comes before the debounce, so a blocked check arms no timer and the polling stops. It resumes
  // with the next added item, rescan or card closing.
  if (!CardsMayShow()) return;
  if (!Debounce(equip_check_timer_, [this] { DelayCheckBetterEquip(); })) return;
  // The timer is already armed here, so while a card is open and candidates remain the check comes
  // round again each second.
  if (key_equip_open_ || !ItemData::Instance || !EquipData::Instance) return;
  // Sorts ascending so that the best piece can be popped cheaply from the back: scores 300, 900,
  // 500 become 300, 500, 900 and 900 is tried first. Popping keeps the order, so a new sort is
  // needed only after an addition.
  if (equip_wait_sort_) {
    std::vector<std::pair<std::int64_t, ItemPtr>> scored;
    scored.reserve(equip_wait_.size());
    for (const ItemPtr& item : equip_wait_) scored.emplace_back(ItemData::Instance->GetItemScore(*item), item);
    SafeSort(scored, [](const auto& a, const auto& b) { return a.first < b.first; });
    equip_wait_.clear();
    for (auto& [score, item] : scored) equip_wait_.push_back(std::move(item));
    equip_wait_sort_ = false;
  }
  const std::int64_t circle = RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // Highest score first; candidates not reached stay listed.
  while (!equip_wait_.empty()) {
    ItemPtr candidate = equip_wait_.back();
    equip_wait_.pop_back();
    // The candidate leaves the list before it is judged, so each listing is offered at most once.
    // Freeing its series lets a later bag change or rescan list it again.
    equip_wait_set_.erase(*candidate->series);
    if (!OwnConditionsHold(*candidate, circle, open_day)) continue;
    ItemPtr now = InBag(*candidate);
    if (!now) continue;
    if (std::optional<BetterEquip> better = EquipData::Instance->GetIsBetterEquip(*now)) {
      OpenKeyEquipView(now, better->hand_pos, better->worn_score, better->new_score);
      return;
    }
  }
}

void GuideCtrl::DelayCheckBetterEquip() {
  // The handle must be cleared first, or Debounce would see an active timer and postpone the check
  // again instead of letting it through.
  equip_check_timer_ = TimerHandle();
  if (!equip_wait_.empty()) CheckBetterEquip();
}

void GuideCtrl::OpenKeyEquipView(const ItemPtr& item, int hand_pos, std::int64_t worn_score, std::int64_t new_score) {
  if (!item || !key_equip_view_) return;
  key_equip_open_ = true;
  key_equip_view_->SetData(*item, hand_pos, worn_score, new_score);
}

// Clearing the flag lets the next candidate through. If the timer from the last check is still
// running, that candidate follows after the settle delay rather than at once.
void GuideCtrl::KeyEquipViewCloseCallBack() {
  key_equip_open_ = false;
  CheckBetterEquip();
}

// --- items for use ----------------------------------------------------------------------------

void GuideCtrl::AddCheckUseItem(const ItemPtr& item) {
  if (OnCrossServer() || !item || !item->series) return;
  auto listed = use_wait_count_.find(*item->series);
  if (listed == use_wait_count_.end()) {
    use_wait_count_.emplace(*item->series, item->num);
    use_wait_.push_back(item);
    CheckUseItem();
    return;
  }
  // The count is the one from the first listing and is not updated. Listed with 5, a stack now at
  // 7 triggers a check, while one down to 3 does not.
  if (listed->second <= item->num) CheckUseItem();
}

void GuideCtrl::CheckUseItem() {
  if (!CardsMayShow()) return;
  if (!Debounce(use_check_timer_, [this] { DelayCheckUseItem(); })) return;
  if (key_item_open_) return;
  // The newest entry is tried first. Unlike equipment, an item that opens a card stays listed and
  // can be offered again until RemoveUseItem drops it or it is found missing from the bag.
  for (std::size_t i = use_wait_.size(); i-- > 0;) {
    if (ItemPtr now = InBag(*use_wait_[i])) {
      OpenKeyItemView(now);
      return;
    }
    // The count goes first because its key is read from the list entry that the next line erases.
    use_wait_count_.erase(*use_wait_[i]->series);
    use_wait_.erase(use_wait_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void GuideCtrl::DelayCheckUseItem() {
  use_check_timer_ = TimerHandle();
  if (!use_wait_.empty()) CheckUseItem();
}

void GuideCtrl::RemoveUseItem(const ItemDataWrapper& item) {
  if (!item.series) return;
  for (std::size_t i = use_wait_.size(); i-- > 0;) {
    if (use_wait_[i]->series != item.series) continue;
    use_wait_count_.erase(*item.series);
    use_wait_.erase(use_wait_.begin() + static_cast<std::ptrdiff_t>(i));
    // One match is enough, since AddCheckUseItem lists a series only once.
    return;
  }
}

void GuideCtrl::OpenKeyItemView(const ItemPtr& item) {
  if (!item || !key_item_view_) return;
  key_item_open_ = true;
  key_item_view_->SetData(*item);
}

void GuideCtrl::KeyItemViewCloseCallBack() {
  key_item_open_ = false;
  CheckUseItem();
}

// --- the boss-coin card -----------------------------------------------------------------------

void GuideCtrl::OpenKeyMoHunMiBaoItemView(const MoHunMiBaoGood& good, int position) {
  // This card bypasses the wait lists, the debounce and CardsMayShow; the simple model is the one
  // thing that holds it back.
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) return;
  if (key_mo_hun_mi_bao_view_) key_mo_hun_mi_bao_view_->SetData(good, position);
}
