/*
 * Holds the player's pet, spirit, skin and gift pack state, and turns the pet tables into typed
 * rows. Writers copy a server message into the members; several then fire an event themselves,
 * while the others leave that to the caller. Readers work from the stored bit masks and maps, so
 * they report locked, hidden or zero until the first message has arrived. The table getters read
 * the config again on each call and give an empty result when a table, key or row is missing, so
 * callers have to handle that case.
 */
#include "game/pet/pet_data.h"

#include <set>

#include "config/named_tables.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/other/other_data.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "pet.pb.h"
#include "runtime/status.h"

using json = nlohmann::json;

namespace {

// The result points into the table and is not a copy, so use it at once to read rows and do not
// store it.
const json* Field(const TablePtr& t, std::string_view key) {
  if (!t || !t->is_object()) return nullptr;
  auto it = t->find(key);
  return it == t->end() ? nullptr : &*it;
}

// Gives ReadRows a reader that takes a single json value.
std::optional<ServerConsume> ReadConsumeLoose(const json& v) { return ReadConsume(v); }

// A missing key gives an empty list, which the red-dot checks take as nothing to buy, not as a
// free raise.
std::vector<ServerConsume> Consumes(const json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end()) return {};
  return ReadRows<ServerConsume>(*it, key, ReadConsumeLoose);
}

std::vector<AwardRecord> Awards(const json& row, const char* key, std::string_view what) {
  auto it = row.find(key);
  return it == row.end() ? std::vector<AwardRecord>{} : ReadAwardRecords(*it, what);
}

// A row that is not an object is rejected, but a missing field only becomes 0, so an incomplete
// row still keeps its place in the list.
std::optional<PetTierCfg> ReadTier(const json& v) {
  if (!v.is_object()) return std::nullopt;
  PetTierCfg t;
  t.id = FieldInt<int>(v, "id").value_or(0);
  t.heroId = FieldInt<int>(v, "heroId").value_or(0);
  t.maxValue = FieldInt<int>(v, "maxValue").value_or(0);
  t.consume = Consumes(v, "consume");
  return t;
}

std::optional<PetSkinCfg> ReadSkin(const json& v) {
  if (!v.is_object()) return std::nullopt;
  PetSkinCfg s;
  s.id = FieldInt<int>(v, "id").value_or(0);
  s.name = FieldText(v, "name").value_or("");
  s.openDay = FieldInt<int>(v, "openDay").value_or(0);
  s.lastDay = FieldInt<int>(v, "lastDay").value_or(0);
  s.cost = FieldInt<int>(v, "cost").value_or(0);
  s.extraAward = Awards(v, "extraAward", "NewHeroConfig extraAward");
  s.modelId = FieldInt<int>(v, "modelId").value_or(0);
  return s;
}

std::optional<PetGiftPackCfg> ReadPack(const json& v) {
  if (!v.is_object()) return std::nullopt;
  PetGiftPackCfg p;
  p.group = FieldInt<int>(v, "group").value_or(0);
  p.costType = FieldInt<int>(v, "costType").value_or(0);
  p.costMoney = FieldInt<int>(v, "costMoney").value_or(0);
  p.costDiamond = FieldInt<int>(v, "costDiamond").value_or(0);
  p.awards = Awards(v, "awards", "HeroItemGiftBagConfig awards");
  p.sItemName = FieldText(v, "sItemName").value_or("");
  p.preCondIdx = FieldInt<int>(v, "preCondIdx").value_or(0);
  p.repeatBuy = FieldInt<int>(v, "repeatBuy").value_or(0);
  // A boolean true or a positive number sets the flag. The same key may also hold a list of
  // rewards, which GetPrettyGiftShowCompose reads on its own.
  if (auto it = v.find("showCompose"); it != v.end())
    p.showCompose = (it->is_boolean() && it->get<bool>()) || ReadInt(*it).value_or(0) > 0;
  return p;
}

// These tables are looked up on each use and not cached, so one that is loaded after the model was
// built is still found.
TablePtr HeroConfig() { return NamedTables::Get("NewHeroConfig"); }
TablePtr GiftConfig() { return NamedTables::Get("HeroItemGiftBagConfig"); }
TablePtr CheapGiftConfig() { return NamedTables::Get("ItemGiftBagConfig"); }

std::vector<PetTierCfg> Tiers() {
  const json* list = Field(HeroConfig(), "HeroList");
  if (!list) return {};
  return ReadRows<PetTierCfg>(*list, "NewHeroConfig HeroList", ReadTier);
}

std::vector<PetSkinCfg> Skins(const char* key) {
  const json* list = Field(HeroConfig(), key);
  if (!list) return {};
  return ReadRows<PetSkinCfg>(*list, key, ReadSkin);
}

// Attribute list n of NewHeroAttrsConfig at position k (both from 1).
std::vector<CfgAttr> AttrList(int n, int k) {
  // The local record keeps the table alive while list and row point into it.
  TablePtr record = GetServerRecord("attr/NewHeroAttrsConfig");
  if (!record) return {};
  const json* list = At1(*record, n);
  const json* row = list ? At1(*list, k) : nullptr;
  if (!row) return {};
  return EquipForgeData::ReadAttrList(*row, "NewHeroAttrsConfig");
}

int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
std::int64_t RoleLevel() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0; }

// The range test comes before the shift, because shifting a 64-bit value by a negative count or by
// 64 and more is undefined. A bit outside the mask reads as off.
bool Bit(std::uint64_t mask, int bit) { return bit >= 0 && bit < 64 && ((mask >> bit) & 1U) != 0; }

// The wire carries seconds left; the model keeps the moment on the client clock.
std::vector<PetSpiritSkill> SpiritSkills(const google::protobuf::RepeatedPtrField<PetSpiritAttrRow>& list) {
  std::vector<PetSpiritSkill> out;
  // With 30 seconds left and the clock at 1000, the entry stores 1030. The remaining time can then
  // be worked out at any moment without another message.
  for (const PetSpiritAttrRow& a : list) out.push_back({a.spirit_attr_id(), Status::NowTime + a.seconds_left()});
  return out;
}

}  // namespace

PetData::PetData() {
  if (Instance != this) return;
  // Despite the field's name this is the number of tiers, not a level. It is 0 when the hero table
  // is not loaded yet.
  pet_max_lv_ = GetPetTierCount();
}

// ---- writers ----

void PetData::UpdatePetSpiritData(const SCGetPetSpiritInfo& msg) {
  // This message refreshes the pet, the spirit, the skins and the skills together. It does not
  // carry pet_attr_count, which keeps the value last set by UpdatePetData.
  petData_.pet_level_id = msg.pet_level_id();
  petData_.pet_level = msg.pet_level();
  petData_.pet_state = msg.pet_state();
  petData_.pet_set = msg.pet_set();
  petData_.pet_fashion = msg.pet_fashion();
  petData_.pet_attr = msg.pet_attr();
  petData_.pet_show_level_id = msg.pet_show_level_id();
  spiritData_.spirit_level = msg.spirit_level();
  spiritData_.spirit_attr = msg.spirit_attr();
  spiritData_.spirit_attr_list = SpiritSkills(msg.spirit_attr_list());
  pet_skin_display_id_ = msg.pet_skin_display_id();
  pet_skin_active_flag_ = msg.pet_skin_active_state();
  pet_skin_can_active_flag_ = msg.pet_skin_can_active_state();
  pet_skill_count_ = msg.pet_skill_count();
  // The message brings the complete skill list, so a skill missing from it must disappear here.
  pet_skill_list_.clear();
  for (const PetSkillInfo& s : msg.pet_skill_list()) pet_skill_list_[s.skill_id()] = {s.skill_id(), s.skill_level()};
  // Fired after the last field is stored, so a listener that redraws finds the pet, spirit and
  // skins in step with each other.
  GlobalEventSystem::Fire(PetEventType::PET_SPIRIT_DATA_UPDATE);
}

void PetData::UpdatePetData(const SCGetPetData& msg) {
  // Only the pet's own progress is replaced. The fashion, the skin masks and the spirit keep their
  // values, because this message does not carry them.
  petData_.pet_level_id = msg.pet_level_id();
  petData_.pet_level = msg.pet_level();
  petData_.pet_state = msg.pet_state();
  petData_.pet_attr = msg.pet_attr();
  petData_.pet_show_level_id = msg.pet_show_level_id();
  petData_.pet_attr_count = msg.pet_attr_count();
  GlobalEventSystem::Fire(PetEventType::PET_DATA_UPDATE);
}

void PetData::UpdateSpiritData(const SCGetSpiritData& msg) {
  spiritData_.spirit_level = msg.spirit_level();
  // The timed skill list is replaced as a whole, so a skill the message leaves out is gone for
  // GetSpiritSkillCd as well.
  spiritData_.spirit_attr = msg.spirit_attr();
  spiritData_.spirit_attr_list = SpiritSkills(msg.spirit_attr_list());
  GlobalEventSystem::Fire(PetEventType::SPIRIT_DATA_UPDATE);
}

void PetData::UpdatePetFashionData(const SCGetPetFashionData& msg) {
  petData_.pet_fashion = msg.now_fashion_id();
  pet_skin_display_id_ = msg.pet_skin_display_id();
  pet_skin_active_flag_ = msg.pet_skin_active_state();
  pet_skin_can_active_flag_ = msg.pet_skin_can_active_state();
  // Both events are fired because the fashion id is part of the pet record: listeners of either
  // one get to redraw.
  GlobalEventSystem::Fire(PetEventType::PET_FASHION_UPDATE);
  GlobalEventSystem::Fire(PetEventType::PET_DATA_UPDATE);
}

void PetData::UpdatePetFashionContent(const SCGetPetFashionContent& msg) {
  petData_.pet_set = msg.pet_fashion_content();
  GlobalEventSystem::Fire(PetEventType::PET_DATA_UPDATE);
}

void PetData::SetPetSkinGuoQiTime(const SCPetSkinTimeData& msg) {
  // The list is complete, so skins it leaves out lose their entry. No event is fired here; PetCtrl
  // does that after the call.
  skin_guoqi_time_.clear();
  for (const PetSkinTime& t : msg.pet_skin_time_list()) skin_guoqi_time_[t.skin_id()] = t.days();
}

void PetData::SetPetFenShenSkillState(const SCPetSkillData& msg) {
  const PetSkillInfo& s = msg.pet_skill_info();
  // Adds or overwrites a single skill and leaves the others, unlike the full list in
  // UpdatePetSpiritData.
  pet_skill_list_[s.skill_id()] = {s.skill_id(), s.skill_level()};
  GlobalEventSystem::Fire(PetEventType::PET_DATA_UPDATE);
}

void PetData::SetPetGiftBagData(const SCGetCheapGiftInfo& msg) {
  gift_info_list_.clear();
  for (const PetCheapGiftState& g : msg.gift_info_list()) gift_info_list_[g.idx()] = g.state();
}

void PetData::SetPetGiftBagIssData(const SCGetCheapGiftBuyIss& msg) {
  // Only a pack already known from the full list is updated; an unknown idx adds nothing. The
  // purchase result is stored and the event fired in either case.
  if (auto it = gift_info_list_.find(msg.idx()); it != gift_info_list_.end()) it->second = msg.state();
  buyIss_ = msg.buyiss();
  GlobalEventSystem::Fire(PetEventType::PET_CLOSE_GIFTBAG);
}

void PetData::SetPetPrettyGiftData(const SCPetPrettyGiftInfoIss& msg) {
  // Both maps are rebuilt from scratch, keyed by group and then by index, so packs the server no
  // longer lists vanish and their tabs can close.
  pet_pretty_gift_data_.clear();
  pet_pretty_gift_buy_num_list_.clear();
  for (const PetPrettyGiftState& g : msg.gift_info_list()) pet_pretty_gift_data_[g.group()][g.index()] = g.state();
  for (const PetPrettyGiftBuyNum& g : msg.gift_buy_num_list())
    pet_pretty_gift_buy_num_list_[g.group()][g.index()] = g.buy_num();
}

void PetData::UpdatePetPrettyGiftData(const SCBuyPetPrettyGiftIss& msg) {
  // A group must already be known from the full list. Within it, a new index gets a state, but the
  // purchase count changes only where an entry exists already.
  if (auto g = pet_pretty_gift_data_.find(msg.group()); g != pet_pretty_gift_data_.end())
    g->second[msg.index()] = msg.state();
  if (auto g = pet_pretty_gift_buy_num_list_.find(msg.group()); g != pet_pretty_gift_buy_num_list_.end()) {
    if (auto e = g->second.find(msg.index()); e != g->second.end()) e->second = msg.buy_num();
  }
}

void PetData::SetPetData(const PetRecord& record, bool spirit) {
  petData_ = record;
  // The flag does not change what is stored, only which listeners are told.
  GlobalEventSystem::Fire(spirit ? PetEventType::PET_SPIRIT_DATA_UPDATE : PetEventType::PET_DATA_UPDATE);
}

// ---- readers ----

bool PetData::IsPetLvFull() const {
  // Full means exactly the maxValue of the last tier. Without a tier table the answer is false,
  // which keeps the spirit page locked through its unlock rule.
  const std::vector<PetTierCfg> tiers = Tiers();
  return !tiers.empty() && petData_.pet_level == tiers.back().maxValue;
}

// The cast to 32 bits keeps a negative value from spreading its sign into bits 32 to 63, so those
// bits read as off.
bool PetData::GetPetSkillActiveState(int bit) const { return Bit(static_cast<std::uint32_t>(petData_.pet_attr), bit); }

// Having an entry for skill 16 is enough; its level is not looked at.
bool PetData::GetPetFenShenSkillState() const { return pet_skill_list_.count(16) > 0; }

std::optional<double> PetData::GetSpiritSkillCd() const {
  if (!spiritData_.spirit_attr_list || spiritData_.spirit_attr_list->empty()) return std::nullopt;
  const std::vector<PetSpiritSkill>& list = *spiritData_.spirit_attr_list;
  // The entry with id 1 is preferred wherever it stands; without one, the first entry of the list
  // is used.
  const PetSpiritSkill* pick = &list.front();
  for (const PetSpiritSkill& s : list)
    if (s.spirit_attr_id == 1) {
      pick = &s;
      break;
    }
  // Turns the stored moment back into seconds left. Once the time has passed the result is
  // negative, not nullopt; nullopt means that there is no timed skill at all.
  return pick->guoqi_time - Status::NowTime;
}

bool PetData::GetPetSkinActiveState(int bit) const { return Bit(pet_skin_active_flag_, bit); }
bool PetData::GetPetSkinCanActiveState(int bit) const { return Bit(pet_skin_can_active_flag_, bit); }

int PetData::GetPetPrettyGiftState(int group, int index) const {
  auto g = pet_pretty_gift_data_.find(group);
  // A pack that is not known reads as state 0, which the advert code treats as not bought.
  if (g == pet_pretty_gift_data_.end()) return 0;
  auto e = g->second.find(index);
  return e == g->second.end() ? 0 : e->second;
}

int PetData::GetPetPrettyGiftBuyNum(int group, int index) const {
  auto g = pet_pretty_gift_buy_num_list_.find(group);
  if (g == pet_pretty_gift_buy_num_list_.end()) return 0;
  auto e = g->second.find(index);
  return e == g->second.end() ? 0 : e->second;
}

bool PetData::IsPetPrettyGiftBoughtOne(int group) const {
  auto g = pet_pretty_gift_data_.find(group);
  if (g == pet_pretty_gift_data_.end()) return false;
  // States 1 and 2 both count as bought, whereas NeedRedPointByGroup looks for state 1 alone. A
  // group with states 2 and 2 is therefore bought but has no red dot.
  for (const auto& [index, state] : g->second)
    if (state != 0) return true;
  return false;
}

bool PetData::NeedRedPointByGroup(int group) const {
  auto g = pet_pretty_gift_data_.find(group);
  if (g == pet_pretty_gift_data_.end()) return false;
  for (const auto& [index, state] : g->second)
    if (state == 1) return true;
  return false;
}

// Tab 7 has no gift group of its own, so the tabs after it are one ahead: tab 8 is group 7 and tab
// 10 is group 9. Handle tab 7 before calling this, since it would also give 7.
int PetData::GroupOfTab(int tab) { return tab >= 8 ? tab - 1 : tab; }

bool PetData::GetPetPrettyGiftTabShow(std::optional<int> tab) const {
  if (!tab || *tab < 1 || *tab > 10) return false;
  const int d = OpenDay();
  // This tab depends on the skin masks and not on gift packs: from the given open day on, it shows
  // while at least one of skins 1 to 3 is not active.
  if (*tab == 7) {
    if (d < 99999) return false;
    for (int bit = 0; bit < 3; ++bit)
      if (!GetPetSkinActiveState(bit)) return true;
    return false;
  }
  const int g = GroupOfTab(*tab);
  auto it = pet_pretty_gift_data_.find(g);
  // Until the server has sent the group there is nothing to show.
  if (it == pet_pretty_gift_data_.end()) return false;
  constexpr std::pair<int, std::string_view> kOpenDays[] = {
      {7, "longzhuashouopenday"}, {8, "lieyanchongfengopenday"}, {9, "shouhujinengopenday"}};
  // Groups 7, 8 and 9 wait for a server day of their own: with the key at 6, day 5 hides the tab
  // and day 6 lets it through. A missing key counts as 0 and holds nothing back.
  for (const auto& [group, key] : kOpenDays)
    if (g == group && d < GiftConfigInt(key).value_or(0)) return false;
  // The tab stays while any pack is in a state other than 2; a group whose packs are all at 2, or
  // which has none, is hidden.
  for (const auto& [index, state] : it->second)
    if (state != 2) return true;
  return false;
}

bool PetData::IsPetPrettyGiftIconShow() const {
  // The icon needs only one visible tab, so it goes away by itself once the last tab is finished.
  for (int tab = 1; tab <= 10; ++tab)
    if (GetPetPrettyGiftTabShow(tab)) return true;
  return false;
}

int PetData::GetPetPrettyGiftRemind(std::string_view name) const {
  constexpr std::string_view kPrefix = "PetGift";
  if (name.substr(0, kPrefix.size()) != kPrefix) return 0;
  // The number after the prefix is the group: "PetGift3" asks about group 3. A suffix that is not
  // a number, or is outside 1 to 9, gives no dot.
  const std::optional<std::int64_t> group = IntKey(name.substr(kPrefix.size()));
  if (!group || *group < 1 || *group > 9) return 0;
  return NeedRedPointByGroup(static_cast<int>(*group)) ? 1 : 0;
}

bool PetData::IsShowPetZuLinIcon() const {
  const std::optional<int> back = HeroConfigInt("fationGiveBackDay");
  const std::optional<int> open = HeroConfigInt("fationOpen");
  // Both config values are required. The day limit is exclusive and the level limit inclusive:
  // with limits 8 and 50, day 7 at level 50 shows the icon and day 8 does not.
  return back && open && OpenDay() < *back && RoleLevel() >= *open;
}

const std::map<std::string, int, std::less<>>& PetData::PrettyGiftGroup() {
  // "Gift7" is left out because tab 7 has no group, so the later names shift by one just as in
  // GroupOfTab. Keep the two in step when tabs change.
  static const std::map<std::string, int, std::less<>> kGroups = {{"Gift1", 1}, {"Gift2", 2}, {"Gift3", 3},
                                                                  {"Gift4", 4}, {"Gift5", 5}, {"Gift6", 6},
                                                                  {"Gift8", 7}, {"Gift9", 8}, {"Gift10", 9}};
  return kGroups;
}

// ---- table getters ----

std::optional<int> PetData::HeroConfigInt(std::string_view key) {
  const json* v = Field(HeroConfig(), key);
  return v ? ReadInt(*v) : std::nullopt;
}

std::optional<int> PetData::GiftConfigInt(std::string_view key) {
  const json* v = Field(GiftConfig(), key);
  return v ? ReadInt(*v) : std::nullopt;
}

// Tiers count from 1, so a tier past the end of the table, as CheckUpLv may ask for, gives
// nullopt.
std::optional<PetTierCfg> PetData::GetPetCfg(int tier) {
  const json* list = Field(HeroConfig(), "HeroList");
  const json* row = list ? At1(*list, tier) : nullptr;
  return row ? ReadTier(*row) : std::nullopt;
}

int PetData::GetPetTierCount() {
  const json* list = Field(HeroConfig(), "HeroList");
  return list && list->is_array() ? static_cast<int>(list->size()) : 0;
}

// The first number picks the list inside NewHeroAttrsConfig: 1 goes by pet level, 3 by property
// index, 4 by spirit level and 6 by skin id.
std::vector<CfgAttr> PetData::GetPetAttrsCfg(int level) { return AttrList(1, level); }
std::vector<CfgAttr> PetData::GetPetSkillAttrCfg(int prop_idx) { return AttrList(3, prop_idx); }
std::vector<CfgAttr> PetData::GetSpiritAttrsCfg(int level) { return AttrList(4, level); }
std::vector<CfgAttr> PetData::GetPetSkinAttrsCfg(int skin_id) { return AttrList(6, skin_id); }

std::optional<CfgAttr> PetData::GetPetSkillOneAttrCfg(int prop_idx, int attr_type) {
  // The first attribute of the wanted type wins; later ones of the same type are not added to it.
  for (const CfgAttr& a : GetPetSkillAttrCfg(prop_idx))
    if (a.type == attr_type) return a;
  return std::nullopt;
}

std::optional<int> PetData::GetPetPropItemCfg(int row) {
  TablePtr t = NamedTables::Get("HeroPropItem");
  const json* r = t ? At1(*t, row) : nullptr;
  return r ? FieldInt<int>(*r, "propIdx") : std::nullopt;
}

// The order of the table matters, because callers pick a step by its position: CheckUpLv2 takes
// entry 3 as the third row.
std::vector<PetSpiritStepCfg> PetData::GetSpiritCfg() {
  const json* elf = Field(HeroConfig(), "ElfConfig");
  if (!elf || !elf->is_object()) return {};
  auto it = elf->find("consumes");
  if (it == elf->end()) return {};
  return ReadRows<PetSpiritStepCfg>(*it, "NewHeroConfig ElfConfig",
                                    [](const json& v) -> std::optional<PetSpiritStepCfg> {
                                      if (!v.is_object()) return std::nullopt;
                                      PetSpiritStepCfg s;
                                      // A row without a readable cond keeps an empty list, so
                                      // check its size before indexing it.
                                      if (auto c = v.find("cond"); c != v.end())
                                        s.cond = ReadIntList(*c).value_or(std::vector<int>{});
                                      s.consume = Consumes(v, "consume");
                                      return s;
                                    });
}

int PetData::GetSpiritMaxStep() { return static_cast<int>(GetSpiritCfg().size()); }

int PetData::GetSpiritMaxLevel() {
  const std::vector<PetSpiritStepCfg> steps = GetSpiritCfg();
  // The second number in the last step's cond is the highest level: a last cond of 91 and 100
  // gives 100. Without steps, or with a shorter cond, the result is 0, so no level counts as
  // raisable.
  return steps.empty() || steps.back().cond.size() < 2 ? 0 : steps.back().cond[1];
}

TablePtr PetData::GetPetSkillCfg() { return NamedTables::Get("NewHeroSkillConfig"); }

std::optional<PetSkinCfg> PetData::GetPetFashionCfg(int n) {
  const std::vector<PetSkinCfg> rows = Skins("fashion");
  // Here n is the position in the fashion list, counted from 1, and not the row's id as it is for
  // the skins below.
  if (n < 1 || static_cast<std::size_t>(n) > rows.size()) return std::nullopt;
  return rows[static_cast<std::size_t>(n - 1)];
}

std::vector<PetSkinCfg> PetData::GetPetSkinCfg() {
  // A skin is its row's id (its bit in the masks is id - 1), wherever the row stands: a table
  // with a gap in its ids keeps every later skin on its own id.
  std::vector<PetSkinCfg> rows;
  std::set<int> seen;
  for (PetSkinCfg& skin : Skins("newFashion")) {
    // An id above 64 would have no bit in the 64-bit masks, and for a repeated id the first row is
    // kept. Each bad id is logged once, because this runs on every table read.
    if (skin.id < 1 || skin.id > 64 || !seen.insert(skin.id).second) {
      if (engine::logging::FirstTime("pet skin id " + std::to_string(skin.id)))
        ErrorLog("[PetData] NewHeroConfig newFashion row with skin id ", skin.id, " skipped");
      continue;
    }
    rows.push_back(std::move(skin));
  }
  return rows;
}

std::optional<PetSkinCfg> PetData::GetPetSkinOneCfg(int skin_id) {
  // The rows are fresh copies built for this call, so moving one out leaves the table as it was.
  for (PetSkinCfg& skin : GetPetSkinCfg())
    if (skin.id == skin_id) return std::move(skin);
  return std::nullopt;
}

// Counts the accepted rows only, so with gaps in the ids the highest skin id can be larger than
// this number.
int PetData::GetPetSkinCount() { return static_cast<int>(GetPetSkinCfg().size()); }

std::vector<PetSkinCfg> PetData::GetPaybackPetSkinCfg() {
  std::vector<PetSkinCfg> rows = GetPetSkinCfg();
  // The first three accepted rows in table order; a shorter table is returned as it is.
  if (rows.size() > 3) rows.resize(3);
  return rows;
}

int PetData::GetPetSkinLastDay() { return HeroConfigInt("newFationLastDays").value_or(0); }

// An unknown pack and a pack without awards both give an empty list here. Use GetPetGiftBagCfgRow
// where the two must be told apart, since it gives nullopt for an unknown pack.
std::vector<AwardRecord> PetData::GetPetGiftBagCfg(int idx) {
  const json* data = Field(CheapGiftConfig(), "giftData");
  const json* entry = data ? At1(*data, idx) : nullptr;
  const json* first = entry ? At1(*entry, 1) : nullptr;
  return first && first->is_object() ? Awards(*first, "awards", "ItemGiftBagConfig awards")
                                     : std::vector<AwardRecord>{};
}

std::vector<int> PetData::GetGiftAdvertsLevel() {
  const json* v = Field(CheapGiftConfig(), "giftAdvertsLevel");
  // The position of a level in this list is the advert it opens, so entries must not be sorted or
  // dropped. An empty list turns the level adverts off.
  return v ? ReadIntList(*v).value_or(std::vector<int>{}) : std::vector<int>{};
}

std::optional<PetGiftGroupCfg> PetData::GetPrettyGiftCfgByGroup(int group) {
  const json* data = Field(GiftConfig(), "giftData");
  const json* g = data ? At1(*data, group) : nullptr;
  if (!g || !g->is_object()) return std::nullopt;
  PetGiftGroupCfg out;
  out.sGroupDesc = FieldText(*g, "sGroupDesc").value_or("");
  out.costType = FieldInt<int>(*g, "costType").value_or(0);
  out.costMoney = FieldInt<int>(*g, "costMoney").value_or(0);
  // A group without packs is still returned, with its description and cost; looking up a pack in
  // it then gives nullopt.
  if (auto it = g->find("giftBags"); it != g->end())
    out.giftBags = ReadRows<PetGiftPackCfg>(*it, "HeroItemGiftBagConfig giftBags", ReadPack);
  return out;
}

std::optional<PetGiftPackCfg> PetData::GetPrettyGiftItemCfg(int group, int index) {
  const std::optional<PetGiftGroupCfg> g = GetPrettyGiftCfgByGroup(group);
  // Packs count from 1, so index 0 and anything past the end are refused before the subtraction
  // below.
  if (!g || index < 1 || static_cast<std::size_t>(index) > g->giftBags.size()) return std::nullopt;
  return g->giftBags[static_cast<std::size_t>(index - 1)];
}

std::optional<std::vector<ItemDataWrapper>> PetData::GetPrettyGiftShowItemsData(int group, int index) {
  const std::optional<PetGiftPackCfg> pack = GetPrettyGiftItemCfg(group, index);
  // A pack that does not exist gives nullopt instead of an empty list.
  if (!pack) return std::nullopt;
  return ItemData::AwardsToItems(pack->awards);
}

std::vector<AwardRecord> PetData::GetPrettyGiftShowCompose(int group, int index) {
  const json* data = Field(GiftConfig(), "giftData");
  const json* g = data ? At1(*data, group) : nullptr;
  if (!g || !g->is_object()) return {};
  auto bags = g->find("giftBags");
  // Goes back to the raw table, because PetGiftPackCfg keeps showCompose only as a flag. If the
  // key holds anything but a list, the result is empty.
  const json* pack = bags != g->end() ? At1(*bags, index) : nullptr;
  if (!pack || !pack->is_object()) return {};
  auto it = pack->find("showCompose");
  return it != pack->end() && it->is_array() ? ReadAwardRecords(*it, "HeroItemGiftBagConfig showCompose")
                                             : std::vector<AwardRecord>{};
}

std::optional<std::vector<AwardRecord>> PetData::GetPetGiftBagCfgRow(int idx) {
  const json* data = Field(CheapGiftConfig(), "giftData");
  const json* entry = data ? At1(*data, idx) : nullptr;
  const json* first = entry ? At1(*entry, 1) : nullptr;
  // Reports an unknown pack as nullopt, while a known pack without awards returns an empty list.
  if (!first || !first->is_object()) return std::nullopt;
  return Awards(*first, "awards", "ItemGiftBagConfig awards");
}
