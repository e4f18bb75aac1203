/*
 * Keeps a red-dot count per card id, announces writes through a global event, and resolves jump
 * entries to cards through two config tables. JumpEntryOfRemind turns a red-dot name into an entry
 * number, which GetJumpCard turns into a row index and a card id. Both are static and read none of
 * the stored counts.
 */
#include "game/unlimit_privcard/unlimit_privcard_data.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/remind_name.h"
#include "game/events/welfare_event_type.h"

int UnlimitPrivcardData::GetUnlimitPrivcardRemindById(int card_id) const {
  auto it = card_remind_.find(card_id);
  return it == card_remind_.end() ? 0 : it->second;
}

void UnlimitPrivcardData::SetUnlimitPrivcardRemind(int card_id, int count) {
  card_remind_[card_id] = count;
  // Fired after the write so that a listener reading back sees the new count. The event carries no
  // card id and goes out even when the count is unchanged.
  GlobalEventSystem::Fire(WelfareEventType::UNLIMIT_PRIVCARD_DATA_CHANGE);
}

std::optional<UnlimitPrivcardData::JumpCard> UnlimitPrivcardData::GetJumpCard(int jump_entry) {
  TablePtr jump = NamedTables::Get("ClientJumpUnlimitedPrivcardCfg");
  const nlohmann::json* list = jump && jump->is_object() && jump->contains("JumpList") ? &(*jump)["JumpList"] : nullptr;
  const nlohmann::json* entry = list ? At1(*list, jump_entry) : nullptr;
  std::optional<int> index = entry ? FieldInt<int>(*entry, "jumpPrivcardIndex") : std::nullopt;
  if (!index) {
    Log("[UnlimitPrivcardData] no jump entry ", jump_entry);
    return std::nullopt;
  }
  TablePtr cards = NamedTables::Get("UnlimitedPrivCardConfig");
  const nlohmann::json* rows =
      cards && cards->is_object() && cards->contains("privCardCfg") ? &(*cards)["privCardCfg"] : nullptr;
  // The index from the first table is a position in privCardCfg, not a card id; the id comes from
  // the row found there.
  const nlohmann::json* row = rows ? At1(*rows, *index) : nullptr;
  std::optional<int> card = row ? FieldInt<int>(*row, "cardId") : std::nullopt;
  if (!card) {
    Log("[UnlimitPrivcardData] no privilege card row ", *index);
    return std::nullopt;
  }
  return JumpCard{*index, *card};
}

std::optional<int> UnlimitPrivcardData::JumpEntryOfRemind(std::string_view name) {
  if (name == RemindName::UnlimitPrivcard7) return 7;
  if (name == RemindName::UnlimitPrivcard8) return 8;
  // The one name whose digits differ from its entry: 79 gives 9.
  if (name == RemindName::UnlimitPrivcard79) return 9;
  // The compose tabs' cards: tracks 5-8 jump through entries 3-6.
  if (name == RemindName::UnlimitPrivcard3) return 3;
  if (name == RemindName::UnlimitPrivcard4) return 4;
  if (name == RemindName::UnlimitPrivcard5) return 5;
  if (name == RemindName::UnlimitPrivcard6) return 6;
  return std::nullopt;
}
