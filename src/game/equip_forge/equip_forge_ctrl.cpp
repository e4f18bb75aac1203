/*
 * Links the forge features to the server, the bag and the red dots. Requests go out through the
 * controller's Instance; incoming forge reports are turned into a plain report, stored in the data
 * objects and then announced by events and reminder checks. Bag and role attribute changes trigger
 * the same checks without a server message. The atlas checks also store which entries can rise,
 * and the last two functions read the strengthen levels of a worn set.
 */
#include "game/equip_forge/equip_forge_ctrl.h"

#include <algorithm>
#include <limits>

#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/compose_data.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/equip_forge/equip_forge_view.h"
#include "game/equip_forge/equip_godplate_suit_view.h"
#include "game/events/object_event_type.h"
#include "game/guild/guild_data.h"
#include "game/long_dun/long_dun_data.h"
#include "game/tujian/tujian_view.h"

namespace {

void ToWire(const ItemSeries& s, ItemSerial* out) {
  out->set_date(s.date());
  out->set_code(s.code());
}

bool CanShowAtlas() { return ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::Atlas); }

// The first consume {id, count} of an atlas row's level.
std::optional<ServerConsume> AtlasCost(const nlohmann::json* row, int lv) {
  // Walks from the row to its strong table, the level's entry and that entry's first consume; a
  // gap at any step ends in no cost.
  const nlohmann::json* strong = row && row->is_object() && row->contains("strong") ? &(*row)["strong"] : nullptr;
  const nlohmann::json* level = strong ? TableAt(*strong, lv) : nullptr;
  if (!level || !level->is_object() || !level->contains("consumes")) return std::nullopt;
  const nlohmann::json* first = At1((*level)["consumes"], 1);
  return first ? ReadConsume(*first) : std::nullopt;
}

// Flags the atlas entries of the types that can rise; the first `limit` entries of each.
int AtlasCheck(int first_type, int last_type, std::size_t limit, bool teshu) {
  // Leaving here keeps the flag lists of the last full check untouched.
  if (!CanShowAtlas() || !TuJianData::Instance) return 0;
  TuJianData::RemindFlags flags;
  bool any = false;
  for (int type = first_type; type <= last_type; ++type) {
    TablePtr rows = TuJianData::GetTuJianCfg(type);
    const auto& list = TuJianData::Instance->GetOneTypeData(type);
    for (std::size_t i = 0; i < list.size() && i < limit; ++i) {
      const SlotForgeEntry& e = list[i];
      // An entry at the top level has no next level to pay for.
      if (e.lv >= TuJianData::kTopLevel) continue;
      // Level 0 is looked up as level 1, and the upper bound keeps lv + 1 within the top level.
      const int lv = std::clamp(e.lv, 1, TuJianData::kTopLevel - 1);
      const nlohmann::json* row = rows ? TableAt(*rows, e.idx) : nullptr;
      // The count is taken from the next level and the item id from the present one: at level 3,
      // the amount level 4 asks for is compared with the bag's stock of level 3's item.
      std::optional<ServerConsume> need = AtlasCost(row, lv + 1);
      std::optional<ServerConsume> item = AtlasCost(row, lv);
      // An entry with either cost missing gets no flag rather than counting as free.
      if (!need || !item || !ItemData::Instance) continue;
      if (need->count <= ItemData::Instance->GetItemNumInBagById(item->id)) {
        flags[type][e.idx] = 1;
        any = true;
      }
    }
  }
  // The new flags replace the whole former list, so an entry that can no longer rise loses its
  // mark even when nothing is flagged now.
  if (teshu) TuJianData::Instance->SetTeShuRemindList(std::move(flags));
  else TuJianData::Instance->SetTuJianRemindList(std::move(flags));
  return any ? 1 : 0;
}

}  // namespace

EquipForgeCtrl::EquipForgeCtrl() {
  // Just the object that holds Instance sets up data, views and handlers; another one stays empty,
  // which is why later code tests data_ and tujian_data_ before use.
  if (Instance != this) return;
  data_ = std::make_unique<EquipForgeData>();
  tujian_data_ = std::make_unique<TuJianData>();
  view_ = MakeView<EquipForgeView>();
  tujian_view_ = MakeView<TuJianView>();
  suit_view_ = MakeView<EquipGodplateSuitView>();
  REGISTER_PROTOCOL(SCEqpForgeDataIss, OnEqpForgeDataIss);
  REGISTER_PROTOCOL(SCEquipmentQianghuaTransmitResult, OnEquipmentQianghuaTransmitResult);
  REGISTER_PROTOCOL(SCEquipmentQianghuaResult, OnEquipmentQianghuaResult);
  REGISTER_PROTOCOL(SCZyClearEquipResult, OnZyClearEquipResult);
  REGISTER_PROTOCOL(SCGeneralFunctionLeftTimes, OnSCGeneralFunctionLeftTimes);
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
    // Without atlas entries both checks answer 0 whatever the window may show.
    if (tujian_data_ && tujian_data_->HasAnyData() && CanShowAtlas()) {
      DoRemind(RemindName::AtlasTuJian);
      DoRemind(RemindName::AtlasTeShu);
    }
    // The talent dot depends on the genius points, so other attributes do not trigger its check.
    if (key == OBJ_ATTR::PROP_ACTOR_GENIUS_POINT) DoRemind(RemindName::YuanShenTianFu);
  });
  // ItemData has to exist by now, as the subscription is not tried again here; without it bag
  // changes do not reach OnBagChange. The same holds for RemindManager and the checks below.
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack(
        [this](const BagItemChange& c) { OnBagChange(c.change_type, c.item_id); });
  if (RemindManager::Instance) {
    // Looks up the data object on each call instead of capturing it, so the check answers 0 once
    // that object is gone.
    auto forge_check = [](std::string_view name) {
      return EquipForgeData::Instance ? EquipForgeData::Instance->GetRemindByRemindName(name) : 0;
    };
    for (std::string_view name :
         {RemindName::EqSpriteVein, RemindName::EqStrengthen, RemindName::EqGodPlate, RemindName::YuanShenTianFu})
      RemindManager::Instance->RegisterCheckRemind(forge_check, name);
    // The HUD's forge button sums the dots of the forge window's tabs.
    RemindManager::Instance->SetRemindGroup(RemindGroupName::Forge,
                                            {std::string(RemindName::EqStrengthen), std::string(RemindName::EqGodPlate),
                                             std::string(RemindName::EqBless), std::string(RemindName::EqSpriteVein),
                                             std::string(RemindName::Gemstone), std::string(RemindName::GemstoneUp)});
    // The two atlas dots have their own checks because they scan different types and fill separate
    // flag lists.
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view) { return CheckUpLv(); },
                                                 RemindName::AtlasTuJian);
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view) { return CheckUpLv1(); },
                                                 RemindName::AtlasTeShu);
  }
}

EquipForgeCtrl::~EquipForgeCtrl() = default;

void EquipForgeCtrl::DoRemind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// Like the other senders below, it does nothing while no controller exists. The new levels are not
// assumed here; they arrive later through OnEqpForgeDataIss.
void EquipForgeCtrl::EqpForgeDataReq(int type, int idx) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSEqpForgeDataReq>();
  req.set_type(type);
  req.set_idx(idx);
  Instance->SendProtocol(req);
}

void EquipForgeCtrl::SendEqForgeDataReset(int type, int idx) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSEqForgeDataReset>();
  req.set_type(type);
  req.set_idx(idx);
  Instance->SendProtocol(req);
}

// Sends the item's series as its identity and passes the five locks on as they come, without
// checking them.
void EquipForgeCtrl::EquipmentClear(int type, int isUseGold, const ItemSeries& series, int lock1, int lock2, int lock3,
                                    int lock4, int lock5) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSEquipmentClear>();
  req.set_type(type);
  req.set_isusegold(isUseGold);
  ToWire(series, req.mutable_series());
  req.set_bool_lock_1(lock1);
  req.set_bool_lock_2(lock2);
  req.set_bool_lock_3(lock3);
  req.set_bool_lock_4(lock4);
  req.set_bool_lock_5(lock5);
  Instance->SendProtocol(req);
}

void EquipForgeCtrl::EquipmentQianghua(const ItemSeries& series, int qianghua_type, int bool_use_gold) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSEquipmentQianghua>();
  ToWire(series, req.mutable_series());
  req.set_qianghua_type(qianghua_type);
  req.set_bool_use_gold(bool_use_gold);
  Instance->SendProtocol(req);
}

// The order of the arguments matters: the first series fills the message's source and the second
// its target.
void EquipForgeCtrl::EquipmentQianghuaTransmit(const ItemSeries& source, const ItemSeries& target) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSEquipmentQianghuaTransmit>();
  ToWire(source, req.mutable_series_source());
  ToWire(target, req.mutable_series_target());
  Instance->SendProtocol(req);
}

void EquipForgeCtrl::EquipmentLearEquipZy(const ItemSeries& source, const ItemSeries& target) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSClearEquipZy>();
  ToWire(source, req.mutable_series_source_clear());
  ToWire(target, req.mutable_series_target_clear());
  Instance->SendProtocol(req);
}

// Copies the message into a report that no longer depends on the wire type. With the clamp, a
// level of -2 becomes 0 and one above kMaxLevel becomes kMaxLevel.
void EquipForgeCtrl::OnEqpForgeDataIss(const SCEqpForgeDataIss& msg) {
  SlotForgeReport report{msg.type(), {}};
  report.entries.reserve(static_cast<std::size_t>(msg.data_list_size()));
  // Levels stay within what the tables and the sums can carry; a negative one reads 0.
  for (const ForgeSlotEntry& e : msg.data_list())
    report.entries.push_back({e.key(), e.pos(), e.idx(), std::clamp(e.lv(), 0, kMaxLevel)});
  DispatchSlotForgeReport(report);
}

// Hands the report to the data objects before the matching reminder is checked, since the checks
// read those objects and would otherwise judge the old levels. The forge, atlas and compose data
// receive reports of all types; the other stores get theirs by type.
void EquipForgeCtrl::DispatchSlotForgeReport(const SlotForgeReport& report) {
  const int type = report.type;
  if (data_) data_->UpdateEquipForgeData(report);
  if (tujian_data_) tujian_data_->UpdateTuJianData(report);
  if (type == 27) {
    // Stored before the event, so a listener that reads the data on LongDun_Change finds the new
    // entries.
    if (LongDunData::Instance) LongDunData::Instance->SetLongDunEqData(report.entries);
    Fire(EquipForgeEventType::LongDun_Change);
  } else if (type == EquipForgeData::kYuanShenTianFu) {
    if (data_) data_->SetYuanshenEqData(report.entries);
    Fire(EquipForgeEventType::YuanShen_DataBack);
  }
  // Types 29 to 31 pass the whole report on, not just its entries, so the receiver can tell the
  // three apart.
  if (type >= 29 && type <= 31) {
    if (GuildData::Instance) GuildData::Instance->SetGuildPracticeData(report);
    DoRemind(RemindName::GuildPractice);
  }
  if (ComposeData::Instance) ComposeData::Instance->SetGodPotData(report);
  switch (type) {
    case EquipForgeData::kSpriteVein:
      DoRemind(RemindName::EqSpriteVein);
      break;
    case EquipForgeData::kStrengthen:
      DoRemind(RemindName::EqStrengthen);
      break;
    case EquipForgeData::kGodplate:
      DoRemind(RemindName::EqGodPlate);
      break;
    case EquipForgeData::kYuanShenTianFu:
      DoRemind(RemindName::YuanShenTianFu);
      break;
    default:
      // Either atlas dot may depend on the type, so both are checked for the whole atlas range.
      if (type >= TuJianData::kFirstType && type <= TuJianData::kLastType) {
        DoRemind(RemindName::AtlasTuJian);
        DoRemind(RemindName::AtlasTeShu);
      }
  }
}

void EquipForgeCtrl::OnEquipmentQianghuaTransmitResult(const SCEquipmentQianghuaTransmitResult& msg) {
  Fire(EquipForgeEventType::CuiXingZhuanYi_Change, msg.qianghua_transmit());
}

void EquipForgeCtrl::OnEquipmentQianghuaResult(const SCEquipmentQianghuaResult&) {}

void EquipForgeCtrl::OnZyClearEquipResult(const SCZyClearEquipResult& msg) {
  Fire(EquipForgeEventType::XiLianZhuanYi_Change, msg.zy_clear_result());
}

// The event carries no values; the type and count are stored first so that listeners can read them
// from the data.
void EquipForgeCtrl::OnSCGeneralFunctionLeftTimes(const SCGeneralFunctionLeftTimes& msg) {
  if (data_) data_->UpdateGeneralFunctionLeftTimes(msg.type(), msg.value());
  Fire(EquipForgeEventType::General_Function_LeftTimes_change);
}

void EquipForgeCtrl::OnBagChange(int change_type, std::optional<int> item_id) {
  // A full list names no single item, so the three forge dots are all checked.
  if (change_type == ITEM_CHANGE_TYPE::LIST) {
    DoRemind(RemindName::EqStrengthen);
    DoRemind(RemindName::EqGodPlate);
    DoRemind(RemindName::EqSpriteVein);
    return;
  }
  // A single change without an item id cannot be matched to a dot and is ignored.
  if (!item_id) return;
  const int id = *item_id;
  // From here the first match decides and ends the search, so an item that serves two features
  // refreshes just the one tested earlier.
  if (id == kStrengthenCostItem || id == kStrengthenCostItem2) {
    DoRemind(RemindName::EqStrengthen);
    return;
  }
  if (id == kGodplateCostItem) {
    DoRemind(RemindName::EqGodPlate);
    return;
  }
  const auto& sprite_items = EquipForgeData::SpriteVeinUpStarCostItemId;
  bool sprite = std::find(sprite_items.begin(), sprite_items.end(), id) != sprite_items.end();
  if (!sprite) {
    ItemConfigPtr cfg = ItemData::Config(id);
    // Besides the cost items, the spirits themselves count. The range test relies on the item
    // types from itAnima1 to itAnima12 being consecutive numbers.
    sprite = cfg && cfg->type >= ItemType::itAnima1 && cfg->type <= ItemType::itAnima12;
  }
  if (sprite) {
    DoRemind(RemindName::EqSpriteVein);
    return;
  }
  if (IsAtlasCostItem(id)) {
    DoRemind(RemindName::AtlasTuJian);
    DoRemind(RemindName::AtlasTeShu);
  }
}

// Covers atlas types 4 to 13 with no limit on the entries; the result goes into the ordinary flag
// list.
int EquipForgeCtrl::CheckUpLv() const { return AtlasCheck(4, 13, std::numeric_limits<std::size_t>::max(), false); }

// Covers types 14 and 15, the first 8 entries of each, and fills the special flag list.
int EquipForgeCtrl::CheckUpLv1() const { return AtlasCheck(14, 15, 8, true); }

// The level the whole set has reached, that is its lowest piece: levels 5, 3 and 7 give 3. It is 0
// as soon as a piece is missing or not strengthened.
int EquipForgeCtrl::CuiXingTaoMin(int family) {
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(family);
  if (!slots || slots->empty() || !EquipData::Instance) return 0;
  const auto worn = EquipData::Instance->GetDataList2(*slots);
  if (worn.size() < slots->size()) return 0;
  // Starts at the largest int so that the first piece's level replaces it.
  int low = std::numeric_limits<int>::max();
  for (const auto& [place, item] : worn) {
    if (!item || item->strengthen_level <= 0) return 0;
    low = std::min(low, item->strengthen_level);
  }
  return low;
}

// Tells whether all slots of the family hold a piece of at least level n, and how many do. For
// three slots at levels 6, 5 and 4 with n = 5 the answer is {false, 2}.
std::pair<bool, int> EquipForgeCtrl::CuiXingTao(int family, int n) {
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(family);
  if (!slots || !EquipData::Instance) return {false, 0};
  int count = 0;
  for (const auto& [place, item] : EquipData::Instance->GetDataList2(*slots))
    if (item && item->strengthen_level >= n) ++count;
  return {count >= static_cast<int>(slots->size()), count};
}
