/*
 * Keeps the name-to-icon map in a slot of the script globals, which the methods reach through
 * State().
 */
#include "game/common/entry_icons_dic.h"

#include "runtime/script_globals.h"

namespace {
struct EntryIconsState {
  std::map<std::string, EntryIconRecord, std::less<>> records;
};
EntryIconsState& State() { return Globals().Slot<EntryIconsState>(); }
}  // namespace

void EntryIconsDic::Set(std::string_view name, engine::Node* icon_view, EntryIconType type) {
  EntryIconRecord r;
  r.icon_view.Reset(icon_view);
  r.type = type;
  // A second Set under the same name replaces both the icon and the type.
  State().records.insert_or_assign(std::string(name), std::move(r));
}

void EntryIconsDic::Remove(std::string_view name) {
  auto& records = State().records;
  if (auto it = records.find(name); it != records.end()) records.erase(it);
}

const EntryIconRecord* EntryIconsDic::Find(std::string_view name) {
  auto& records = State().records;
  auto it = records.find(name);
  // The pointer leads into the map, so removing that name or clearing the map leaves it dangling.
  return it == records.end() ? nullptr : &it->second;
}

std::size_t EntryIconsDic::Size() { return State().records.size(); }

void EntryIconsDic::Clear() { State().records.clear(); }
