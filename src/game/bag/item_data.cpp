/*
 * Holds the bag as shared immutable records and answers item config, type and count lookups over
 * them. Feed handlers turn a server record into an ItemPtr, put it in the grid, and keep the
 * serial index, the side lists and the unit counters in step with it. Each change is then raised
 * as a notice, which is held back until a different one comes or a 0-second timer fires. Configs
 * are parsed on first request and cached by id. Handlers finish their changes to the grid and
 * counters before raising, because raising can run listeners at once.
 */
#include "game/bag/item_data.h"

#include <algorithm>
#include <limits>
#include <cstdio>
#include <string>
#include <utility>

#include "config/config_manager.h"
#include "game/bag/equip_types.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/bag/decompose/decompose_ctrl.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/compose/compose_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "runtime/safe_sort.h"
#include "runtime/saturating.h"

namespace {

// Ids from here up are tried as virtual items first; lower ids go straight to the server item
// table.
constexpr int kFirstVirtualId = 10000;

// Only the first text under a key is logged. Callers therefore put the item id in the key when
// every item deserves its own line, and share one key, as "no serial" does, when one line is
// enough.
void LogOnce(const std::string& key, const std::string& text) {
  if (engine::logging::FirstTime("ItemData " + key)) Log("[ItemData] ", text);
}

// A count below 0 from the server is refused where the bag stores it, so no view sees one.
bool NegativeCount(const char* where, int item_id, std::int64_t num) {
  if (num >= 0) return false;
  Log("[ItemData] ", where, ": item ", item_id, " with count ", num, " refused");
  return true;
}

// Reads an int field into `out`; false when present with another type.
template <class T>
bool ReadInt(const nlohmann::json& row, std::string_view name, T& out) {
  // An absent or null field counts as success and leaves `out` at its default, so a config row may
  // omit what it does not need.
  auto it = row.find(name);
  if (it == row.end() || it->is_null()) return true;
  if (!it->is_number_integer() && !it->is_number_unsigned()) return false;
  // A number that NumberAs cannot give as T fails the read as well, rather than being stored cut
  // short.
  std::optional<T> v = NumberAs<T>(*it, name);
  if (!v) return false;
  out = *v;
  return true;
}

// Follows the same contract as ReadInt: absent or null keeps the default, another type is a
// failure.
bool ReadText(const nlohmann::json& row, std::string_view name, std::string& out) {
  auto it = row.find(name);
  if (it == row.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// The config of an item row; nothing for a row that is not a config.
std::optional<ItemConfig> ParseItemConfig(const nlohmann::json& row, int id) {
  if (!row.is_object()) return std::nullopt;
  ItemConfig c;
  // Preset so that a row without an "id" field passes the comparison below, while a row that names
  // a different id is refused there.
  c.id = id;
  bool ok = ReadInt(row, "id", c.id) && ReadText(row, "name", c.name) && ReadText(row, "desc", c.desc);
  for (auto [name, field] : {std::pair{"type", &c.type},
                             {"icon", &c.icon},
                             {"bgquality", &c.bgquality},
                             {"iconeffect", &c.iconeffect},
                             {"tier", &c.tier},
                             {"suitLevel", &c.suitLevel},
                             {"suitId", &c.suitId},
                             {"equipsuitType", &c.equipsuitType},
                             {"strongLimit", &c.strongLimit},
                             {"choose_use", &c.choose_use},
                             {"cdTime", &c.cdTime},
                             {"colGroup", &c.colGroup},
                             {"sellprice", &c.sellprice},
                             {"recyclget", &c.recyclget},
                             {"useType", &c.useType},
                             {"need_gold", &c.need_gold},
                             {"contri", &c.contri},
                             {"consignType", &c.consignType},
                             {"sellBuyType", &c.sellBuyType},
                             {"skillID", &c.skillID},
                             {"skillLevel", &c.skillLevel},
                             {"dup", &c.dup},
                             {"dura", &c.dura},
                             {"shape", &c.shape},
                             {"dealPrice", &c.dealPrice},
                             {"dealType", &c.dealType},
                             {"useDurDrop", &c.useDurDrop},
                             {"batchStatus", &c.batchStatus}})
    ok = ok && ReadInt(row, name, *field);
  ok = ok && ReadInt(row, "color", c.color) && ReadInt(row, "time", c.time);
  if (!ok || c.id != id) return std::nullopt;
  c.item_id = c.id;
  // A missing or non-array list just leaves the config without static lines, but one entry that is
  // not an object rejects the whole config. Inside an entry a missing type becomes 0 and a value
  // that is not a number keeps the record's default.
  if (auto it = row.find("staitcAttrs"); it != row.end() && it->is_array()) {
    for (const auto& a : *it) {
      if (!a.is_object()) return std::nullopt;
      AttrRecord r;
      r.type = FieldInt<int>(a, "type").value_or(0);
      if (auto v = a.find("value"); v != a.end() && v->is_number()) r.value = v->get<double>();
      c.staitcAttrs.push_back(r);
    }
  }
  // Treated like the static lines: an entry that is not an object rejects the config, and a
  // missing number in an entry becomes 0.
  if (auto it = row.find("conds"); it != row.end() && it->is_array()) {
    for (const auto& a : *it) {
      if (!a.is_object()) return std::nullopt;
      c.conds.push_back({FieldInt<int>(a, "cond").value_or(0), FieldInt<int>(a, "value").value_or(0)});
    }
  }
  // Values that are not booleans are dropped one by one, and HasFlag then reads such a flag as
  // unset.
  if (auto it = row.find("flags"); it != row.end() && it->is_object()) {
    for (const auto& [k, v] : it->items())
      if (v.is_boolean()) c.flags[k] = v.get<bool>();
  }
  return c;
}

// The mask drops everything above the low 24 bits and the padding keeps six digits: 0xff00ff00
// gives "00ff00" and 0xff gives "0000ff". GetItemName depends on the fixed width, as it puts its
// own two alpha digits in front.
std::string Hex6(std::uint32_t colour) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(colour & 0xffffffu));
  return hex;
}

// A capacity outside 0..INT_MAX from the server counts as its nearest end.
int BagCells() {
  // Without a RoleData instance the bag has no cells, so AddOneItem finds no place in the grid.
  const std::int64_t cells = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT) : 0;
  return static_cast<int>(std::clamp<std::int64_t>(cells, 0, std::numeric_limits<int>::max()));
}

// Bag sort: type first (when the first record has one and they differ), then id, count, bind.
bool BagLess(const ItemPtr& a, const ItemPtr& b) {
  if (a->type != 0 && a->type != b->type) return a->type < b->type;
  if (a->item_id != b->item_id) return a->item_id < b->item_id;
  // Of two stacks of the same item the smaller comes first; equal stacks are ordered by bind
  // state, the lower value first.
  if (a->num != b->num) return a->num < b->num;
  return a->is_bind < b->is_bind;
}

}  // namespace

ItemData::ItemData() : group_num(GetGroupNum()) { InitItemConfig(); }

ItemData::~ItemData() {
  // The timer's lambda captures `this`, so an armed delivery must not outlive the model.
  if (item_data_query_timer) GlobalTimerQuest::CancelQuest(item_data_query_timer);
}

ItemSeries ItemData::SeriesFromWire(const ItemSerial& s) { return ItemSeries(s.date(), s.code()); }

ItemDataWrapper ItemData::FromRecord(const ItemRecord& r) {
  ItemDataWrapper w;
  // An absent serial has to stay absent. Protobuf would hand out a default message here, and all
  // records without a serial would then share one key in the serial maps.
  if (r.has_series()) w.series = SeriesFromWire(r.series());
  w.item_id = r.item_id();
  w.num = r.num();
  w.is_bind = r.is_bind();
  w.index = r.index();
  w.type = r.type();
  w.deport_id = r.deport_id();
  w.hand_pos = r.hand_pos();
  w.durability = r.durability();
  w.durability_max = r.durability_max();
  w.strengthen_level = r.strengthen_level();
  w.infuse_level = r.infuse_level();
  w.quench_element_lv = r.quench_element_lv();
  w.compose_level = r.compose_level();
  w.jipin_attribute1 = r.jipin_attribute1();
  w.jipin_attribute2 = r.jipin_attribute2();
  w.jipin_attribute3 = r.jipin_attribute3();
  w.jipin_attribute4 = r.jipin_attribute4();
  w.jipin_attribute5 = r.jipin_attribute5();
  w.element_attribute1 = r.element_attribute1();
  w.element_attribute2 = r.element_attribute2();
  w.element_attribute3 = r.element_attribute3();
  w.element_attribute4 = r.element_attribute4();
  w.element_attribute5 = r.element_attribute5();
  w.rune_attribute1 = r.rune_attribute1();
  w.rune_attribute2 = r.rune_attribute2();
  w.rune_attribute3 = r.rune_attribute3();
  w.rune_attribute4 = r.rune_attribute4();
  w.rune_attribute5 = r.rune_attribute5();
  w.come_from_param1 = r.come_from_param1();
  w.come_from_param2 = r.come_from_param2();
  w.fumo_level = r.fumo_level();
  w.fumo_property = r.fumo_property();
  w.icon = r.icon();
  w.insure_count = r.insure_count();
  w.jipin_level = r.jipin_level();
  w.lucky_value = r.lucky_value();
  w.quality = r.quality();
  w.quench_element_protect_num = r.quench_element_protect_num();
  w.slot_1 = r.slot_1();
  w.slot_2 = r.slot_2();
  w.slot_3 = r.slot_3();
  w.slot_4 = r.slot_4();
  w.slot_5 = r.slot_5();
  w.smith_count = r.smith_count();
  w.strengthen_loss_star_level = r.strengthen_loss_star_level();
  w.use_time = r.use_time();
  return w;
}

// ---- Configs ----

ItemConfigPtr ItemData::GetItemConfig(int id) {
  // Ids of 0 and below never reach the tables and are not logged; an award or slot without an item
  // can be asked for freely.
  if (id <= 0) return nullptr;
  if (auto it = item_config_list.find(id); it != item_config_list.end()) return it->second;
  ConfigManager* cm = ConfigManager::Instance;
  if (!cm) return nullptr;
  const std::string key = std::to_string(id);
  bool virtual_item = id >= kFirstVirtualId;
  std::string path = virtual_item ? "virtualitem/" + key : "item/ItemClass/" + key;
  TablePtr doc = virtual_item ? cm->GetClientConfig(path) : cm->GetServerConfigEx(path);
  if (!doc && virtual_item) {
    // A bag item may carry an id above the virtual ones' start (the horns 26907 and 26908): without
    // a virtual record it is looked up in the item table.
    virtual_item = false;
    // The flag is cleared together with the path because it also decides below how the document is
    // read.
    path = "item/ItemClass/" + key;
    doc = cm->GetServerConfigEx(path);
  }
  if (!doc) {
    // The miss is logged once per id but not cached, so a config that becomes available later is
    // still found.
    LogOnce("miss " + key, "GetItemConfig: no config for item " + key);
    return nullptr;
  }
  // A virtual document is the config row itself, while a server document holds the row as an entry
  // that has to be taken out first.
  const nlohmann::json* row = virtual_item ? doc.get() : At1(*doc, 1);
  std::optional<ItemConfig> cfg = row ? ParseItemConfig(*row, id) : std::nullopt;
  if (!cfg) {
    LogOnce("bad " + key, "GetItemConfig: " + path + " is not an item config, skipped");
    return nullptr;
  }
  // Every record of this id shares the one cached object, which is const for that reason. Holders
  // keep it alive through their own pointer.
  auto ptr = std::make_shared<const ItemConfig>(std::move(*cfg));
  item_config_list.emplace(id, ptr);
  return ptr;
}

// ---- Predicates ----

namespace {
// The answer -1 for a missing config lies below every type the predicates test for, and keeps such
// an item apart from one whose config really has type 0.
int TypeOf(int item_id) {
  ItemConfigPtr cfg = ItemData::Config(item_id);
  return cfg ? cfg->type : -1;
}
}  // namespace

bool ItemData::HasFlag(const ItemConfig& cfg, std::string_view flag) {
  auto it = cfg.flags.find(flag);
  return it != cfg.flags.end() && it->second;
}

bool ItemData::GetIsEquip(int item_id) {
  const int type = TypeOf(item_id);
  // The sign test comes first so that the -1 of a missing config is never offered to EquipData as
  // a type.
  return type >= 0 && EquipData::GetPosByItemType(type) != nullptr;
}

bool ItemData::GetIsWingEquip(int item_id) {
  const int type = TypeOf(item_id);
  // The range test relies on the four codes in item_type.inc being consecutive, with no foreign
  // type between the first and the last.
  return type >= ItemType::itSwingEquip1 && type <= ItemType::itSwingEquip4;
}

bool ItemData::GetIsMaterial(int item_id) { return TypeOf(item_id) == ItemType::itFunctionItem; }

bool ItemData::GetIsExpButtle(int item_id) { return TypeOf(item_id) == ItemType::itHpPot; }

bool ItemData::IsKeyUseItem(int item_id) {
  ItemConfigPtr cfg = Config(item_id);
  return cfg && HasFlag(*cfg, "AutoUse");
}

// A list of what is allowed: a type newly added to item_type.inc is not usable until it gets a
// case here.
bool ItemData::CanUseItemType(int type) {
  switch (type) {
    case ItemType::itFunctionItem:
    case ItemType::itMedicaments:
    case ItemType::itFastMedicaments:
    case ItemType::itItemSkillMiji:
    case ItemType::itHpPot:
    case ItemType::itMap:
    case ItemType::itSelect:
    case ItemType::itSwingEquip1:
    case ItemType::itSwingEquip2:
    case ItemType::itSwingEquip3:
    case ItemType::itSwingEquip4:
    case ItemType::itQuenchElement:
    case ItemType::itResourceCard:
      return true;
    default:
      return false;
  }
}

bool ItemData::GetIsCanRecycle(int item_id) {
  ItemConfigPtr cfg = Config(item_id);
  // Only types strictly between 0 and itEquipMax can be recycled. Past that test, either of the
  // two flags is enough to refuse the item.
  if (!cfg || cfg->type == 0 || cfg->type >= ItemType::itEquipMax) return false;
  return !HasFlag(*cfg, "denyReclaim") && !HasFlag(*cfg, "godEquip");
}

int ItemData::GetItemSellPrice(int item_id) {
  ItemConfigPtr cfg = GetItemConfig(item_id);
  return cfg ? cfg->sellprice : 0;
}

int ItemData::GetItemRecycleGet(int item_id) {
  ItemConfigPtr cfg = GetItemConfig(item_id);
  return cfg ? cfg->recyclget : 0;
}

std::string ItemData::GetItemName(int item_id, bool coloured) {
  ItemConfigPtr cfg = GetItemConfig(item_id);
  if (!cfg) return "error";
  if (!coloured) return cfg->name;
  // The result is markup with an opaque alpha in front of the colour: colour 0xff8800 and name
  // Ring give "{color;ffff8800;Ring}". The raw config colour is used, so unlike GetItemColor it
  // needs no entry in ITEM_COLOR.
  return "{color;ff" + Hex6(cfg->color) + ";" + cfg->name + "}";
}

COLOR3B ItemData::GetItemColor(int item_id) {
  ItemConfigPtr cfg = GetItemConfig(item_id);
  if (!cfg) return COLOR3B::WHITE;
  // A config colour that has no entry in ITEM_COLOR falls back to white.
  return ITEM_COLOR.Find(static_cast<int>(cfg->color)).value_or(COLOR3B::WHITE);
}

std::string ItemData::GetEquipTypeName(int equip_type) {
  // The strings are lookup keys of the EquipTypeName texts, not text to show, so their spelling
  // has to match that table exactly.
  static constexpr std::pair<int, std::string_view> kKeys[] = {
      {GameEnum::EQUIP_TYPE_TOUKUI, "TouKui"},      {GameEnum::EQUIP_TYPE_YIFU, "YiFu"},
      {GameEnum::EQUIP_TYPE_YAODAI, "YaoDai"},      {GameEnum::EQUIP_TYPE_HUTUI, "HuTui"},
      {GameEnum::EQUIP_TYPE_XIEZI, "XieZi"},        {GameEnum::EQUIP_TYPE_HUSHOU, "HuShou"},
      {GameEnum::EQUIP_TYPE_XIANGLIAN, "XianLian"}, {GameEnum::EQUIP_TYPE_WUQI, "WuQi"},
      {GameEnum::EQUIP_TYPE_JIEZHI, "JieZhi"},
  };
  for (const auto& [type, key] : kKeys)
    if (type == equip_type) return Language::Get("EquipTypeName", key).value_or("");
  return {};
}

std::string ItemData::GetItemTypeName(int type) {
  // The text table is asked first, so a type of 100 or more with its own text keeps it and only
  // the others get the common word.
  if (auto text = Language::Get("EquipTypeName", std::to_string(type))) return *text;
  if (type >= 100) return Language::Text("Common", "Stuff");
  return {};
}

std::string ItemData::GetConsignmentTypeName(int type) {
  // Here the limit is tested before the table, the reverse of GetItemTypeName: a type of 100 or
  // more gets the common word even if the table lists it.
  if (type >= 100) return Language::Text("Common", "Stuff");
  TablePtr doc = NamedTables::Get("ConsignmentType");
  if (!doc || !doc->is_object()) return {};
  auto list = doc->find("typeList");
  if (list == doc->end() || !list->is_array()) return {};
  // The first entry whose `types` holds the code decides the name, so the table's order matters
  // when a code appears twice. An entry without a name gives an empty string.
  for (const auto& entry : *list) {
    auto types = entry.is_object() ? entry.find("types") : entry.end();
    // The object test has to stay in front, since `types` is only a placeholder iterator when the
    // entry is not an object.
    if (!entry.is_object() || types == entry.end() || !types->is_array()) continue;
    for (const auto& t : *types)
      if (t.is_number_integer() && t.get<std::int64_t>() == type) return FieldText(entry, "name").value_or("");
  }
  return {};
}

std::optional<ItemDataWrapper> ItemData::CreateItemBaseVo(const ItemConfig* cfg) {
  if (!cfg) return std::nullopt;
  ItemDataWrapper w;
  w.item_id = cfg->id;
  // The record gets its own copy of the config, so it does not depend on how long the caller's
  // pointer lives. Serial and count keep their defaults; this is a record for display, not one of
  // the bag.
  w.stdItem = std::make_shared<const ItemConfig>(*cfg);
  return w;
}

bool ItemData::GetBoolShowFlag(int item_id) const {
  TablePtr doc = NamedTables::Get("ItemShowFilter");
  if (!doc || !doc->is_object()) return false;
  // The table is keyed by the id written as decimal text. An absent entry, or one that is not a
  // boolean, reads as false.
  auto it = doc->find(std::to_string(item_id));
  return it != doc->end() && it->is_boolean() && it->get<bool>();
}

// The returned view points at a string literal made by the macro table, so it may be kept for the
// whole run. If two names shared a code, the first in item_type.inc would be returned.
std::string_view ItemData::ItemTypeNameOf(int code) {
  for (const ItemTypeName& t : kItemTypeNames)
    if (t.code == code) return t.name;
  return {};
}

// ---- Feed ----

ItemPtr ItemData::Attach(ItemDataWrapper item) {
  // A config the caller already set is kept. The lookup may find nothing, so the rest of the model
  // tests stdItem before reading it.
  if (!item.stdItem) item.stdItem = GetItemConfig(item.item_id);
  return std::make_shared<const ItemDataWrapper>(std::move(item));
}

// Adds a record to the side lists its config type calls for. It takes nothing out, so a full
// reload clears the lists first.
void ItemData::FileSideLists(const ItemPtr& item) {
  if (!item->series || !item->stdItem) return;
  const ItemSeries& s = *item->series;
  const int type = item->stdItem->type;
  const std::optional<int> family = EquipData::GetSuitFamilyByItemType(type);
  // Family 10 is admitted for item 2561 alone: item 2560 of that family would not be listed. A
  // type without a family matches none of these tests.
  if (family == 1 || family == 9 || (family == 10 && item->item_id == 2561)) equip_data_list[s] = item;
  else if (family == 4) sixiang_data_list[s] = item;
  // Tested apart from the family chain, so being a gemstone does not depend on having a suit
  // family.
  if (type == ItemType::itItemDiamond) gemstone_list[s] = item;
}

// Also clears the serial index, but leaves the grid and cell_by_series_ alone; DeleteOneItem
// removes the record from those itself.
void ItemData::DropSideLists(const ItemSeries& series) {
  equip_data_list.erase(series);
  sixiang_data_list.erase(series);
  gemstone_list.erase(series);
  grid_data_list_byseries.erase(series);
}

void ItemData::Replace(const ItemPtr& now) {
  if (!now->series) return;
  // Overwrites only where the serial is already present and never inserts, so membership stays as
  // FileSideLists decided it.
  for (auto* list : {&grid_data_list_byseries, &equip_data_list, &sixiang_data_list, &gemstone_list}) {
    auto it = list->find(*now->series);
    if (it != list->end()) it->second = now;
  }
}

// An answer promises that the grid has a record in that cell. Callers index grid_data_list with it
// directly, and operator[] would insert a null record if the two maps drifted apart, so they must
// be changed together.
std::optional<int> ItemData::CellOf(const ItemSeries& series) const {
  auto it = cell_by_series_.find(series);
  if (it == cell_by_series_.end()) return std::nullopt;
  return it->second;
}

void ItemData::Count(int item_id, int is_bind, std::int64_t delta) {
  auto& slots = item_num_recorder_t[item_id];
  // Any positive bind value goes to the bound bucket, anything else to the unbound one.
  std::int64_t& slot = slots[is_bind > 0 ? 1 : 0];
  slot = SaturatingAdd(slot, delta);
  // Keeps the rule that an id without units has no entry: [3, 0] with a delta of -3 is erased.
  // `slot` and `slots` are dangling after this line.
  if (slots[0] == 0 && slots[1] == 0) item_num_recorder_t.erase(item_id);
}

void ItemData::SetDataList(std::vector<ItemDataWrapper> list) {
  grid_data_list.clear();
  int cell = 0;
  // The cell number advances only for accepted records, so a refused one leaves no gap. The count
  // is checked before the record is moved from.
  for (ItemDataWrapper& item : list)
    if (!NegativeCount("SetDataList", item.item_id, item.num)) grid_data_list.emplace(cell++, Attach(std::move(item)));
  grid_data_count = static_cast<int>(grid_data_list.size());
  // A quick reconnect sends the whole bag again within one life of the model.
  item_num_recorder_t.clear();
  // Makes the sort below count all units afresh; without it the counters just cleared would stay
  // empty.
  not_init_calcu = false;
  SortBagList();
  grid_data_list_byseries.clear();
  equip_data_list.clear();
  sixiang_data_list.clear();
  gemstone_list.clear();
  // Runs after the sort but does not depend on its order; it only needs the grid to hold the new
  // records and the serial maps to be empty.
  for (const auto& [at, item] : grid_data_list) {
    if (item->series) {
      grid_data_list_byseries[*item->series] = item;
      FileSideLists(item);
    } else {
      LogOnce("no serial", "SetDataList: item " + std::to_string(item->item_id) + " comes without a serial");
    }
    if (DecomposeCtrl::Instance && item->stdItem) DecomposeCtrl::Instance->CheackTips(item->stdItem->id, true);
  }
  if (ComposeItemCtrl::Instance) ComposeItemCtrl::Instance->CheackAllTips();
  Reminders();
}

void ItemData::SortBagList() {
  std::vector<ItemPtr> items;
  items.reserve(grid_data_list.size());
  for (const auto& [cell, item] : grid_data_list) items.push_back(item);
  // Units are counted on the first sort after a full list only. Later sorts move records without
  // changing any count, and counting again would double the totals.
  if (!not_init_calcu) {
    for (const ItemPtr& item : items) Count(item->item_id, item->is_bind, item->num);
    not_init_calcu = true;
  }
  SafeSort(items, BagLess);
  grid_data_list.clear();
  cell_by_series_.clear();
  // Cells are handed out anew from 0, which closes gaps: records in cells 0, 2 and 5 end up in 0,
  // 1 and 2. The serial-to-cell map is rebuilt in the same pass so that CellOf stays right.
  for (std::size_t i = 0; i < items.size(); ++i) {
    grid_data_list.emplace(static_cast<int>(i), items[i]);
    if (items[i]->series) cell_by_series_[*items[i]->series] = static_cast<int>(i);
  }
  Raise({ITEM_CHANGE_TYPE::LIST, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
}

void ItemData::AddOneItem(ItemDataWrapper record, int reason) {
  if (NegativeCount("AddOneItem", record.item_id, record.num)) return;
  ItemPtr item = Attach(std::move(record));
  if (item->series) {
    grid_data_list_byseries[*item->series] = item;
    FileSideLists(item);
  } else {
    LogOnce("no serial", "AddOneItem: item " + std::to_string(item->item_id) + " comes without a serial");
  }
  const int cells = BagCells();
  // Takes the lowest free cell, so holes left by deletions fill first: with 0, 1 and 3 occupied
  // the record goes to cell 2.
  for (int cell = 0; cell < cells; ++cell) {
    if (grid_data_list.count(cell)) continue;
    grid_data_list.emplace(cell, item);
    if (item->series) cell_by_series_[*item->series] = cell;
    ++grid_data_count;
    Count(item->item_id, item->is_bind, item->num);
    // Comes after the grid, the cell map and the counters are updated, because Raise may deliver
    // an earlier notice on the spot and its listeners read the model.
    Raise({ITEM_CHANGE_TYPE::ADD, item->item_id, cell, item->series, reason});
    if (BagCtrl::Instance) BagCtrl::Instance->PlayAnimationOnGetItem(item->item_id);
    break;
  }
  if (DecomposeCtrl::Instance) DecomposeCtrl::Instance->CheackTips(item->item_id, true);
  if (ComposeItemCtrl::Instance) ComposeItemCtrl::Instance->CheackTips(item->item_id, true);
  Reminders();
}

void ItemData::DeleteOneItem(const ItemSeries& series) {
  DropSideLists(series);
  if (std::optional<int> cell = CellOf(series)) {
    // This copy of the pointer keeps the record alive after the grid lets go of it; the counters,
    // the tips and the notice below still read it.
    ItemPtr item = grid_data_list[*cell];
    grid_data_list.erase(*cell);
    cell_by_series_.erase(series);
    --grid_data_count;
    Count(item->item_id, item->is_bind, -static_cast<std::int64_t>(item->num));
    if (DecomposeCtrl::Instance) DecomposeCtrl::Instance->CheackTips(item->item_id, false);
    if (ComposeItemCtrl::Instance && item->stdItem) ComposeItemCtrl::Instance->CheackTips(item->stdItem->id, true);
    // The notice names the cell the record has just left, which is empty by now, so a listener
    // cannot fetch the removed record through it.
    Raise({ITEM_CHANGE_TYPE::DEL, item->item_id, *cell, item->series, std::nullopt});
  }
  Reminders();
}

// Applies a new absolute count, not a difference. A count of 0 keeps the record in its cell; only
// DeleteOneItem takes it out. An unknown serial changes nothing, yet the reminders still run.
void ItemData::BagItemNumChange(const ItemSeries& series, int num) {
  std::optional<int> cell = CellOf(series);
  if (cell && NegativeCount("BagItemNumChange", grid_data_list[*cell]->item_id, num)) return;
  if (cell) {
    const ItemPtr& old = grid_data_list[*cell];
    // Must be copied here: `old` refers to the grid slot itself, which holds the new record after
    // the store below. Reading old->num afterwards would make every delta 0 and the animation
    // would never play.
    const int old_num = old->num;
    // Shared records are never edited, so the change is made on a copy; holders of the earlier
    // pointer still see the earlier count.
    auto now = std::make_shared<ItemDataWrapper>(*old);
    now->num = num;
    ItemPtr item = std::move(now);
    grid_data_list[*cell] = item;
    Replace(item);
    // The counter takes the difference: going from 5 to 8 adds 3, going from 8 to 5 takes 3 away.
    Count(item->item_id, item->is_bind, static_cast<std::int64_t>(num) - old_num);
    Raise({ITEM_CHANGE_TYPE::CHANGE, item->item_id, *cell, item->series, std::nullopt});
    if (num > old_num && BagCtrl::Instance) BagCtrl::Instance->PlayAnimationOnGetItem(item->item_id);
    if (ComposeItemCtrl::Instance && item->stdItem) ComposeItemCtrl::Instance->CheackTips(item->stdItem->id, true);
  }
  Reminders();
}

void ItemData::BagItemInfoChange(ItemDataWrapper record) {
  if (!record.series) {
    LogOnce("info no serial", "BagItemInfoChange: a record without a serial changes nothing");
    return;
  }
  if (NegativeCount("BagItemInfoChange", record.item_id, record.num)) return;
  // Copied before the record is moved into Attach, since the serial is needed after that.
  const ItemSeries series = *record.series;
  std::optional<int> cell = CellOf(series);
  // The stored index wins over the one in the incoming record. GetItemIndex and
  // GetStorgeItemDataList use it to tell bag from storage, so an attribute update must not move
  // the item between them.
  if (cell) record.index = grid_data_list[*cell]->index;
  ItemPtr item = Attach(std::move(record));
  grid_data_list_byseries[series] = item;
  if (cell) {
    // A copy of the pointer, not a reference as in BagItemNumChange, so it still means the former
    // record once the slot is overwritten and the notice can be built from it.
    const ItemPtr old = grid_data_list[*cell];
    grid_data_list[*cell] = item;
    // The side lists take the new record too, so they show its attributes and forge levels.
    Replace(item);
    Raise({ITEM_CHANGE_TYPE::CHANGE, old->item_id, *cell, old->series, std::nullopt});
  }
  Reminders();
}

// Swaps in an updated record like the other handlers but raises no notice and runs no reminders. A
// serial without a cell is ignored.
void ItemData::SetProgData(const ItemSeries& series, int durability, int durability_max) {
  std::optional<int> cell = CellOf(series);
  if (!cell) return;
  auto now = std::make_shared<ItemDataWrapper>(*grid_data_list[*cell]);
  now->durability = durability;
  // The maximum is taken over only when the config is known and the item is not a resource card;
  // otherwise the stored maximum stays.
  if (now->stdItem && now->stdItem->type != ItemType::itResourceCard) now->durability_max = durability_max;
  ItemPtr item = std::move(now);
  grid_data_list[*cell] = item;
  Replace(item);
}

void ItemData::Reminders() {
  if (RemindManager::Instance) {
    RemindManager::Instance->DoRemind(RemindName::RoleLvUp);
    RemindManager::Instance->DoRemind(RemindName::RoleZSUp);
  }
  ComposeCtrl::CheckEqByItem();
}

// ---- Notices ----

void ItemData::Raise(BagItemChange notice) {
  // Repeats of the pending notice collapse into one: two count changes in the same cell before
  // delivery reach listeners once. A notice carries no count, so they must read the current value
  // from the model.
  if (item_data_query_t && *item_data_query_t == notice) return;
  if (item_data_query_t) Deliver();
  item_data_query_t = std::move(notice);
  // One armed timer serves whichever notice is pending when it fires, so replacing the notice
  // needs no new timer.
  if (!item_data_query_timer) {
    item_data_query_timer = GlobalTimerQuest::AddDelayTimer(
        [this] {
          // Cleared before delivering, so that a listener which raises a new change can arm the
          // next timer.
          item_data_query_timer = 0;
          if (item_data_query_t) Deliver();
        },
        0);
  }
}

// Requires a pending notice, which both callers check. The model's own listeners hear it before
// the global event is fired.
void ItemData::Deliver() {
  BagItemChange notice = std::move(*item_data_query_t);
  // Moving from an optional leaves it engaged, so it is emptied explicitly, and before any
  // listener runs: one that calls Raise then finds no pending notice to compare with or deliver
  // again.
  item_data_query_t.reset();
  listeners_.Notify(notice);
  GlobalEventSystem::Fire(BagItemEventType::DATA_CHANGE, notice);
}

// ---- Getters ----

ItemPtr ItemData::GetGridData(int grid_index) const {
  auto it = grid_data_list.find(grid_index);
  return it == grid_data_list.end() ? nullptr : it->second;
}

// Refreshes item_count from the grid; GetItemTotalNum reads the separately kept grid_data_count
// instead.
int ItemData::CheckTotalNum() {
  item_count = static_cast<int>(grid_data_list.size());
  return item_count;
}

// Counts records and not units: a stack of 99 takes up one cell.
int ItemData::GetEmptyNum() const { return BagCells() - grid_data_count; }

std::int64_t BindCount(const BindCounter& counter, int item_id, std::optional<int> bind) {
  auto it = counter.find(item_id);
  if (it == counter.end()) return 0;
  if (!bind) return it->second[0] + it->second[1];
  // With units [3, 5], no bind gives 8, bind 1 gives 5, and a bind other than 0 or 1 gives 0
  // rather than indexing past the pair.
  return (*bind == 0 || *bind == 1) ? it->second[static_cast<std::size_t>(*bind)] : 0;
}

std::int64_t ItemData::GetItemNumInBagById(int item_id, std::optional<int> bind) const {
  return BindCount(item_num_recorder_t, item_id, bind);
}

std::int64_t ItemData::GetItemNumInBagAndRoleEqById(int item_id, std::optional<int> bind) const {
  const std::int64_t worn = EquipData::Instance ? EquipData::Instance->GetItemNumInRoleEqById(item_id, bind) : 0;
  return worn + GetItemNumInBagById(item_id, bind);
}

std::int64_t ItemData::GetItemNumInBagAndRoleEqOneById(int item_id, std::optional<int> bind) const {
  const std::int64_t worn = EquipData::Instance ? EquipData::Instance->GetItemNumInRoleEqByIdOnOne(item_id, bind) : 0;
  return worn + GetItemNumInBagById(item_id, bind);
}

// Adds up the durability of each matching record without multiplying by its count. The bind value
// is compared exactly here, whereas the unit counters treat every positive value as bound.
std::int64_t ItemData::GetItemDurabilityInBagById(int item_id, std::optional<int> bind) const {
  std::int64_t sum = 0;
  for (const auto& [cell, item] : grid_data_list)
    if (item->item_id == item_id && (!bind || item->is_bind == *bind)) sum += item->durability;
  return sum;
}

// The argument is a grid cell, not the record's `index` field. An empty cell, or one holding
// another id than the one asked for, gives 0.
int ItemData::GetItemNumInBagByIndex(int grid_index, std::optional<int> item_id) const {
  ItemPtr item = GetGridData(grid_index);
  if (!item || (item_id && item->item_id != *item_id)) return 0;
  return item->num;
}

int ItemData::GetItemNumInBagBySeries(const ItemSeries& series) const {
  ItemPtr item = GetItemInBagBySeries(series);
  return item ? item->num : 0;
}

ItemPtr ItemData::GetItemInBagBySeries(const ItemSeries& series) const {
  auto it = grid_data_list_byseries.find(series);
  return it == grid_data_list_byseries.end() ? nullptr : it->second;
}

// Returns the record's `index` field, not its cell, and passes over records at MAX_BAG_COUNT or
// above. An item held only there gives -1, and so GetHasItemInBag says false, although GetOneItem
// finds it.
int ItemData::GetItemIndex(int item_id) const {
  for (const auto& [cell, item] : grid_data_list)
    if (item->item_id == item_id && item->index < COMMON_CONSTS::MAX_BAG_COUNT) return item->index;
  return -1;
}

ItemPtr ItemData::GetOneItem(int item_id) const {
  // The grid is an ordered map, so the first match is the one in the lowest cell.
  for (const auto& [cell, item] : grid_data_list)
    if (item->item_id == item_id) return item;
  return nullptr;
}

std::vector<ItemPtr> ItemData::GetItemData(int item_id) const {
  std::vector<ItemPtr> out;
  for (const auto& [cell, item] : grid_data_list)
    if (item->item_id == item_id) out.push_back(item);
  return out;
}

std::vector<ItemPtr> ItemData::GetItemsByType(int type) const {
  std::vector<ItemPtr> out;
  for (const auto& [cell, item] : grid_data_list)
    if (item->stdItem && item->stdItem->type == type) out.push_back(item);
  return out;
}

ItemPtr ItemData::GetOneEquipDataBySeries(const ItemSeries& series) const {
  auto it = equip_data_list.find(series);
  return it == equip_data_list.end() ? nullptr : it->second;
}

std::vector<ItemPtr> ItemData::GetBagJobEqpData() const {
  std::vector<ItemPtr> out;
  if (!ComposeItemCtrl::Instance || !RoleData::Instance) return out;
  const int prof = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF));
  // Walks an unordered map, so the order of the result is not defined; a caller that shows it has
  // to sort.
  for (const auto& [s, item] : equip_data_list)
    if (ComposeItemCtrl::Instance->GetJobEqpComposeCfgByJobAndNeedId(prof, item->item_id)) out.push_back(item);
  return out;
}

// The counterpart of GetItemIndex: records from MAX_BAG_COUNT up, keyed by their distance from it,
// so MAX_BAG_COUNT + 3 becomes 3. If two share an index, the one in the higher cell is kept.
std::map<int, ItemPtr> ItemData::GetStorgeItemDataList() const {
  std::map<int, ItemPtr> out;
  for (const auto& [cell, item] : grid_data_list)
    if (item->index >= COMMON_CONSTS::MAX_BAG_COUNT) out[item->index - COMMON_CONSTS::MAX_BAG_COUNT] = item;
  return out;
}

std::vector<ItemPtr> ItemData::GetBagEquipList() const {
  std::vector<ItemPtr> out;
  for (const auto& [cell, item] : grid_data_list)
    if (GetIsEquip(item->item_id)) out.push_back(item);
  return out;
}

std::vector<ItemPtr> ItemData::GetBagMaterialList() const {
  std::vector<ItemPtr> out;
  for (const auto& [cell, item] : grid_data_list)
    if (GetIsMaterial(item->item_id)) out.push_back(item);
  return out;
}

// Everything the equipment and material lists leave out. A record whose config is missing lands
// here, because both predicates are false for it.
std::vector<ItemPtr> ItemData::GetBagPropList() const {
  std::vector<ItemPtr> out;
  for (const auto& [cell, item] : grid_data_list)
    if (!GetIsEquip(item->item_id) && !GetIsMaterial(item->item_id)) out.push_back(item);
  return out;
}

bool ItemData::GetIsHasQuickUseItem() const {
  for (const auto& [cell, item] : grid_data_list)
    if (item->stdItem && item->stdItem->choose_use == 1) return true;
  return false;
}
