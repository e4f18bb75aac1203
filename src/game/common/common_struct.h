#pragma once
// Records the game server sends (attributes, item parameters, item instances, item configs,
// mails, gem sockets, rune slots, task entries), and CommonStruct, whose makers give each one
// with every field at its default: windows that must show an item before they have one start
// from these. Records are plain values, so every maker call is independent of the others.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/item_series.h"

// A role's fighting stats.
struct FightAttribute {
  int bao_ji = 0;           // critical strike
  int dikang_shanghai = 0;  // damage resistance
  int fang_yu = 0;          // defence
  int fujia_shanghai = 0;   // extra damage
  int gong_ji = 0;          // attack
  int jian_ren = 0;         // toughness
  int max_hp = 0;
  int ming_zhong = 0;  // hit
  int move_speed = 0;
  int shan_bi = 0;  // dodge
};

struct ItemParamData {
  int fuling_level = 0;
  int fumo_id = 0;  // enchantment
  int has_lucky = 0;
  int quality = 0;
  int shen_level = 0;  // god level
  int star_level = 0;
  int strengthen_level = 0;
};

// Attribute record {type, value}: lists of them describe stats. Some tables give fractions.
struct AttrRecord {
  int type = 0;
  double value = 0;
};

// A use condition of an item config: a condition kind (level, minimum rebirth circle, ...).
struct UseCondRecord {
  int cond = 0;
  int value = 0;
};

// Award record: type 0 is a real item of `id`, other types are currencies and points. Fields a
// reward table may leave out are optional.
struct AwardRecord {
  int type = 0;
  std::optional<int> id;
  std::optional<int> count;
  std::optional<int> bind;     // 1 bound, 0 unbound
  std::optional<int> job;      // the profession it is for; 0 or less: any (with a sex)
  std::optional<int> sex;      // -1: either (with a job)
  std::optional<int> quality;  // experience awards: times 1 + quality
  std::optional<int> strong;   // strengthen level of a rewarded item
  std::vector<int> attrSmith;  // a forged attribute, carried along
};

struct ServerAward;
// A server table's award as the client's record, its job and sex limits kept.
AwardRecord ToAward(const ServerAward& a);

struct TaskProgressRecord {
  int target_index = 0;
  int cur_value = 0;
};

// An item configuration row.
struct ItemConfig {
  int id = 0;
  int batchStatus = 0;
  int bgquality = 0;  // quality of the cell background
  int cdTime = 0;     // milliseconds
  int colGroup = 0;   // items of one group share a cool-down
  // Name colour; read as six hex digits, eight when it carries an alpha byte.
  std::uint32_t color = 0;
  int contri = 0;  // guild storage contribution of a gift
  int dealPrice = 0;
  int dealType = 0;
  std::string desc;
  int dropBroadcast = 0;
  int dup = 0;
  int dura = 0;
  int icon = 0;
  int iconeffect = 0;  // effect shown on the icon, 0 for none
  int item_id = 1;     // the default row is item 1, not 0
  std::string name;
  int tier = 0;
  int suitLevel = 0;
  int equipsuitType = 0;
  int strongLimit = 0;  // strengthening cap
  int choose_use = 0;   // 1: offered on the quick-use card
  int sellprice = 0;
  int recyclget = 0;
  int need_gold = 0;
  int consignType = 0;
  int skillID = 0;
  int skillLevel = 0;
  int sellBuyType = 0;  // 0: the market does not take the item
  int shape = 0;
  int suitId = 0;
  std::int64_t time = 0;
  int type = 0;
  int useDurDrop = 0;
  int useType = 0;
  std::vector<AttrRecord> staitcAttrs;  // spelt so in every item config
  std::map<std::string, std::int64_t, std::less<>> seal;
  std::vector<UseCondRecord> conds;
  std::map<std::string, bool, std::less<>> flags;  // e.g. denyGuildDepot
};

// The server's record of one item in a bag, a store or a slot.
struct ItemDataWrapper {
  int come_from_param1 = 0;
  int come_from_param2 = 0;
  int compose_level = 0;  // growth level of worn items with a compose track
  int deport_id = 0;      // slot position of a worn item
  int durability = 0;     // also the fill level of experience balls and resource cards
  int durability_max = 0;
  std::uint32_t element_attribute1 = 0;  // packed attribute words
  std::uint32_t element_attribute2 = 0;
  std::uint32_t element_attribute3 = 0;
  std::uint32_t element_attribute4 = 0;
  std::uint32_t element_attribute5 = 0;
  std::uint32_t rune_attribute1 = 0;
  std::uint32_t rune_attribute2 = 0;
  std::uint32_t rune_attribute3 = 0;
  std::uint32_t rune_attribute4 = 0;
  std::uint32_t rune_attribute5 = 0;
  int fumo_level = 0;
  int fumo_property = 0;
  int hand_pos = 0;  // which of a pair of slots; 0 where there is one
  int icon = 0;
  int index = 0;  // the server's bag position
  int infuse_level = 0;
  int insure_count = 0;
  int is_bind = 0;
  int item_id = 0;
  std::uint32_t jipin_attribute1 = 0;
  std::uint32_t jipin_attribute2 = 0;
  std::uint32_t jipin_attribute3 = 0;
  std::uint32_t jipin_attribute4 = 0;
  std::uint32_t jipin_attribute5 = 0;
  int jipin_level = 0;
  int lucky_value = 0;
  int num = 0;
  int quality = 0;
  int quench_element_lv = 0;
  int quench_element_protect_num = 0;
  // Nothing until the record comes from the server: a blank record holds no serial, so it
  // matches no item, not even one sent with the empty serial.
  std::optional<ItemSeries> series;
  int slot_1 = 0;
  int slot_2 = 0;
  int slot_3 = 0;
  int slot_4 = 0;
  int slot_5 = 0;
  int smith_count = 0;
  int strengthen_level = 0;
  int strengthen_loss_star_level = -1;
  int type = 0;
  int use_time = 0;
  // The item's config row, attached by the bag model; null until then.
  std::shared_ptr<const ItemConfig> stdItem;
  // Compared on every list refill that keeps a row. Each run, from come_from_param1 to
  // quench_element_protect_num and from slot_1 to use_time, holds only 4-byte numbers, so it has
  // no padding and compares as one block.
  friend bool operator==(const ItemDataWrapper& a, const ItemDataWrapper& b) {
    return SameBytes(&a.come_from_param1, &b.come_from_param1, &a.quench_element_protect_num + 1) &&
           SameBytes(&a.slot_1, &b.slot_1, &a.use_time + 1) && a.series == b.series && a.stdItem == b.stdItem;
  }

 private:
  static bool SameBytes(const void* a, const void* b, const void* a_end) {
    const auto n = static_cast<std::size_t>(static_cast<const char*>(a_end) - static_cast<const char*>(a));
    return std::memcmp(a, b, n) == 0;
  }
};

struct MailInfoStruct {
  std::string desc;
  int is_can_get = 0;  // non-zero: a reward to fetch
  std::int64_t mailId = 0;
  std::int64_t sendTime = 0;  // epoch seconds
  std::int64_t senderId = 0;  // 0: a system mail
  int state = 0;
  std::string title;
  std::vector<AwardRecord> awardList;
  std::vector<ItemDataWrapper> itemList;
};

// The gem sockets of one equipment slot.
struct SingleEquipDiaMondData {
  int equipment_slots_pos = 0;
  int slot_1 = 0;
  int slot_2 = 0;
  int slot_3 = 0;
  int slot_4 = 0;
  int slot_5 = 0;
};

// One rune slot.
struct SingleFuWenData {
  int fuwen_data = 0;
  int fuwen_pos = 0;
};

struct UserTaskInfoStruct {
  int day_count = 0;  // finished today
  std::string special_task_title;
  int task_id = 0;
  std::int64_t time_limit = 0;
  std::vector<TaskProgressRecord> progress_list;
};

struct CommonStruct {
  static FightAttribute Attribute() { return {}; }
  static ::ItemParamData ItemParamData() { return {}; }
  static ::ItemDataWrapper ItemDataWrapper() { return {}; }
  static ::ItemConfig ItemConfig() { return {}; }
  static ::MailInfoStruct MailInfoStruct() { return {}; }
  static ::SingleEquipDiaMondData SingleEquipDiaMondData() { return {}; }
  static ::SingleFuWenData SingleFuWenData() { return {}; }
  static ::UserTaskInfoStruct UserTaskInfoStruct() { return {}; }
};
