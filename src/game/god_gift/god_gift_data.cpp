/*
 * Keeps the draws left and the last result as the server sent them, and works out the rest on
 * request from the main role's attributes and two server tables. Missing role data, tables or
 * fields read as 0, an empty list or nothing.
 */
#include "game/god_gift/god_gift_data.h"

#include "config/server_tables.h"
#include "game/common/cached_table.h"
#include "game/common/obj_attr.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/role/role_data.h"
#include "god_gift.pb.h"
#include "runtime/bits.h"

namespace {
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

int IntAt(const nlohmann::json& t, const char* key) {
  auto it = t.find(key);
  return it == t.end() ? 0 : ReadInt(*it).value_or(0);
}
}  // namespace

bool GodGiftData::GetIsHaveGodGiftBuffState(int bit) const {
  return TestBit(RoleAttr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG), bit);
}

bool GodGiftData::GetIsDoubleGodGiftBuffState(int bit) const {
  return TestBit(RoleAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME), bit);
}

bool GodGiftData::IsShowGodGiftIcon() const {
  // With a maximum of 9, eight held buffs still show the icon and the ninth hides it. A missing
  // table gives a maximum of 0, which no count is below, so the icon stays hidden.
  return CountBits(RoleAttr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG), 0, kBuffs - 1) < GetGodGiftConfig().maxBuffNum;
}

void GodGiftData::SetGodGiftRestTime(const SCGodGiftInfoBack& msg) { rest_time_ = msg.rest_time(); }

void GodGiftData::SetGodGiftResult(const SCGodGiftResultBack& msg) { result_id_ = msg.result_id(); }

const GodGiftConfigView& GetGodGiftConfig() {
  return CachedServerTable<GodGiftConfigView>("GodGiftConfig", "GodGift", [](const nlohmann::json& t) {
    GodGiftConfigView v;
    if (!t.is_object()) return v;
    v.maxBuffNum = IntAt(t, "maxBuffNum");
    v.goldNum = IntAt(t, "goldNum");
    // A missing or unreadable list ends up empty, which IsDoubleDay takes as no double day.
    if (auto it = t.find("doubleDay"); it != t.end()) v.doubleDay = ReadIntList(*it).value_or(std::vector<int>{});
    return v;
  });
}

std::optional<std::vector<CfgAttr>> GetGiftAttrsCfg(int buff) {
  // rec is held for the whole function because by_buff and row point into its document.
  TablePtr rec = GetServerRecord(kGiftAttrsTable);
  const nlohmann::json* by_buff = rec ? TableAt(*rec, 1) : nullptr;
  const nlohmann::json* row = by_buff ? TableAt(*by_buff, buff) : nullptr;
  if (!row) return std::nullopt;
  return EquipForgeData::ReadAttrList(*row, "GiftAttrsConfig");
}
