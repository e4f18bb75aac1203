#pragma once
// The guild model: the own guild's record, its members, the guilds around it, join requests and
// invitations, storage, the guild log, envelopes, boss and task state, donations, practice levels
// and map sponsorship. It stores, sorts, merges and answers; the controller fires the screens.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/table.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_struct.h"
#include "game/equip_forge/slot_forge_report.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

// The guild posts among the role's social flags, lowest to highest.
namespace SOCIAL_MASK_DEF {
inline constexpr int GUILD_COMMON = 3;
inline constexpr int GUILD_OFFICE = 4;
inline constexpr int GUILD_ASSIST_LEADER = 5;
inline constexpr int GUILD_LEADER = 6;
}  // namespace SOCIAL_MASK_DEF

namespace GUILD_RELATIONSHIP {
inline constexpr int NONE = 0;
inline constexpr int UNION = 1;
inline constexpr int ENEMY = 2;
}  // namespace GUILD_RELATIONSHIP
namespace GUILD_RELATIONSHIP_OPT {
inline constexpr int UNION = 1;
inline constexpr int CANCEL_UNION = 3;
}  // namespace GUILD_RELATIONSHIP_OPT
namespace GUILD_DONATE_OPT {
inline constexpr int GET_REWARD = 0;
inline constexpr int BIND_COIN = 1;
inline constexpr int GOLD = 2;
}  // namespace GUILD_DONATE_OPT
namespace GUILD_FLAG_CFG {
inline constexpr int INIT_LEVEL = 1;
inline constexpr int LEVEL_UP_STEP = 5;
}  // namespace GUILD_FLAG_CFG
namespace GUILD_RECORD_ID {
inline constexpr int RED_ENVELOPE = 1342;
inline constexpr int ROB_1 = 1343;
inline constexpr int ROB_2 = 1344;
}  // namespace GUILD_RECORD_ID
// The circle sent for each row of the auto-accept choice (a row past the list sends 1000).
inline constexpr int GUILDDATA_CONDITION[] = {0, 1000, 1, 2, 3, 4, 5};

// Who holds a map, seen from a guild.
namespace GuildOccupyMapState {
inline constexpr int NotGuild = 1;
inline constexpr int MyGuild = 2;
inline constexpr int OtherGuild = 3;
}  // namespace GuildOccupyMapState
namespace GuildHadGet {
inline constexpr int Not = 0;
inline constexpr int Get = 1;
}  // namespace GuildHadGet
namespace GuildRedbagType {
inline constexpr int All = 1;
inline constexpr int Single = 2;
}  // namespace GuildRedbagType

namespace MapOccupyChangeEvent {
// The list of held maps changed.
inline constexpr EventId<> MAP_OCCUPYCHANGE{"MAP_OCCUPYCHANGE"};
}  // namespace MapOccupyChangeEvent

// The own guild's record as the server sends it; the defaults stand for "no guild".
struct GuildInfo {
  std::int64_t guild_id = 0;
  std::string guild_name;
  int cur_guild_level = 1;
  int guild_max_level = 0;
  int self_position = SOCIAL_MASK_DEF::GUILD_COMMON;
  std::int64_t guild_bankroll = 0;  // the guild's funds
  std::int64_t guild_exp = 0;
  std::string leader_name;
  std::int64_t leader_role_id = 0;
  std::string founder_name;
  int cur_member_num = 0, max_member_num = 0;
  std::string guild_affiche, public_affiche, private_affiche;
  int zhufu_level = 0;
  int circle_level = 0;
  std::int64_t guild_change_name_cd = 0;
  std::int64_t today_donate_val = 0, contribution = 0;
  int guild_rank = 0, guild_title_id = 0, exorcism_times = 0, transportation_times = 0;
  std::int64_t personal_guild_integral = 0;
  int personal_guild_integral_rank = 0, guild_join_handle = 0, voice_channel_type = 0;
  std::string guild_QQ_id, voice_channel_declaration, voice_channel_id;
  std::optional<int> is_join_guild;
};

struct GuildMember {
  std::int64_t role_id = 0, obj_id = 0;
  std::string name;
  int sex = 0, prof = 0, level = 0, position = 0;
  int is_online = 0;
  std::int64_t login_time = 0;  // offline since, for an offline member
  std::int64_t capacity = 0, contribution = 0, donate_degree = 0;
};

struct GuildListEntry {
  std::int64_t guild_id = 0;
  std::string guild_name;
  int guild_level = 0, guild_member_num = 0, guild_total_num = 0, guild_rank = 0;
  std::string leader_name;
  int relationship = GUILD_RELATIONSHIP::NONE;
  std::int64_t war_left_time = 0;
  // Merged from the alliance invitations.
  int had_invate = 0;
  std::int64_t soures_send_time = 0, my_send_time = 0;
  std::string guild_target_name;
};

struct GuildJoinReq {
  std::int64_t role_id = 0, obj_id = 0;
  std::string role_name;
  int level = 0;
};
struct GuildSearchPlayer {
  std::string role_name;
  int level = 0, prof = 0;
};
struct GuildInvite {
  std::int64_t guild_id = 0, role_id = 0, obj_id = 0;
  std::string guild_name, role_name;
  int cur_member_num = 0, guild_total_num = 0, guild_positionNum = 0;
};
struct GuildCallMember {
  int call_type = 0;
  std::string role_name;
  int scene_id = 0;
  std::string scene_name;
  int x = 0, y = 0;
};
struct GuildLeagueReq {
  std::int64_t guild_id = 0, role_id = 0;
  std::string guild_name, role_name;
  int cur_member_num = 0, max_member_num = 0;
};
struct GuildJieMeng {
  std::int64_t soures_guild_id = 0;
  std::string soures_guild_name;
  std::int64_t soures_info_time = 0;
};
struct GuildSentJieMeng {
  std::int64_t target_guild_id = 0;
  std::string target_guild_name;
  std::int64_t info_time = 0;
};
struct GuildAlignment {
  std::int64_t guild_id = 0;
  int alignment_state = 0;
};
struct GuildWarEntry {
  std::string guild_name;
  int relationship = 0;
  std::int64_t war_left_time = 0;
};
struct GuildEvent {
  int event_id = 0;
  std::string content;  // composed by the server, shown as sent
  std::optional<std::int64_t> time;
};
struct GuildRedBag {
  int red_envelope_pos = 0;
  std::int64_t role_id = 0;  // 0: an envelope of the server-merge event
  std::string role_name;
  std::int64_t remind_gold = 0;
  int remind_num = 0;
  std::int64_t remind_time = 0;
  std::string red_remarks;
  // The fetched ones.
  std::int64_t get_gold = 0;
  int get_state = GuildHadGet::Not;
};
struct GuildRedEnvelopeInfo {
  std::string sender_name;
  std::int64_t money = 0;
  int total_num = 0;
  std::int64_t left_time = 0, left_money = 0;
  int receive_member_num = 0;
};
struct GuildBossRank {
  int rank = 0;
  std::string role_name;
};
struct GuildTaskProgress {
  int taskTeamId = 0, taskIdIndex = 0, progressNum = 0;
};
struct GuildDonateCount {
  int donate_type = 0, donate_count = 0;
};
struct GuildBossState {
  int state = 1, enter_time = 0;
  std::optional<int> clearanceIndex, bossIndex;
  std::optional<std::int64_t> bossCdTime;
};
struct GuildBossRanking {
  std::optional<int> my_ranking;
  std::optional<std::int64_t> my_injure;
  std::optional<int> boss_id;
  std::vector<GuildBossRank> list;
};
// One entry of the guild activity list.
struct GuildActivityEntry {
  std::string name;
  int icon = 0;
  int show = 0;
  int need_level = 100;
  std::optional<int> is_open{};
  std::optional<bool> bool_canclick{};
  std::optional<std::string> desc{}, title{};
};
struct GuildAwardItem {
  int item_id = 0, num = 0, is_bind = 0;
  bool operator==(const GuildAwardItem&) const = default;
};

// One tier of a ladder: its ranks, its rewards and whether it is the damage ladder's last.
struct GuildRewardTier {
  int first = 0, last = 0;
  std::vector<AwardRecord> awards;
  int type = 1;  // 2: the damage ladder's last tier
};

class GuildData : public Singleton<GuildData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuildData]:Attempt to create singleton twice!";
  // Each of the three prompt queues keeps at most this many, the oldest dropped first.
  static constexpr std::size_t kQueueCap = 50;
  static constexpr int kPracticeBookBit = 14;

  GuildData();

  // ---- the own guild ----
  // Never absent: the default record outside a guild.
  const GuildInfo& GetGuildInfo() const { return guild_info; }
  GuildInfo& GetGuildInfo() { return guild_info; }
  // The own guild's name, "" outside a guild.
  const std::string& GetGuildName() const { return guild_info.guild_name; }
  // A present record is stored as sent; nothing stands for the default record.
  void SetGuildInfo(std::optional<GuildInfo> info, std::optional<int> is_join_guild = std::nullopt);
  static GuildInfo DefaultGuildInfo();
  void SetGuildZhuFuLevel(int level) { guild_info.zhufu_level = level; }
  void SetCircleLevelProtocol(int level) { guild_info.circle_level = level; }
  int GetCircleLevel() const { return guild_info.circle_level; }
  // Writes the level, fires UpGuild_Result and asks the practice dot again.
  void SetUpgradeResultData(int guild_level);
  void SetGuildChangeNameCd(std::int64_t time) { change_name_cd_ = time; }
  std::optional<std::int64_t> GetGuildChangeNameCd() const { return change_name_cd_; }

  // ---- members ----
  void SetGuildMemberList(std::vector<GuildMember> list);
  // 1 adds, 2 removes by role id; then sorts and fires GUILDMEMBER_CHANGE.
  void ChangeGuildMemberList(int opt_type, const GuildMember& data);
  // A member going offline is offline from now. An unlisted id changes nothing.
  void FlushGuildMemberInfo(std::int64_t role_id, int is_online, int level, std::int64_t contribution, int position);
  void FlushGuildMemberPosition(std::int64_t role_id, int position);
  void SetMemberChangeData(std::optional<std::int64_t> role_id);
  const std::vector<GuildMember>& GetGuildMemberList() const { return member_list_; }
  GuildMember GetLeaderOffline(std::int64_t role_id) const;
  std::vector<GuildMember> GetGuildMemberListWithoutMe() const;
  // True when a goes before b.
  static bool MemberBefore(const GuildMember& a, const GuildMember& b);
  static void SortMembers(std::vector<GuildMember>& list);

  // ---- guilds around ----
  // Replaces the list; markers merged before are gone until the next invitation messages.
  void SetGuildList(std::vector<GuildListEntry> list);
  void UpdateGuildList(const std::vector<GuildWarEntry>& on_war_list);
  void SetJiMengDataList(std::vector<GuildJieMeng> list);
  void SetMySendInfoDataList(std::vector<GuildSentJieMeng> list);
  void SetHadAlignmentGuildInfo(std::vector<GuildAlignment> list) { alignment_list_ = std::move(list); }
  const std::vector<GuildListEntry>& GetGuildList() const { return guild_list_; }
  // An empty entry when the guild is not listed.
  GuildListEntry GetGuildInfoById(std::int64_t guild_id) const;
  std::string GetGuildOtherName(std::int64_t guild_id) const { return GetGuildInfoById(guild_id).guild_name; }
  int GetGuildRelationShip(std::int64_t guild_id) const { return GetGuildInfoById(guild_id).relationship; }
  struct Relation {
    std::string name;
    std::int64_t guild_id = 0;
    bool found = false;
  };
  Relation GetBoolRelationShip() const;
  const std::vector<GuildJieMeng>& GetJiMengListData() const { return jiemeng_list_; }
  int GetMySendLength() const { return static_cast<int>(target_list_.size()); }
  bool GetBoolAlignment(std::int64_t guild_id) const;
  bool FlushWarTime(std::int64_t change);

  // ---- requests and invitations ----
  void SetJoinReqList(std::vector<GuildJoinReq> list) { join_req_list_ = std::move(list); }
  std::vector<GuildJoinReq>& GetJoinReqList() { return join_req_list_; }
  void SetSearchMemberList(std::vector<GuildSearchPlayer> list) { search_member_list_ = std::move(list); }
  const std::vector<GuildSearchPlayer>& GetSearchMemberList() const { return search_member_list_; }
  void AddGuildInvite(GuildInvite invite);
  void AddCallGuildMember(GuildCallMember call);
  void AddGuildLeague(GuildLeagueReq req);
  std::deque<GuildInvite>& GetGuildInviteList() { return invite_list_; }
  std::deque<GuildCallMember>& GetCallGuildMemberList() { return call_list_; }
  std::deque<GuildLeagueReq>& GetGuildLeagueList() { return league_list_; }

  // ---- storage ----
  void SetGuildStorageList(std::vector<ItemDataWrapper> list);
  const std::vector<ItemDataWrapper>& GetStorageList() const { return storage_list_; }
  // Unbound bag equipment of at least the day's tier that the storage accepts, numbered from 0.
  std::vector<ItemDataWrapper> GetDonateEquipList();

  // ---- guild log ----
  void SetEventsList(std::vector<GuildEvent> list);
  void SetEventInfo(int event_id, std::int64_t remain_time, std::string content);
  const std::vector<GuildEvent>& GetEventsList() const { return events_list_; }
  const std::vector<GuildEvent>& GetGuildEventList() const { return guild_event_list_; }
  const std::vector<GuildEvent>& GetRedEnvelopeRecordEvent() const { return red_record_list_; }
  const std::vector<GuildEvent>& GetRobRecordEventList() const { return rob_event_list_; }

  // ---- envelopes ----
  void SetRedEnvelopeInfo(GuildRedEnvelopeInfo info, std::vector<GuildRedBag> receivers);
  const GuildRedEnvelopeInfo& GetRedEnvelopeInfo() const { return red_envelope_info_; }
  const std::vector<GuildRedBag>& GetEnvelopeRecordList() const { return red_envelope_list_; }
  // Keeps those with time left and something left to take, in order.
  void SetRedEnvelopeData(const std::vector<GuildRedBag>& list);
  // Unknown positions change nothing (logged once).
  void SetHadGetRedEnvelopeData(int pos);
  void SetHadGetDataInfo(int get_type, const std::vector<GuildRedBag>& list);
  const std::vector<GuildRedBag>& GetRedEnvelopeList() const { return red_bag_list; }
  const std::vector<GuildRedBag>& GetHadGetRedList() const { return had_get_list_; }
  // Open ones marked Not, then fetched ones marked Get.
  const std::vector<GuildRedBag>& GetAllData();
  // Nothing without a record; otherwise whether time is left after the change.
  static std::optional<bool> FlushRedEnvelopeLeftTime(GuildRedBag* record, std::int64_t change);
  // The same on the open envelope at that position, looked up on every call: the lists are
  // rebuilt under the cells that count them down.
  std::optional<bool> FlushRedEnvelopeLeftTime(int red_envelope_pos, std::int64_t change);
  const GuildRedBag* GetRedEnvelopeByPos(int red_envelope_pos) const;

  // ---- boss, guard, secret realm, tasks, donations ----
  void SetGuildActivityBossState(int state, int enter_time, std::optional<int> clearance, std::optional<int> boss_index,
                                 std::optional<std::int64_t> cd);
  int GetGuildBossAcitityData() const { return boss_.state; }
  std::optional<int> GetGuildBossOpenIndex() const { return boss_.bossIndex; }
  std::optional<std::int64_t> GetGuildBossCdTime() const { return boss_.bossCdTime; }
  // When the running fight ends on the server clock (its seconds left at arrival added to the
  // arrival time); nothing without a fight time. A panel drawn later counts to this, not to the
  // seconds sent.
  std::optional<double> GetGuildBossEndTime() const { return boss_end_time_; }
  // Whole seconds from now to the fight's end, never below 0; nothing without a fight time.
  std::optional<std::int64_t> GetGuildBossLeftTime(double now) const;
  int GetEnterTime() const { return boss_.enter_time; }
  std::optional<int> GetClearanceIndex() const { return boss_.clearanceIndex; }
  void SetRankingListBossData(GuildBossRanking ranking);
  std::pair<std::optional<int>, std::optional<std::int64_t>> GetMyContent() const {
    return {ranking_.my_ranking, ranking_.my_injure};
  }
  const std::vector<GuildBossRank>& GetBossRankingData() const { return ranking_.list; }
  // Each tier's first award of the ranking's boss.
  std::vector<GuildAwardItem> GetRewardData() const;
  // The damage ladder of a boss (CommonBossHurtAwardCfg by its monster id) in table order, the
  // last tier of type 2; empty when the boss has no ladder.
  static std::vector<GuildRewardTier> GetBossHurtTiers(int boss_id);
  // A {first, last} pair of a table row; a lone number stands for both, none for {0, 0}.
  static std::pair<int, int> ReadRankPair(const nlohmann::json* v);
  void SetEnterTimeShouWei(int state, int enter_time) { shouwei_ = {state, enter_time}; }
  std::pair<int, int> GetAtctivityInfo() const { return shouwei_; }
  void OnGuildActivityMiJingStateData(int activity_id, int state, std::int64_t open_time);
  int GetMiJingState() const { return mijing_state_; }
  void SetGuildTaskData(GuildTaskProgress data) { task_data_ = data; }
  const GuildTaskProgress& GetGuildTaskData() const { return task_data_; }
  void SetGuildDonateData(std::vector<GuildDonateCount> list) { donate_data_ = std::move(list); }
  int GetGuildDonateCountByType(int type) const;
  bool IsOpenBossAcitivity() const { return IsCanEditAffiche(); }
  int is_show_practice_book_eff = 1;

  // ---- practice ----
  // Practice (forge types 29-31): the first message of a type is kept whole, later ones merged
  // by idx; each fires Guild_Practice_DataBack. Other types are ignored.
  void SetGuildPracticeData(const SlotForgeReport& report);
  // Nothing before the type's first message.
  const std::vector<SlotForgeEntry>* GetGuildPracticeData(int type) const;
  const std::map<int, std::vector<SlotForgeEntry>>& GetOneGuildPracticeData() const { return practice_data_; }
  int GetOneGuildPracticeLvByIdx(int type, int idx) const;

  // ---- map sponsorship and occupation ----
  struct SponsorShipMapRow {
    int scene_id = 0;
    std::int64_t guild_id = 0;
  };
  // Empty before the first answer.
  const std::vector<SponsorShipMapRow>& GetSponorShipMap() const { return sponsorship_map_; }
  void SetSponorShipMap(std::vector<SponsorShipMapRow> list) { sponsorship_map_ = std::move(list); }
  // The guild sponsoring the scene's map, or nothing.
  std::optional<std::int64_t> GetMapBoolOccupyBySceneId(int scene_id) const;
  // A GuildOccupyMapState member for the scene as the guild sees it.
  int GetMapOccupyState(int scene_id, std::int64_t guild_id) const;
  // Scene id -> holding guild id; fires MAP_OCCUPYCHANGE.
  void SetMapOccupyList(std::map<int, std::int64_t> list);

  // Back to "no guild"; practice, sponsorship, boss indexes, boss id and rename time stay.
  void InitGuildData();

  // ---- tables ----
  static TablePtr GetGuildCfg();
  // A whole-number column of the guild table's global section; nothing when it is absent or does
  // not fit T.
  template <class T = std::int64_t>
  static std::optional<T> GetGlobalInt(std::string_view key) {
    TablePtr cfg = GetGuildCfg();
    if (!cfg || !cfg->is_object()) return std::nullopt;
    auto it = cfg->find("global");
    return it == cfg->end() ? std::nullopt : FieldInt<T>(*it, key);
  }
  static TablePtr GetGuildLevelCfgBylevel(int level);
  static int GetGuildMaxDepotBagCount(int level);
  static std::int64_t GetDonateLimit(int level);
  static TablePtr GetUpgradeConsume(int level);
  static std::optional<std::vector<AttrRecord>> GetGuildAttrCfg(int level);
  static std::optional<std::vector<CfgAttr>> GetGuildZhuFuCfg(int level);
  static std::optional<std::vector<AttrRecord>> GetOneGuildParcticeLvAttr(int type, int idx, int lv);
  // The level row of a practice slot, held with its table rather than copied; null for none.
  static TablePtr GetOneGuildParcticeLvCond(int type, int idx, int lv);
  static std::string GetGuildPosition(int position);
  static std::string GetGuildRelationshipText(int relationship);
  std::int64_t GetGuildNextLevelNeedExp() const;
  std::optional<int> GetSelfGuildPosition() const;
  int GetGuildFlagLevel() const;
  static int GetTime(int hour, int minute) { return hour * 3600 + minute * 60; }

  // ---- table lookups no window asks for yet ----
  struct ShowItem {
    int item_id = 0;
    std::int64_t num = 0;
    int is_bind = 0;
    bool operator==(const ShowItem&) const = default;
  };
  struct GuardShow {
    std::vector<ShowItem> items;  // each with num 1
    nlohmann::json openTime;      // null when the row is missing
    nlohmann::json openConsume;
  };
  // `addGuildGx` and `needCoin` of the coin donation; nothing when the table has none.
  static std::optional<std::int64_t> GetSingleDonate();
  static std::optional<std::int64_t> GetLimitDonate();
  // The banner row of a level (1 when none is given), the level forced into the table's rows.
  static TablePtr GetGuildFlagCfg(std::optional<int> level = std::nullopt);
  static std::optional<std::int64_t> GetGuildFlagShowId(std::optional<int> level = std::nullopt);
  // Whether seconds of the day lie inside the first guild-boss window, both ends included.
  static bool GetActivityOpenTime(int seconds_of_day);
  // A {{hour, minute}, {hour, minute}} window as "start-end"; the first guild-boss window.
  static std::string GetShouWeiOpenTime(const nlohmann::json& window);
  static std::string GetOpenTime();
  // Whether seconds of the day lie inside any window of the guild pub, both ends included.
  static bool GetBoolAtCurTime(int seconds_of_day);
  // The shown awards of guild-boss row `index` (from 1), of the siege and of guard row `index`.
  static std::vector<ShowItem> GetReward(int index);
  static std::vector<ShowItem> GetGongChengZhanReward();
  static GuardShow GetShouWeiReward(int index);
  static TablePtr GetOpenTimeConsume(int index);
  // The next siege's date as text (month, day, week day); nothing without a next siege.
  static std::optional<std::string> GetGCTime();
  // Whether the own guild is signed up for the siege. The siege model keeps the guilds signed
  // up by id (no message names them), so the own guild's id is looked for.
  static bool GetBoolBaoMing();
  // The four fixed entries of a guild activity list: siege, boss, secret realm, map.
  std::vector<GuildActivityEntry> GetActivityDataList() const;

  // ---- rights and red dots ----
  bool IsCanEditAffiche() const;
  bool IsCanRecycle() const;
  bool IsCanShowApplyList() const;
  int GetBoolShowSign() const { return red_bag_list.empty() ? 0 : 1; }
  int GetJoinMenber() const;
  int GetWarnInfo() const;
  int IsShowGuildPracticeRemind() const;

  std::vector<GuildRedBag> red_bag_list;  // the open envelopes

 private:
  GuildInfo guild_info;
  std::vector<GuildMember> member_list_;
  std::vector<GuildListEntry> guild_list_;
  std::vector<GuildJoinReq> join_req_list_;
  std::vector<GuildSearchPlayer> search_member_list_;
  std::deque<GuildInvite> invite_list_;
  std::deque<GuildCallMember> call_list_;
  std::deque<GuildLeagueReq> league_list_;
  std::vector<GuildJieMeng> jiemeng_list_;
  std::vector<GuildSentJieMeng> target_list_;
  std::vector<GuildAlignment> alignment_list_;
  std::vector<ItemDataWrapper> storage_list_;
  std::vector<ItemDataWrapper> guild_bag_list_;
  std::vector<GuildEvent> events_list_, red_record_list_, rob_event_list_, guild_event_list_;
  GuildRedEnvelopeInfo red_envelope_info_;
  std::vector<GuildRedBag> red_envelope_list_;
  std::vector<GuildRedBag> had_get_list_;
  std::vector<GuildRedBag> all_red_list_;
  GuildBossState boss_;
  std::optional<double> boss_end_time_;
  GuildBossRanking ranking_;
  std::pair<int, int> shouwei_{0, 0};
  int activity_id_ = 0, mijing_state_ = 0;
  std::int64_t miji_open_time_ = 0;
  GuildTaskProgress task_data_;
  std::vector<GuildDonateCount> donate_data_;
  std::optional<std::int64_t> change_name_cd_;
  std::map<int, std::vector<SlotForgeEntry>> practice_data_;
  std::map<int, std::int64_t> occupy_list_;
  std::vector<SponsorShipMapRow> sponsorship_map_;
};
