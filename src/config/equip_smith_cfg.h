#pragma once
// Rare-attribute re-rolling of equipment: the named tables `EquipNonsuchAttrSmithCfg` and
// `EquipSpecialAttrSmithCfg` of "equip/EquipSmithConfig", one row per band of item tiers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/server_tables.h"

struct EquipTierBand {
  int from = 0;
  int to = 0;
  bool Holds(int tier) const { return from <= tier && tier <= to; }
};

// The library an item rolls from while its re-roll count lies in {from, to}; `to` 999999 is no
// upper bound.
struct EquipSmithLib {
  int smithId = 0;
  int from = 0;
  int to = 0;
};

struct EquipNonsuchAttrSmithRow {
  EquipTierBand equipTier;
  std::vector<ServerConsume> smithConsumes;  // element n: one re-roll with n rare attributes
  ServerConsume smithReplaceConsume;         // money per missing re-roll item
  std::vector<ServerConsume> lockConsumes;   // element k: money with k attributes locked
  std::vector<ServerConsume> punchConsumes;  // element n: money to add the n-th attribute
  ServerConsume fullPunchConsume;            // the item that adds one instead of money
  std::vector<EquipSmithLib> smithLib;
  std::vector<std::vector<ServerConsume>> transConsumes;  // element n: moving n attributes
};

struct EquipSpecialAttrSmithRow {
  EquipTierBand equipTier;
  std::vector<std::string> equipPosAttrText;  // element t: item type t ("" where it has none)
  std::string explainText;
};

// Which library a re-roll uses, and how many re-rolls are left until the next one (nothing:
// the item is at the last library).
struct SmithLibChoice {
  int smithId = 0;
  std::optional<int> rerolls_to_next;
};

struct EquipSmithCfg {
  static constexpr std::string_view kNonsuchName = "EquipNonsuchAttrSmithCfg";
  static constexpr std::string_view kSpecialName = "EquipSpecialAttrSmithCfg";

  std::vector<EquipNonsuchAttrSmithRow> nonsuch;
  std::vector<EquipSpecialAttrSmithRow> special;

  // The first row whose band holds the tier; nothing (one log line) when none does.
  const EquipNonsuchAttrSmithRow* NonsuchRowFor(int tier) const;
  // The library of that row for an item re-rolled `reroll_count` times; nothing (one log line)
  // for a tier in no band or a count outside the row's bands.
  std::optional<SmithLibChoice> SmithLibFor(int tier, int reroll_count) const;

  // Both tables read; a malformed row is skipped with a log line, a missing table reads empty.
  static EquipSmithCfg Read();
  // The same pair of another equipment family (the four-symbol items have their own).
  static EquipSmithCfg Read(std::string_view nonsuch_name, std::string_view special_name);
};

// SmithLibFor over the loaded tables.
std::optional<SmithLibChoice> SmithLibFor(int tier, int reroll_count);
