#include "game/boss/boss_gift_tip.h"

#include <optional>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"

namespace {
std::optional<double> Threshold() {
  TablePtr t = NamedTables::Get("ClientBossCommon");
  if (t && t->is_object()) {
    if (auto it = t->find("hpDownToCheckPetGift"); it != t->end())
      if (auto v = ReadReal(*it)) return v;
  }
  if (engine::logging::FirstTime("ClientBossCommon.hpDownToCheckPetGift"))
    ErrorLog("[BossGiftTip] ClientBossCommon.hpDownToCheckPetGift is not loaded");
  return std::nullopt;
}
}  // namespace

bool BossGiftTipDrop(std::int64_t prev_hp, std::int64_t new_hp, std::int64_t max_hp) {
  if (max_hp <= 0) return false;
  const std::optional<double> threshold = Threshold();
  if (!threshold) return false;
  // In doubles: the difference of two int64 values may not fit int64. The quotient is rounded
  // once, so a drop of exactly the threshold's share compares equal to it.
  const double drop = static_cast<double>(prev_hp) - static_cast<double>(new_hp);
  return drop / static_cast<double>(max_hp) < *threshold;
}
