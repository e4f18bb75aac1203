#pragma once
// The pet model: the server's pet, spirit, skin, cheap-pack and gift-pack state, and the one
// door to the pet tables. Only PetCtrl's handlers write it; it has no timers and sends nothing.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/server_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

class SCGetPetSpiritInfo;
class SCGetPetData;
class SCGetSpiritData;
class SCGetPetFashionData;
class SCGetPetFashionContent;
class SCPetSkinTimeData;
class SCPetSkillData;
class SCGetCheapGiftInfo;
class SCGetCheapGiftBuyIss;
class SCPetPrettyGiftInfoIss;
class SCBuyPetPrettyGiftIss;
struct ItemDataWrapper;

struct PetRecord {
  int pet_level_id = 0;  // the pet's tier; 0: no pet
  int pet_state = 0;     // 0 resting, 1 fighting
  int pet_level = 0;
  int pet_attr = 0;  // special-skill bits
  int pet_set = 2;   // bit 0: worn skin not shown; bit 1: attack switch off
  int pet_fashion = 0;
  int pet_show_level_id = 0;
  std::optional<int> pet_attr_count;
};

struct PetSpiritSkill {
  int spirit_attr_id = 0;
  double guoqi_time = 0;  // client clock of the expiry
};

struct PetSpiritRecord {
  int spirit_level = 0;
  int spirit_attr = 0;
  std::optional<std::vector<PetSpiritSkill>> spirit_attr_list;
};

struct PetSkillRecord {
  int skill_id = 0;
  int skill_level = 0;
};

// A tier of HeroList.
struct PetTierCfg {
  int id = 0;
  int heroId = 0;
  int maxValue = 0;
  std::vector<ServerConsume> consume;
};

// A step of ElfConfig.consumes.
struct PetSpiritStepCfg {
  std::vector<int> cond;
  std::vector<ServerConsume> consume;
};

struct PetSkinCfg {
  int id = 0;
  std::string name;
  int openDay = 0;
  int lastDay = 0;
  int cost = 0;
  std::vector<AwardRecord> extraAward;
  int modelId = 0;
};

// A gift pack of HeroItemGiftBagConfig.giftData.
struct PetGiftPackCfg {
  int group = 0;
  int costType = 0;   // 1 real money, 2 in game
  int costMoney = 0;  // yuan for type 1, diamonds for type 2
  int costDiamond = 0;
  std::vector<AwardRecord> awards;
  std::string sItemName;
  int preCondIdx = 0;
  int repeatBuy = 0;
  bool showCompose = false;
};

struct PetGiftGroupCfg {
  std::string sGroupDesc;
  int costType = 0;
  int costMoney = 0;
  std::vector<PetGiftPackCfg> giftBags;  // pack n at n - 1
};

// Row numbers of HeroPropItem the pages pass to GetPetPropItemCfg.
inline constexpr std::array<int, 5> PET_PROPITEM_IDX{1, 2, 3, 4, 5};

class PetData : public Singleton<PetData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[PetData] Attemp to create a singleton twice !";
  static constexpr int kMaxLevel = 100;
  // Item that pays the pet's levels.
  static constexpr int kLevelItem = 3250;

  PetData();

  // ---- writers (PetCtrl's handlers) ----
  void UpdatePetSpiritData(const SCGetPetSpiritInfo& msg);
  void UpdatePetData(const SCGetPetData& msg);
  void UpdateSpiritData(const SCGetSpiritData& msg);
  void UpdatePetFashionData(const SCGetPetFashionData& msg);
  void UpdatePetFashionContent(const SCGetPetFashionContent& msg);
  void SetPetSkinGuoQiTime(const SCPetSkinTimeData& msg);
  void SetPetFenShenSkillState(const SCPetSkillData& msg);
  void SetPetGiftBagData(const SCGetCheapGiftInfo& msg);
  void SetPetGiftBagIssData(const SCGetCheapGiftBuyIss& msg);
  void SetPetPrettyGiftData(const SCPetPrettyGiftInfoIss& msg);
  void UpdatePetPrettyGiftData(const SCBuyPetPrettyGiftIss& msg);
  // Replaces the pet record and fires PET_DATA_UPDATE (PET_SPIRIT_DATA_UPDATE for the spirit side).
  void SetPetData(const PetRecord& record, bool spirit = false);

  // ---- readers ----
  const PetRecord& petData() const { return petData_; }
  const PetRecord& GetPetData() const { return petData_; }
  const PetSpiritRecord& GetSpiritData() const { return spiritData_; }
  // 0 before the pet data arrives.
  int GetPetLv() const { return petData_.pet_level; }
  bool IsPetLvFull() const;
  bool GetPetSkillActiveState(int bit) const;
  bool GetPetFenShenSkillState() const;
  // Seconds the spirit skill has left (negative once expired); nothing without an entry.
  std::optional<double> GetSpiritSkillCd() const;
  // Bit n: skin id n + 1; false above 64.
  bool GetPetSkinActiveState(int bit) const;
  bool GetPetSkinCanActiveState(int bit) const;
  int GetPetSkinDisplayId() const { return pet_skin_display_id_; }
  const std::map<int, int>& GetPetSkinGuoQiTime() const { return skin_guoqi_time_; }
  int GetPetSkillCount() const { return pet_skill_count_; }
  const std::map<int, PetSkillRecord>& GetPetSkillList() const { return pet_skill_list_; }
  const std::map<int, int>& GetPetGiftBagData() const { return gift_info_list_; }
  bool GetPetGiftBagBuyIss() const { return buyIss_ == 1; }
  // 0 not bought, 1 to fetch, 2 fetched; 0 for a group or pack without data.
  int GetPetPrettyGiftState(int group, int index) const;
  int GetPetPrettyGiftBuyNum(int group, int index) const;
  bool IsPetPrettyGiftBoughtOne(int group) const;
  bool NeedRedPointByGroup(int group) const;
  bool GetPetPrettyGiftTabShow(std::optional<int> tab) const;
  bool IsPetPrettyGiftIconShow() const;
  int GetPetPrettyGiftRemind(std::string_view name) const;
  bool IsShowPetZuLinIcon() const;
  int GetPetMaxLv() const { return pet_max_lv_; }
  // Page key -> group: Gift1..Gift6 -> 1..6, Gift8 -> 7, Gift9 -> 8, Gift10 -> 9.
  static const std::map<std::string, int, std::less<>>& PrettyGiftGroup();
  // The gift-pack tab of a group (1..6 as they are, 7..9 on tabs 8..10).
  static int GroupOfTab(int tab);

  // ---- table getters ----
  static std::optional<PetTierCfg> GetPetCfg(int tier);
  static int GetPetTierCount();
  static std::vector<CfgAttr> GetPetAttrsCfg(int level);
  static std::vector<CfgAttr> GetPetSkillAttrCfg(int prop_idx);
  static std::optional<CfgAttr> GetPetSkillOneAttrCfg(int prop_idx, int attr_type);
  static std::optional<int> GetPetPropItemCfg(int row);  // the row's propIdx
  static std::vector<PetSpiritStepCfg> GetSpiritCfg();
  static int GetSpiritMaxStep();
  static int GetSpiritMaxLevel();
  static std::vector<CfgAttr> GetSpiritAttrsCfg(int level);
  static TablePtr GetPetSkillCfg();
  static std::optional<PetSkinCfg> GetPetFashionCfg(int n);
  static std::vector<PetSkinCfg> GetPetSkinCfg();
  static std::optional<PetSkinCfg> GetPetSkinOneCfg(int skin_id);
  static int GetPetSkinCount();
  static int GetPetSkinCnt() { return 3; }
  static std::vector<PetSkinCfg> GetPaybackPetSkinCfg();
  static int GetPetSkinLastDay();
  static std::vector<CfgAttr> GetPetSkinAttrsCfg(int skin_id);
  static std::vector<AwardRecord> GetPetGiftBagCfg(int idx);
  static std::optional<PetGiftGroupCfg> GetPrettyGiftCfgByGroup(int group);
  static std::optional<PetGiftPackCfg> GetPrettyGiftItemCfg(int group, int index);
  static std::optional<std::vector<ItemDataWrapper>> GetPrettyGiftShowItemsData(int group, int index);
  // A number of NewHeroConfig (givingHero, fationOpen, ...); nothing when absent.
  static std::optional<int> HeroConfigInt(std::string_view key);
  // A number of HeroItemGiftBagConfig (the group open days).
  static std::optional<int> GiftConfigInt(std::string_view key);
  // ItemGiftBagConfig.giftAdvertsLevel: role level by advert index.
  static std::vector<int> GetGiftAdvertsLevel();
  // The pack's showCompose award list (its first entry is the preview); empty without one.
  static std::vector<AwardRecord> GetPrettyGiftShowCompose(int group, int index);
  // Cheap pack idx's awards; nothing when the pack has no configuration or no first record.
  static std::optional<std::vector<AwardRecord>> GetPetGiftBagCfgRow(int idx);

 private:
  PetRecord petData_;
  PetSpiritRecord spiritData_;
  int pet_skin_display_id_ = 0;
  std::uint64_t pet_skin_active_flag_ = 0;
  std::uint64_t pet_skin_can_active_flag_ = 0;
  std::map<int, int> skin_guoqi_time_;  // skin id -> days left
  int pet_skill_count_ = 0;
  std::map<int, PetSkillRecord> pet_skill_list_;
  std::map<int, int> gift_info_list_;  // cheap pack -> state
  std::optional<int> buyIss_;
  std::map<int, std::map<int, int>> pet_pretty_gift_data_;          // group -> pack -> state
  std::map<int, std::map<int, int>> pet_pretty_gift_buy_num_list_;  // group -> pack -> buy_num
  int pet_max_lv_ = 0;
};
