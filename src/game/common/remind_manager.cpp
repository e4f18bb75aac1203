#include "game/common/remind_manager.h"

#include <memory>

#include "engine/log.h"
#include "game/events/other_event_type.h"
#include "runtime/event_system.h"

void RemindManager::RegisterCheckRemind(CheckFn check, std::string_view name, bool /*flag*/, int /*extra*/) {
  if (!check || name.empty()) return;
  auto shared = std::make_shared<const CheckFn>(std::move(check));
  auto it = reminds_.find(name);
  if (it == reminds_.end()) {
    reminds_.emplace(std::string(name), Entry{std::move(shared)});
    return;
  }
  // A check replaced while it runs is kept until the outermost evaluation ends.
  if (it->second.running) retired_.push_back(std::move(it->second.check));
  it->second.check = std::move(shared);
}

std::uint64_t RemindManager::NextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

void RemindManager::DoRemind(std::string_view name) {
  auto it = reminds_.find(name);
  if (it != reminds_.end()) Evaluate(it->first, it->second);
}

RemindManager::Slot RemindManager::FindSlot(std::string_view name) {
  Slot slot;
  auto it = reminds_.find(name);
  if (it == reminds_.end()) return slot;
  slot.owner_ = serial_;
  slot.entry_ = &*it;
  return slot;
}

bool RemindManager::DoRemind(const Slot& slot) {
  if (!slot.entry_ || slot.owner_ != serial_) return false;
  auto* node = static_cast<TextMap<Entry>::value_type*>(slot.entry_);
  Evaluate(node->first, node->second);
  return true;
}

// Entries are never erased, so the entry and its key outlive the call.
void RemindManager::Evaluate(const std::string& key, Entry& entry) {
  // A check that asks for its own name again would loop; the running evaluation answers it.
  if (entry.running) {
    if (engine::logging::FirstTime("DoRemind nested:" + key)) Log("RemindManager:DoRemind nested for [", key, "]");
    return;
  }
  // The check may register another for its name meanwhile; it is then retired, not dropped.
  const CheckFn& check = *entry.check;
  entry.running = true;
  ++depth_;
  const int count = check(key);
  entry.running = false;
  if (--depth_ == 0) retired_.clear();
  if (entry.count == count) return;
  entry.count = count;
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, key, count);
  UpdateGroupsOf(key);
}

int RemindManager::GetRemind(std::string_view name) const {
  auto it = reminds_.find(name);
  return it == reminds_.end() ? 0 : it->second.count;
}

void RemindManager::SetRemindGroup(std::string_view group, std::vector<std::string> names) {
  Group& g = groups_[std::string(group)];
  g.names = std::move(names);
  g.count = Sum(g);
}

int RemindManager::GetRemindGroup(std::string_view group) const {
  auto it = groups_.find(group);
  return it == groups_.end() ? 0 : it->second.count;
}

std::map<std::string, int> RemindManager::GetRemindGroupCounts(std::string_view group) const {
  std::map<std::string, int> out;
  auto it = groups_.find(group);
  if (it == groups_.end()) return out;
  for (const std::string& n : it->second.names) out[n] = GetRemind(n);
  return out;
}

int RemindManager::Sum(const Group& g) const {
  int sum = 0;
  for (const std::string& n : g.names) sum += GetRemind(n);
  return sum;
}

void RemindManager::UpdateGroupsOf(const std::string& name) {
  std::vector<std::pair<std::string, int>> changed;
  for (auto& [group, g] : groups_) {
    bool member = false;
    for (const std::string& n : g.names) member = member || n == name;
    if (!member) continue;
    const int sum = Sum(g);
    if (sum == g.count) continue;
    g.count = sum;
    changed.emplace_back(group, sum);
  }
  // Fired after the walk: a handler may reconfigure groups.
  for (auto& change : changed)
    GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, change.first, change.second);
}
