#pragma once
// Small gifts: per gift type the row of its offer group the role may buy next, as the server
// last said, and the offer to show for a type (rows of the "SmallGift" table).
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "config/server_tables.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

namespace SmallGiftType {
inline constexpr int Type_1 = 1;
inline constexpr int Type_2 = 2;
inline constexpr int Type_3 = 3;
inline constexpr int Type_4 = 4;
inline constexpr int Type_5 = 5;
inline constexpr int Type_6 = 6;
inline constexpr int Type_7 = 7;
}  // namespace SmallGiftType

namespace SmallGiftEvent {
// After every stored answer.
inline constexpr EventId<> SmallGiftDataChange{"SmallGiftDataChange"};
}  // namespace SmallGiftEvent

// One offer row of a group.
struct SmallGiftRow {
  static constexpr int kDefaultOriginal = 1000000;
  static constexpr int kDefaultDiscount = 3;

  std::vector<ServerAward> award;           // the first is the offered item
  std::vector<ServerConsume> consume;       // the first is the price
  int original = kDefaultOriginal;          // the price before the discount
  int discount = kDefaultDiscount;          // the discount image's number
  std::optional<std::pair<int, int>> cond;  // rebirth circles, both included (group 7)
};

struct SmallGiftEntry {
  SmallGiftRow config;
  int index = 0;  // the stored position, even when it names no row
  int type = 0;
};

class SmallGiftData : public Singleton<SmallGiftData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SmallGiftData] Attemp to create a singleton twice !";
  static constexpr std::string_view kTable = "SmallGift";

  // Compose track type -> gift type.
  static constexpr std::pair<int, int> TypeToSmallGiftType[] = {{5, 1}, {6, 2}, {7, 3}, {8, 4}};
  static std::optional<int> GiftTypeOfTrack(int track_type);

  // The groups of the table, one per gift type from 1; malformed rows are left out.
  static std::vector<std::vector<SmallGiftRow>> GetGroups();
  static int GetGroupCount();
  // Whether the host windows hide the gift pane, and the first day the offer is listed.
  static bool IsDelete();
  static int GetOpenDay();

  void SetGiftBuyInfo(int type, int index) { smallGiftData[type] = index; }
  std::optional<int> GetGiftBuyInfo(int type) const;
  // The one offer of the type, or none.
  std::vector<SmallGiftEntry> GetGiftBuyItem(int type) const;

  std::map<int, int> smallGiftData;
};
