/*
 * Keeps the buy-back's use counts in step with the server and turns them into red dots. Once the
 * main role's info arrives, the counts of the five types are requested; each answer is merged into
 * the data object, an event is fired, and the circle or suit reminder is rechecked if its type
 * came in. Bag changes and a new rebirth circle cause rechecks too. The checks are static and read
 * bag, role, recycle and count data through singletons, treating an absent one as zero or an empty
 * list.
 */
#include "game/diamonds_recovery/diamonds_recovery_ctrl.h"

#include <algorithm>
#include <ctime>

#include "core/login_event_type.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/diamonds_recovery/diamonds_recovery_event.h"
#include "game/diamonds_recovery/diamonds_recovery_view.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"

namespace {

void Remind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// Without item data the count is 0, so the checks below read the item as not in the bag.
std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

}  // namespace

DiamondsRecoveryCtrl::DiamondsRecoveryCtrl() {
  // An instance that does not hold the singleton slot stops here: data_ and view_ stay null and no
  // handler is registered.
  if (Instance != this) return;
  data_ = std::make_unique<DiamondsRecoveryData>();
  view_ = MakeView<DiamondsRecoveryView>();
  REGISTER_PROTOCOL(SCServerUseTimeData, OnServerUseTimeData);
  REGISTER_PROTOCOL(SCServerUseLog, OnServerUseLog);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  if (ItemData::Instance)
    bag_token_ =
        ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { ItemDataChangeCallback(); });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) { RoleDataChange(key); });
  Bind(OtherEventType::TIME_DAY, [this] { OnPassDay(); });
  if (RemindManager::Instance) {
    // Both reminders share one check function; GetRemindNum tells them apart by name.
    RemindManager::Instance->RegisterCheckRemind(&DiamondsRecoveryCtrl::GetRemindNum,
                                                 RemindName::DiamondsRecoveryTaoZhuan);
    RemindManager::Instance->RegisterCheckRemind(&DiamondsRecoveryCtrl::GetRemindNum, RemindName::DiamondsRecoveryEq);
    RemindManager::Instance->SetRemindGroup(
        RemindGroupName::DiamondsRecoveryView,
        {std::string(RemindName::DiamondsRecoveryEq), std::string(RemindName::DiamondsRecoveryTaoZhuan)});
  }
}

DiamondsRecoveryCtrl::~DiamondsRecoveryCtrl() {
  // The view goes first, while the data object still exists.
  view_.reset();
  data_.reset();
  bag_token_.Reset();
}

void DiamondsRecoveryCtrl::ReqServerUseTime(int type) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSServerUseTimeReq>();
  req.set_type(type);
  Instance->SendProtocol(req);
}

void DiamondsRecoveryCtrl::OnServerUseTimeData(const SCServerUseTimeData& msg) {
  const int type = msg.type();
  // A type outside 1 to 5 is dropped before SetServerUseTime, which would otherwise open a new map
  // for it.
  if (type < DiamondsRecoveryData::kFirstType || type > DiamondsRecoveryData::kLastType) {
    Log("DiamondsRecoveryCtrl: use counts of type ", type, " skipped");
    return;
  }
  std::map<int, UseTimeInfo> records;
  for (const auto& [id, r] : msg.usetimedata()) records[id] = UseTimeInfo{id, r.rolenum(), r.servernum()};
  data_->SetServerUseTime(type, records);
  // Fired after the merge, so a listener that reads the counts gets the new ones. The reminders
  // follow for the same reason: their checks read the merged counts.
  Fire(DiamondsRecoveryEvent::DiamondsRecoveryDataChange);
  if (type == DiamondsRecoveryType::CircleList) Remind(RemindName::DiamondsRecoveryEq);
  if (type == DiamondsRecoveryType::Suit) Remind(RemindName::DiamondsRecoveryTaoZhuan);
}

void DiamondsRecoveryCtrl::OnServerUseLog(const SCServerUseLog& msg) {
  std::vector<UseLogInfo> entries;
  entries.reserve(static_cast<std::size_t>(msg.logdata_size()));
  for (const UseLogEntry& e : msg.logdata()) entries.push_back({e.itemid(), e.time()});
  data_->SetServerUseLog(msg.type1(), msg.type2(), std::move(entries));
  Fire(DiamondsRecoveryEvent::DiamondsRecoveryLogChange);
}

void DiamondsRecoveryCtrl::OnRecvMainRoleInfo() {
  for (int type = DiamondsRecoveryData::kFirstType; type <= DiamondsRecoveryData::kLastType; ++type)
    ReqServerUseTime(type);
}

void DiamondsRecoveryCtrl::OnPassDay() {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::DiamondsRecoveryView);
}

void DiamondsRecoveryCtrl::RoleDataChange(int key) {
  // CheckRecycleTips compares the role's circle with an entry's lowest circle, so a new circle can
  // open entries without a change in the bag.
  if (key == OBJ_ATTR::ACTOR_CIRCLE) Remind(RemindName::DiamondsRecoveryEq);
}

void DiamondsRecoveryCtrl::ItemDataChangeCallback() {
  Remind(RemindName::DiamondsRecoveryEq);
  if (IsItemRecycleTimeEnd()) Remind(RemindName::DiamondsRecoveryTaoZhuan);
}

// The open day counts as day 1. Opened at 15:30 with last_day 3, 55800 seconds are taken off to
// reach local midnight and 72 hours added, so the period ends as the third day does. At the exact
// end the answer is already false. With last_day 0 the end is the open day's own midnight, so the
// answer is false from then on.
bool DiamondsRecoveryCtrl::IsPeriodRunning(std::int64_t open_time, int last_day, double now) {
  // A negative open time becomes 0, which keeps the value in a range localtime_r can convert.
  const std::time_t t0 = static_cast<std::time_t>(std::clamp<std::int64_t>(open_time, 0, 253402300799));
  std::tm tm{};
  if (!localtime_r(&t0, &tm)) return false;
  const double midnight = static_cast<double>(t0) - (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec);
  const double end = midnight + static_cast<double>(last_day) * 24 * 3600;
  return end - now > 0;
}

// Despite the name, true means still running; callers use it as the condition to go on. An absent
// config gives 0 days, which reads as over.
bool DiamondsRecoveryCtrl::IsItemRecycleTimeEnd() {
  const std::optional<YuanBaoRecycleCfg> cfg = DiamondsRecoveryData::GetConfig();
  const std::int64_t open_time = OtherData::Instance ? OtherData::Instance->GetOpenServerTime() : 0;
  return IsPeriodRunning(open_time, cfg ? cfg->itemRecycle2Day : 0, TimeCtrl::ServerNow());
}

// Returns 1 at the first entry that could be handed in now: circle reached, uses left for both
// server and role, and the item in the bag. An entry with lowest circle 3 is passed over at circle
// 2; one without a lowest circle counts as 0. Before the server's counts arrive serverNum defaults
// to 0, so no dot shows early.
int DiamondsRecoveryCtrl::CheckRecycleTips() {
  if (!IsItemRecycleTimeEnd() || !DecomposeCtrl::Instance || !DiamondsRecoveryData::Instance) return 0;
  const std::int64_t circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
  for (const RecycleEntry* e :
       DecomposeCtrl::Instance->GetRecycleItemsByType(DiamondsRecoveryData::kCircleRecycleType)) {
    if (e->lowest_circle.value_or(0) > circle) continue;
    const UseTimeInfo use =
        DiamondsRecoveryData::Instance->GetServerUseTime(DiamondsRecoveryType::CircleList, e->item_id);
    if (use.serverNum > 0 && use.roleNum > 0 && BagCount(e->item_id) > 0) return 1;
  }
  return 0;
}

bool DiamondsRecoveryCtrl::IsSuitInBag(const RecoverySuit& suit) {
  // all_of is true for an empty list, so without this test a suit with no items would count as
  // complete.
  return !suit.items.empty() &&
         std::all_of(suit.items.begin(), suit.items.end(), [](int id) { return BagCount(id) > 0; });
}

// Pairs suits and recycle entries purely by position. With five suits and three entries, rows 1 to
// 3 are returned and suits 4 and 5 are logged and left out. The rows hold borrowed RecycleEntry
// pointers, not copies.
std::vector<RecoverySuitRow> DiamondsRecoveryCtrl::GetSuitRows(const YuanBaoRecycleCfg& cfg) {
  std::vector<RecoverySuitRow> rows;
  if (!DecomposeCtrl::Instance) return rows;
  // Pairing needs the full list: the open list may be shorter, and indexing into it would shift
  // later suits onto the wrong entries.
  const auto all = DecomposeCtrl::Instance->GetAllRecycleItemsByType(DiamondsRecoveryData::kSuitRecycleType);
  const auto open = DecomposeCtrl::Instance->GetRecycleItemsByType(DiamondsRecoveryData::kSuitRecycleType);
  for (std::size_t i = 0; i < cfg.suits.size(); ++i) {
    if (i >= all.size()) {
      Log("DiamondsRecoveryCtrl: suit ", cfg.suits[i].suitId, " has no recycle entry; not listed");
      continue;
    }
    RecoverySuitRow row;
    row.index = static_cast<int>(i) + 1;
    row.suits = cfg.suits[i];
    row.recycle = all[i];
    // Compares pointers, not ids, so both lists must hand out the same RecycleEntry objects.
    row.open = std::find(open.begin(), open.end(), all[i]) != open.end();
    rows.push_back(std::move(row));
  }
  return rows;
}

int DiamondsRecoveryCtrl::CheckRecycleTZTips() {
  const std::optional<YuanBaoRecycleCfg> cfg = DiamondsRecoveryData::GetConfig();
  if (!cfg || !DiamondsRecoveryData::Instance) return 0;
  for (const RecoverySuitRow& row : GetSuitRows(*cfg)) {
    if (!row.open || !IsSuitInBag(row.suits)) continue;
    const UseTimeInfo use =
        DiamondsRecoveryData::Instance->GetServerUseTime(DiamondsRecoveryType::Suit, row.suits.suitId);
    if (use.serverNum > 0 && use.roleNum > 0) return 1;
  }
  return 0;
}

int DiamondsRecoveryCtrl::GetRemindNum(std::string_view name) {
  if (name == RemindName::DiamondsRecoveryEq) return CheckRecycleTips();
  if (name == RemindName::DiamondsRecoveryTaoZhuan) return CheckRecycleTZTips();
  // A name registered for neither list gives 0, meaning no dot.
  return 0;
}
