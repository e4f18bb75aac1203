#pragma once
// What the tips ask of the bag: the item actions (use, the moves between bag and warehouse) and
// the shortage, special-shortage and magic-cave records the bag data keeps, as the tips show
// them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/common_struct.h"
#include "game/tips/way_row.h"

// A shortage the server reported, with its way rows already filtered for today.
struct ShortageTipData {
  int item_type = 0;  // 0: an item; above 0: the award type of a currency
  int item_id = 0;
  std::int64_t consume_num = 0;
  std::optional<std::int64_t> attr_num;
  std::optional<std::string> func_desc;  // the server's text, replacing the line
  std::vector<WayTipRow> ways;
};

// The special-item table's way entry of a special shortage.
struct SpecialShortageTipData {
  std::string btn_name;
  std::string name;
  std::string desc;
  std::string view;
  std::optional<int> tab;
  std::optional<int> def_index;  // an open-server gift type
};

// An item the server offers for sale, with its price options.
struct MagicCaveTipData {
  struct Option {
    int type = 0;  // award type
    std::int64_t count = 0;
  };
  int item_id = 0;
  int item_count = 0;
  std::vector<Option> consumables_data;
};

struct TipsBagBridge {
  // Through the bag's item-use gate.
  static void UseItem(const ItemDataWrapper& item);
  // Straight to the server, without the gate.
  static void SendUseItem(const ItemSeries& series, int is_hero, int num, int param);
  // To the first warehouse page with a free cell; "不能存入更多物品" when there is none.
  static void PutIntoStorage(const ItemDataWrapper& item);
  // Back to the bag from the record's warehouse page.
  static void TakeOutOfStorage(const ItemDataWrapper& item);

  static std::optional<ShortageTipData> GetShortage();
  static std::optional<SpecialShortageTipData> GetSpecialShortage();
  static std::optional<MagicCaveTipData> GetMagicCave();
  // Sends the held offer back exactly as it came.
  static void BuyMagicCave();

  // The equipment way tip's item and the god-pot tip's record, kept by the bag, which opens the
  // tips by name; and the trial tip's item once the bag opened it.
  static int GetEquipShortageItemId();
  static void OpenEquipShortageWayTip(int item_id);
  static nlohmann::json GetGodPotShortageData();
  static void OpenGodPotWayTip(const nlohmann::json& data);
  static std::optional<int> GetTrialTipItemId();
  // The full experience ball the HUD's tip was raised for, while that tip shows.
  static std::optional<ItemDataWrapper> GetTipExpBall();
};
