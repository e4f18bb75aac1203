#pragma once
// The HUD's entry icons by window name, filled by the HUD as its parts are built. A window's
// close animation flies into its icon; the registry holds weak references, so an icon that
// dies simply stops being found. A name followed by "2" is an alternative icon of that window.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/ref.h"
#include "game/common/view_name.h"

enum class EntryIconType { Default = 0, Top = 1, Floor = 2 };

struct EntryIconRecord {
  engine::WeakRef<engine::Node> icon_view;
  EntryIconType type = EntryIconType::Default;
};

class EntryIconsDic {
 public:
  static void Set(std::string_view name, engine::Node* icon_view, EntryIconType type = EntryIconType::Default);
  static void Remove(std::string_view name);
  // The record, or null when the name has none.
  static const EntryIconRecord* Find(std::string_view name);
  static std::size_t Size();
  static void Clear();
};

// Windows whose HUD icon is the icon of another window (a group icon).
struct GroupParentIconRow {
  std::string_view view;
  std::string_view parent;
};
inline constexpr std::array<GroupParentIconRow, 6> GroupParentIconName{{
    {ViewName::MyDicView, ViewName::WelfareAndDic},
    {ViewName::Welfare, ViewName::WelfareAndDic},
    {ViewName::OpenServerFreeGiveView, ViewName::WelfareAndDic},
    {ViewName::OpenServerSevenTargetView, ViewName::WelfareAndDic},
    {ViewName::TumotaView, ViewName::TumotaAndKillBoss},
    {ViewName::KillBossRecordView, ViewName::TumotaAndKillBoss},
}};

constexpr std::optional<std::string_view> FindGroupParentIconName(std::string_view view) {
  for (const GroupParentIconRow& r : GroupParentIconName)
    if (r.view == view) return r.parent;
  return std::nullopt;
}
