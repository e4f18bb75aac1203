/*
 * Joins the offer table with the position stored per gift type to find the one offer to show. The
 * table is fetched and its rows are parsed anew on each call, so the positions are the only state
 * kept here. GetGroups builds the typed rows and GetGiftBuyItem picks among them, with a fallback
 * when the position names no row.
 */
#include "game/bag/small_gift_data.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/zhuangsheng/zhuansheng_data.h"

namespace {

// A row needs at least one readable award. Absent original, discount and cond keep the struct's
// defaults, but one that is present and unreadable rejects the whole row.
std::optional<SmallGiftRow> ReadRow(const nlohmann::json& v) {
  if (!v.is_object()) return std::nullopt;
  SmallGiftRow row;
  if (auto it = v.find("award"); it != v.end()) row.award = ReadRows<ServerAward>(*it, "SmallGift award", ReadAward);
  if (auto it = v.find("consume"); it != v.end())
    row.consume = ReadRows<ServerConsume>(*it, "SmallGift consume", ReadConsume);
  if (row.award.empty()) return std::nullopt;
  if (auto it = v.find("original"); it != v.end()) {
    auto n = ReadInt(*it);
    if (!n) return std::nullopt;
    row.original = *n;
  }
  if (auto it = v.find("discount"); it != v.end()) {
    auto n = ReadInt(*it);
    if (!n) return std::nullopt;
    row.discount = *n;
  }
  if (auto it = v.find("cond"); it != v.end()) {
    row.cond = ReadIntPair(*it);
    if (!row.cond) return std::nullopt;
  }
  return row;
}

// Null stands for a missing or non-object table, and each caller turns it into its own answer: no
// groups, a count of 0, day 0, or true from IsDelete.
TablePtr Table() {
  TablePtr doc = NamedTables::Get(SmallGiftData::kTable);
  if (!doc || !doc->is_object()) {
    if (engine::logging::FirstTime("SmallGift missing")) Log("SmallGiftData: no table ", SmallGiftData::kTable);
    return nullptr;
  }
  return doc;
}

}  // namespace

std::optional<int> SmallGiftData::GiftTypeOfTrack(int track_type) {
  for (const auto& [track, gift] : TypeToSmallGiftType)
    if (track == track_type) return gift;
  return std::nullopt;
}

std::vector<std::vector<SmallGiftRow>> SmallGiftData::GetGroups() {
  std::vector<std::vector<SmallGiftRow>> groups;
  TablePtr doc = Table();
  if (!doc) return groups;
  auto gift = doc->find("gift");
  if (gift == doc->end() || !gift->is_array()) return groups;
  // A group whose rows are all rejected still takes its place, because a type finds its group by
  // position.
  for (const auto& group : *gift) groups.push_back(ReadRows<SmallGiftRow>(group, "SmallGift gift", ReadRow));
  return groups;
}

int SmallGiftData::GetGroupCount() {
  TablePtr doc = Table();
  if (!doc) return 0;
  auto gift = doc->find("gift");
  return gift != doc->end() && gift->is_array() ? static_cast<int>(gift->size()) : 0;
}

// A missing table hides the pane, while a table without a boolean isDelete leaves it shown.
bool SmallGiftData::IsDelete() {
  TablePtr doc = Table();
  if (!doc) return true;
  auto it = doc->find("isDelete");
  return it != doc->end() && it->is_boolean() && it->get<bool>();
}

int SmallGiftData::GetOpenDay() {
  TablePtr doc = Table();
  return doc ? FieldInt<int>(*doc, "openday").value_or(0) : 0;
}

std::optional<int> SmallGiftData::GetGiftBuyInfo(int type) const {
  auto it = smallGiftData.find(type);
  if (it == smallGiftData.end()) return std::nullopt;
  return it->second;
}

// Before any answer the position counts as 1. In a group of three rows, position 2 gives group[1],
// while position 4 is past the end and gives the last row, except for type 7.
std::vector<SmallGiftEntry> SmallGiftData::GetGiftBuyItem(int type) const {
  const std::vector<std::vector<SmallGiftRow>> groups = GetGroups();
  if (type < 1 || type > static_cast<int>(groups.size())) {
    Log("SmallGiftData: no offer group for gift type ", type);
    return {};
  }
  const std::vector<SmallGiftRow>& group = groups[static_cast<std::size_t>(type - 1)];
  if (group.empty()) return {};
  const int index = GetGiftBuyInfo(type).value_or(1);
  const SmallGiftRow* row = nullptr;
  if (index >= 1 && index <= static_cast<int>(group.size())) {
    row = &group[static_cast<std::size_t>(index - 1)];
  } else if (type == SmallGiftType::Type_7) {
    const std::int64_t circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
    if (circle == ZhuanshengData::GetRoleMaxZhuanshengLv()) {
      row = &group.back();
    } else {
      // The last row whose range holds the circle.
      for (const SmallGiftRow& r : group)
        if (r.cond && r.cond->first <= circle && circle <= r.cond->second) row = &r;
    }
    if (!row) return {};
  } else {
    row = &group.back();
  }
  return {SmallGiftEntry{*row, index, type}};
}
