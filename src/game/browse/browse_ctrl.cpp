/*
 * Asks for a role record by name and keeps the caller waiting as an entry in the online or the
 * offline list until a record with that name arrives. The two handlers convert the wire message;
 * online and ranking answers are then stored in the data object, and a copy of what it holds goes
 * to Serve, which calls the waiting callers. The lists sit in a shared object that the returned
 * tokens refer to by id, so a caller can drop out even while an answer is being handed round.
 * Serve also fills the name-keyed cache that offline requests consult before anything is sent.
 */
#include "game/browse/browse_ctrl.h"

#include <algorithm>

#include "engine/platform/utf8.h"
#include "game/rankinglist/ranking_list_data.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "runtime/status.h"

BrowseCtrl::BrowseCtrl() {
  if (Instance != this) return;  // an inert second instance registers nothing
  // A second instance returns above, so its data_ stays null; the handlers and the cache path test
  // for that.
  data_ = std::make_unique<BrowseData>();
  view_ = MakeView<BrowseView>();
  simple_view_ = MakeView<BrowseViewSimple>();
  REGISTER_PROTOCOL(SCOtherRoleEquipList, OnOtherRoleEquipList);
  REGISTER_PROTOCOL(SCOutlineRoleEquipList, OnOutlineRoleEquipList);
}

BrowseCtrl::~BrowseCtrl() {
  view_.reset();
  simple_view_.reset();
  data_.reset();
}

// An entry is in one of the lists or, during Serve, in serving, so all three are searched. Both
// lists draw ids from one counter, so an id can't hit the wrong entry, and an id already served
// removes nothing.
void BrowseCtrl::Pending::Remove(std::uint64_t id) {
  auto drop = [id](std::vector<Entry>& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); };
  drop(online);
  drop(offline);
  serving.erase(id);
}

ScopedNotify BrowseCtrl::Append(std::vector<Entry>& list, const std::string& role_name, Callback callback) {
  const std::uint64_t id = ++pending_->last;
  list.push_back({id, role_name, std::move(callback)});
  return ScopedNotify(pending_, id);
}

ScopedNotify BrowseCtrl::BrowRoleInfo(int /*kind*/, const std::string& role_name, std::int64_t role_id, int show_type,
                                      int from_view, Callback callback) {
  if (from_view == FORMVIEW_OUTLINE_RANKING) {
    // The callback goes in by reference, so after a cache miss it is still whole and can be moved
    // into the entry.
    if (SendOutLineRankingReq(role_name, role_id, show_type, callback)) return {};
    return Append(pending_->offline, role_name, std::move(callback));
  }
  // A request is sent even if the same name is already waiting; the first answer then serves every
  // online entry of that name.
  SendGetOtherOneEquipInfo(role_name);
  return Append(pending_->online, role_name, std::move(callback));
}

void BrowseCtrl::ClearOutLineData() {
  cache_.clear();
  pending_->offline.clear();
  // The mapped value is true for offline entries, so a clear made inside a callback also cancels
  // the offline callers not yet reached.
  std::erase_if(pending_->serving, [](const auto& kv) { return kv.second; });
}

void BrowseCtrl::SendGetOtherOneEquipInfo(const std::string& role_name) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSGetOtherOneEquipInfo>();
  req.set_role_name(role_name);
  Instance->SendProtocol(req);
}

void BrowseCtrl::SendGetOutLinePlayerInfo(const std::string& role_name, std::int64_t role_id, int show_type) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSGetOutLinePlayerInfo>();
  req.set_role_name(role_name);
  req.set_role_id(role_id);
  req.set_show_type(show_type);
  Instance->SendProtocol(req);
}

bool BrowseCtrl::SendOutLineRankingReq(const std::string& role_name, std::int64_t role_id, int show_type,
                                       const Callback& callback) {
  auto it = cache_.find(role_name);
  // The limit is exclusive: a record stored at 100 answers until just before 120, and at 120 a new
  // request goes out. A stale entry stays until the next served answer overwrites it.
  if (it != cache_.end() && Status::NowTime - it->second.time < kCacheSeconds) {
    if (callback) {
      const BrowseRoleRecord record = it->second.record;  // the callback may clear the cache
      if (data_) data_->SetRoleInfo(record);
      callback(data_ ? data_->GetRoleInfo() : record);
    }
    return true;
  }
  SendGetOutLinePlayerInfo(role_name, role_id, show_type);
  return false;
}

void BrowseCtrl::OnOtherRoleEquipList(const SCOtherRoleEquipList& msg) {
  if (!data_) return;
  data_->SetRoleInfo(FromWire(msg.vo()));
  // Copied because a callback may ask again and, through a cache hit, replace the stored record
  // while others still wait for this one.
  const BrowseRoleRecord record = data_->GetRoleInfo();
  Serve(pending_->online, record);
}

void BrowseCtrl::OnOutlineRoleEquipList(const SCOutlineRoleEquipList& msg) {
  if (!msg.has_vo() || !data_) return;
  BrowseRoleRecord record = FromWire(msg.vo());
  switch (record.show_type) {
    // This kind bypasses data_, the cache and the waiting entries.
    case OUT_LINE_SHOW_TYPE::GONG_CHENG:
      if (WangChengZhengBaCtrl::Instance) WangChengZhengBaCtrl::Instance->OnSbkRoleVo(record);
      return;
    case OUT_LINE_SHOW_TYPE::RANK_LIST: {
      data_->SetRoleInfo(std::move(record));
      const BrowseRoleRecord taken = data_->GetRoleInfo();
      Serve(pending_->offline, taken);
      return;
    }
    default:
      data_->SetOutLinePlayerInfo(std::move(record));
  }
}

// Matching entries leave the list before any is called, newest first: a callback may ask again,
// clear the offline list or delete another waiting caller (whose token then takes it out).
void BrowseCtrl::Serve(std::vector<Entry>& list, const BrowseRoleRecord& record) {
  std::vector<Entry> due;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->role_name == record.name) due.push_back(*it);
  std::erase_if(list, [&](const Entry& e) { return e.role_name == record.name; });
  const bool offline = &list == &pending_->offline;
  for (const Entry& e : due) pending_->serving.emplace(e.id, offline);
  std::shared_ptr<Pending> keep = pending_;
  for (const Entry& e : due) {
    // Erasing before the call also marks the entry as done, so a token destroyed inside its own
    // callback finds nothing left to remove.
    if (!keep->serving.erase(e.id)) continue;  // taken out meanwhile
    // Written ahead of the call, so a callback that makes an offline request for the same name is
    // answered from the cache.
    cache_.insert_or_assign(record.name, Cached{Status::NowTime, record});
    if (e.callback) e.callback(record);
  }
}

std::size_t BrowseCtrl::PendingOnline() const { return pending_->online.size(); }
std::size_t BrowseCtrl::PendingOffline() const { return pending_->offline.size(); }

BrowseRoleRecord BrowseCtrl::FromWire(const RoleRecord& vo) {
  BrowseRoleRecord r;
  r.name = engine::utf8::Valid(vo.name());
  // A repeated key keeps its last value, whereas a repeated forge type below keeps its first.
  for (const auto& a : vo.attrs()) r.attrs.insert_or_assign(a.key(), a.value());
  for (const auto& item : vo.equip_list()) r.equip_list.push_back(ItemData::FromRecord(item));
  for (const auto& s : vo.slot_equip_list()) {
    if (!s.has_item()) continue;
    auto item = std::make_shared<ItemDataWrapper>(ItemData::FromRecord(s.item()));
    item->stdItem = ItemData::Config(item->item_id);
    r.slot_equip_list.insert_or_assign(s.pos(), std::move(item));
  }
  for (const auto& s : vo.equip_slots()) {
    EquipSlot& slot = r.equip_slots[s.pos()];
    slot.InitPos(s.pos());
    // Filled in place: SetForgeData would announce a change of the player's own slot.
    auto& forges = slot.equipForgeData.emplace();
    for (const auto& f : s.forges())
      forges.try_emplace(f.forge_type(), EquipForgeEntry{s.pos(), 0, f.lv(), std::nullopt});
  }
  r.show_type = vo.show_type();
  for (const auto& layer : vo.godpot_data_t())
    for (const auto& pl : layer.levels()) r.godpot_data_t[layer.forge_type()].insert_or_assign(pl.pos(), pl.lv());
  return r;
}
