#pragma once
// The boss model: what the server said about bosses (refresh, dig, cool-down and relive times,
// world-boss scenes, personal and sprite bosses, daily limit counters) and the catalogues built
// from the boss tables. Server times stay on the server clock; seconds left of the sprite entry
// restore and the challenge refill on the client clock.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/server_tables.h"
#include "config/table.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

// A field boss alive now.
struct CanKillBossRow {
  int scene_id = 0;
  int boss_id = 0;
};

// One boss of an activity's boss panel.
struct ActivityBossRow {
  int boss_id = 0;
  int pos = 0;
  std::string content;
  int level = 1;          // from the monster record
  int time = 0;           // the seconds as last sent
  double remaintime = 0;  // server time of the boss's coming
  double now_time = 0;    // client clock at storing; the map writes it too
};

// A floor of the sprite-boss table.
struct SpriteBossFloorCfg {
  int idx = 0;
  int boss_id = 0;
  std::string sceneName;
  int openDay = 1;
  int openCircle = 0;
  int openLevel = 0;
  int needAnimaPropLevel = 0;
  std::string desc;
  int itemWayTipsType = 2;
  std::string condName;
  std::vector<std::vector<ServerAward>> ShowAwards;  // [0] main rewards, [1] further rewards
};

// The sprite-boss table without its floors.
struct SpriteBossTableCfg {
  int dailyCount = 10;
  int dailyBuyCount = 0;
  int costNum = 0;
  int costAddNum = 0;
};

// The typed part of a monster record that the boss windows read.
struct MonsterRecord {
  int entityid = 0;
  std::string name;
  int level = 0;
  int modelid = 0;
  int icon = 0;  // 0: the model id names the head
  int tier = 0;
  std::vector<int> monstercolor;
  int bars = 1;
  std::map<std::string, bool, std::less<>> flags;
  int digTimes = 0;
  std::vector<int> digIcon;  // item ids
  bool dir = false;          // faces down when set
  std::vector<std::pair<int, std::int64_t>> staticAttrs;
  // The head image "boss_icon_" plus the icon, or the model id without one.
  int HeadNumber() const { return icon != 0 ? icon : modelid; }
};

// A row of the hunt-boss table with the model's defaults written in.
struct HuntBossRow {
  int bossId = 0;
  int page = 1;
  int tabidx = 1;
  std::string title;
  int bossIndex = 0;  // position in the table, counted from 1
  int openday = 1;
  int combindDay = 0;
  std::optional<int> meritorious;
  std::optional<int> eightDiagramSuitLevel;
  std::optional<int> animaSuitLevel;
  std::optional<int> swingEquipId;
  std::optional<std::pair<int, int>> circleLevel;
  std::optional<int> vip;
  int teleId = 0;
  int teleId2 = 0;
  int saveIndex = 0;
  std::vector<ServerAward> showAwards;
  int sceneId = 0;
};

// The server's refresh and dig times of one boss (epoch seconds on the server clock).
struct BossRefreshRecord {
  int bossId = 0;
  std::int64_t refreshTime = 0;
  int cdTime = 0;
  std::int64_t waBaoTime = 0;
  int waBaoCdTime = 0;
};

struct BossCdRecord {
  int cdTime = 0;
  std::int64_t oldTime = 0;
};

// A group of the relive table.
struct ReliveBossGroup {
  std::vector<int> bossIds;
  int priority = 0;
  int reliveNoticeTime = 0;
  int teleId = 0;
  std::optional<std::pair<int, int>> circle;
};

struct BossReliveEntry {
  int boss_id = 0;
  double remain_time = 0;  // server time at which the boss relives
  int reliveNoticeTime = 0;
  int level = 0;
  int teleId = 0;
  int bool_zu_circle = 1;
};

// A world-boss tier from its own server table.
struct WorldBossTierCfg {
  int index = 0;
  std::optional<std::string> title;
  int tier = 0;
  int openday = 1;
  int combindDay = 0;
};

struct WorldBossScene {
  int openday = 1;
  int combindDay = 0;
  std::optional<std::pair<int, int>> circleOrVip;
  std::optional<std::pair<int, int>> levelOrVip;
  int teleId = 0;
  int bossNum = 0;
  int configIndex = 0;
  int sceneId = 0;
  std::int64_t sortIndex = 0;
  int best = 0;
};

// A personal boss row with the server's counts beside it.
struct PersonalBossRow {
  int index = 0;   // position in the table, counted from 1
  int bossId = 0;  // the first monster slot's
  int sceneId = 0;
  std::optional<std::pair<int, int>> circleLevel;
  std::optional<int> privType;
  std::vector<ServerConsume> consumes;
  std::vector<ServerAward> showAwards;
  int openday = 1;
  int combindDay = 0;
  int enterTimesLimit = 0;
  std::optional<ServerConsume> enterConsume;
  int enter_time = 0;
  int had_kill = 0;
};

struct SpriteBossInfoRecord {
  int bought_cnt = 0;
  int rest_cnt = 0;
  int rest_max_cnt = 0;
  std::optional<double> real_cd;  // client clock of the next entry restore
};

// What one teleport condition set shows: the last clause alone, whether all are met, the
// joined text and each coloured clause.
struct TeleportCheck {
  std::string last_text;
  COLOR3B last_colour = COLOR3B::RED;
  bool all_met = true;
  std::string joined;
  std::vector<std::string> clauses;
};

// --- Tower floors, temple halls, seal and variation bosses, drop log, alive-boss groups,
// bulletins and rankings.

// A floor of the demon-locking tower.
struct SuoYaoFloorEntry {
  std::int64_t refresh_time = 0;  // server time the floor's boss comes back; 0 before any report
  int scene_id = 0;
  std::pair<int, int> level_min{0, 0};  // (circle, level)
  std::pair<int, int> level_max{0, 0};
  ServerConsume consume;
  int re_index = 0;  // from 1
};

// A hall of the Maya temple; scene 0 is a filler.
struct TempleHallEntry {
  int scene_id = 0;
  std::pair<int, int> level_min{0, 0};
  ServerConsume consume;
  int pos = 0;
};

struct SealBossCfg {
  int boss_id = 0;
  int monsterId = 0;
  int progress = 0;
  int teleId = 0;
  std::vector<ServerAward> showAwards;
};

struct SealBossProg {
  int prog = 0;
  std::int64_t hp = 0;
};

struct SealBossInfoRecord {
  int boss_id = 0;
  int boss_state = 0;
  int current_schedule = 0;
  int limit_schedule = 0;
  int target_boss_id = 0;
  std::string scene_name;
  int transmit_id = 0;
  std::vector<ServerAward> reward_data;
};

struct BossDropRecordRow {
  int level = 0;
  std::int64_t dropTime = 0;
  int sceneId = 0;
  int bossId = 0;
  int itemId = 0;
  std::string roleName;
  bool operator==(const BossDropRecordRow&) const = default;
};

// A group of the alive-boss panel table.
struct AliveBossGroupBoss {
  int sceneId = 0;
  int bossId = 0;
  int teleId = 0;
  int showtype = 0;
};
struct AliveBossGroupCfg {
  std::string groupName;
  std::vector<ServerAward> groupDropsShow;
  std::vector<AliveBossGroupBoss> groupBoss;
};

// One alive boss of a panel group; the group's table data and its state list are shared.
struct AliveBossEntry {
  std::shared_ptr<const AliveBossGroupCfg> group;
  std::shared_ptr<const std::vector<int>> state;  // 1 per alive boss of the group, in group order
  int length = 0;
  int boss_id = 0;
  int teleId = 0;
};

struct KillRewardItem {
  int item_id = 0;
  int num = 0;
  int is_bind = 0;
};

// A bulletin as kept: its content and its end on the client clock.
struct GongGaoRecord {
  std::string content_desc;
  int gonggao_type = 0;
  double remain_time = 0;
};

struct BossRankingRow {
  int boss_id = 0;
  std::string role_name;
};

// What the HUD boss icons hand over for the refresh tip: type 1-2 a hunt boss of page 1 or 2
// refreshed, 3-4 its dig window opened, 5 a sprite boss relived, 6 a seal boss refreshed.
struct BossRefreshTipRecord {
  int bossId = 0;
  int type = 0;
  int teleId = 0;
  std::optional<HuntBossRow> hunt;
  std::optional<SpriteBossFloorCfg> sprite;
  std::optional<SealBossCfg> seal;
  MonsterRecord bossInfo;
};

namespace LimitTime {
inline constexpr int Fuhuo = 1;
inline constexpr int ShouHun = 5;
inline constexpr int GuildStorage = 11;
inline constexpr int GuildNSCallNum = 13;
inline constexpr int EscortNum = 16;
inline constexpr int RecycleGetRewardNum = 24;
inline constexpr int HuanHun_normal = 26;
inline constexpr int EnterMountFubenNum = 31;
inline constexpr int BuyMountFubenNum = 32;
inline constexpr int GoToGuildBossNum = 33;
inline constexpr int EnterWuDaoChangNum = 34;
}  // namespace LimitTime

namespace BossState {
inline constexpr int Disappear = 0;
inline constexpr int Get = 1;
inline constexpr int SkillNotGet = 2;
inline constexpr int SkillByOther = 3;
}  // namespace BossState

namespace CanKillBossType {
inline constexpr int AllServerBoss = 1;
inline constexpr int SuoYaoTa = 2;
inline constexpr int BossHome = 3;
}  // namespace CanKillBossType

namespace SH_CHILD_VIEW {
inline constexpr std::string_view EXCHANGE = "exchange";
inline constexpr std::string_view FIGHT = "fight";
inline constexpr std::string_view QUICK_BUY = "quick_buy";
}  // namespace SH_CHILD_VIEW

inline constexpr int BOSS_MAX_TYPE = 199;
inline constexpr int SH_MAX_LEVEL = 10;
inline constexpr int SH_GRADE_CYCLE = 4;
inline constexpr int SH_MAX_GRADE = 10;
inline constexpr std::int64_t kSealBossRefreshMarker = 1451577600;

class BossData : public Singleton<BossData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BossData]:Attempt to create singleton twice!";
  static constexpr int kBossKilled = 2;
  static constexpr int kWorldBossTiers = 100;

  BossData();
  ~BossData();

  // Model scale of a monster (field bosses) and of an advanced circle boss; 1 for others.
  static double GetScaleCfg(int monster_id);
  static double GetCircleScaleCfg(int boss_id);
  // The activity id of an ACTIVITY_DEFINE_ name; nothing for an unknown name.
  static std::optional<int> GetActivityId(std::string_view key);

  // boss_rare when a page-1 row of the hunt table holds the boss, boss_rare2 otherwise.
  int GetBossPage(int boss_id) const;
  void SetOpenBossViewByBossId(int boss_id) { open_boss_id = boss_id; }
  std::optional<int> GetOpenBossId() const { return open_boss_id; }
  int GetOpenBossViewByBossId() const { return open_boss_id.value_or(0); }

  // The monster record of "monster/MonsterClass/<id>", cached for the run by the configuration
  // loader; nothing when the table does not exist (a miss is asked again next time).
  static TablePtr GetMosterCfg(int monster_id);
  // The same record typed; nothing when there is none.
  static std::optional<MonsterRecord> GetMosterRecord(int monster_id);
  // The same without a copy, typed once per loaded record; valid until the next call.
  static const MonsterRecord* FindMonsterRecord(int monster_id);
  // The same record to keep: it outlives a reload of its table.
  static std::shared_ptr<const MonsterRecord> SharedMonsterRecord(int monster_id);

  // The sprite-boss floor holding that boss; nothing for any other boss.
  static std::optional<SpriteBossFloorCfg> GetOneSpriteBossCfgByBossId(int boss_id);
  // The floors of the sprite-boss table in order, and its other values.
  static const std::vector<SpriteBossFloorCfg>& GetSpriteBossShowCfg();
  static SpriteBossTableCfg GetSpriteBossTableCfg();
  // The daily entries of the table, 10 without them; the page shows the server's maximum.
  static int GetSpriteBossEnterCntLimit() { return GetSpriteBossTableCfg().dailyCount; }
  // Open floors, plus the first floor not open yet.
  std::vector<SpriteBossFloorCfg> MaoXinBossFilterOpenDay() const;

  // --- Daily limit counters; each message overwrites its type.
  void SetFuHuoLimitTime(int maxnum, int sy_num) {
    fuhuo_total_time = maxnum;
    fuhuo_limit_time = sy_num;
  }
  std::pair<int, int> GetFuhuoTime() const { return {fuhuo_limit_time, fuhuo_total_time}; }  // (left, max)
  void SetLimitTime(int maxnum, int sy_num) {
    total_limit_time = maxnum;
    remain_limit_time = sy_num;
  }
  std::pair<int, int> GetLimitTime() const { return {remain_limit_time, total_limit_time}; }  // (left, max)
  void SetGuildTime(int maxnum, int sy_num) {
    guild_maxnum = maxnum;
    guild_synum = sy_num;
  }
  std::pair<int, int> GetGuildLimitTime() const { return {guild_maxnum, guild_synum}; }  // (max, left)
  void SetGuildNSCallTime(int maxnum, int sy_num) { guild_call_ns = std::pair{maxnum, sy_num}; }
  std::optional<std::pair<int, int>> GetGuildNSCallLimitTime() const { return guild_call_ns; }  // (max, left)
  void SetRecycleGetRewardTime(int maxnum, int sy_num) {
    recycleGetRewardMaxNum = maxnum;
    recycleGetRewardSyNum = sy_num;
  }
  std::pair<int, int> GetRecycleGetRewardTime() const { return {recycleGetRewardMaxNum, recycleGetRewardSyNum}; }
  struct DailyTimes {
    int maxnum = 0;
    int sy_num = 0;
  };
  void SetHuanHunTimes(int maxnum, int sy_num) { HuanHunTimes = DailyTimes{maxnum, sy_num}; }
  DailyTimes GetHuanHunTimes() const { return HuanHunTimes; }
  void SetEnterMountFubenNum(int maxnum, int sy_num) { enterMountFuben = {maxnum, sy_num}; }
  std::pair<int, int> GetEnterMountFubenNum() const { return enterMountFuben; }  // (max, left)
  void SetBuyMountFubenNum(int maxnum, int sy_num) { buyMountFuben = {maxnum, sy_num}; }
  std::pair<int, int> GetBuyMountFubenNum() const { return buyMountFuben; }  // (max, left)
  struct GuildBossNum {
    int maxNum = 0;
    int syNum = 0;
  };
  void SetGoToGuildBossNum(int maxnum, int sy_num) { goToGuildBossNumData = GuildBossNum{maxnum, sy_num}; }
  std::optional<GuildBossNum> GetGoToGuildBossNumData() const { return goToGuildBossNumData; }
  void SetEnterWuDaoChangNum(int sy_num) { enter_wudaochang_num = sy_num; }
  int GetEnterWuDaoChangNum() const { return enter_wudaochang_num; }

  // --- Teleport condition sets. Nothing for a tele id without an entry.
  std::optional<TeleportCheck> CheckWorldBossCanGo(int tele_id, std::string_view separator,
                                                   std::string_view prefix = {}) const;
  void SetTeleportMessage(int tele_id, std::string text) { teleportMessage[tele_id] = std::move(text); }
  std::string GetTeleportMessage(int tele_id) const;
  // The (circle, level) pair of a teleport's teleCond; nothing without one.
  static std::optional<std::pair<int, int>> GetTeleCircleLevel(int tele_id);

  // --- Hunt catalogue.
  void SetHuntBossConfig();
  const std::vector<HuntBossRow>& GetHuntBossConfig(int page) const;
  std::vector<HuntBossRow> FilterOpenDay(int page) const;

  // --- Refresh and cd entries.
  void setBossRefreshTime(int boss_type, const std::map<int, BossRefreshRecord>& list);
  const BossRefreshRecord* getBossRefreshTimeByTypeAndId(int boss_type, int boss_id) const;
  void setCdTimeByTypeAndId(int type, int index, int cd_time, std::int64_t old_time);
  // oldTime + cdTime - server time; 0 without an entry.
  double getCdTimeByTypeAndId(int type, int index) const;
  bool HasRefreshTimer() const { return bossRefreshTime.get() != 0; }

  // --- Relive entries.
  struct RemainRecord {
    int boss_id = 0;
    int remain_time = 0;
  };
  void SetAllBossFreshTime(const std::vector<RemainRecord>& records);
  void SetCurBossFreshTime(int boss_id, int remain_time);
  const BossReliveEntry* GetFightBossReliveData(int boss_id) const;
  const std::map<int, BossReliveEntry>& GetFightBossReliveCdList() const { return fight_boss_relive_cd_list; }
  const std::vector<BossReliveEntry>& GetbossRefreshTimeFubenData() const { return boss_refresh_time_fuben; }
  const BossReliveEntry* GetOneBossRefreshTime(int boss_id) const;
  static ReliveBossGroup GetCfgData(int boss_id);
  static int GetBoolZuCircle(const std::optional<std::pair<int, int>>& range, int circle);

  // --- World bosses.
  std::optional<WorldBossTierCfg> GetWorldBossCfg(int index);
  // The same without a copy; a tier found missing is asked again only once files may have
  // arrived or the loader's tables changed (the tier list probes every index on each rebuild).
  const WorldBossTierCfg* FindWorldBossCfg(int index);
  void SetWorldBossList(int type, std::vector<WorldBossScene> list) { worldBoss_list[type] = std::move(list); }
  const std::vector<WorldBossScene>* GetWorldBossListByType(int type) const;

  // --- Personal bosses: table rows with the last counts; records beyond the table are ignored.
  struct PersonalRecord {
    int boss_pos = 0;
    int enter_time = 0;
    int had_kill = 0;
  };
  void SetBossInfoData(const std::vector<PersonalRecord>& records);
  const std::vector<PersonalBossRow>& GetBossData() const { return boss_data; }
  // Row i (from 1) killed; a row the server never named counts as killed.
  bool GetCurBossHadKillByIndex(int i) const;
  // The personal bosses' red-dot count: none is counted.
  std::optional<int> GetCankillPersonalBoss() const { return std::nullopt; }
  // Per boss index, what an entry summary shows: the boss, its scene, limits and entry cost.
  struct PersonalTotalCfg {
    int enter_time = 0;
    std::string boss_name;
    int boss_pos = 0;
    int boss_index = 0;
    int boss_id = 0;
    int scene = 0;
    int time_limit = 0;
    std::optional<std::pair<int, int>> levellimit;
    int count = 0;
    int consumeid = 0;
  };
  static std::map<int, PersonalTotalCfg> GetPersonalTotalCfg();
  // One reward list per personal boss; the table gives none, so every list stays empty.
  void InitPersonalBossReward();
  std::vector<ServerAward> GetPersaonalBossId(int monster_id) const;

  // --- Sprite bosses.
  // Stores the entry record; a pending restore starts the 1-s check, which runs at once too.
  void SetSpriteBossInfo(SpriteBossInfoRecord info);
  // Asks for the record while its restore moment has passed; stops once none is pending.
  void CheckTimer();
  // The floor of each sprite boss, a later floor of the same boss winning.
  void InitSpriteBossIdKeyMap();
  const SpriteBossInfoRecord& GetSpriteBossInfo() const { return sprite_boss_info; }
  const std::optional<double>& GetSpriteBossCntAddCd() const { return sprite_boss_info.real_cd; }
  int GetSpriteBossRemind() const;
  // Whether an entry can still be bought today, and the price of the next one.
  bool IsSpriteBossHaveBuyCnt() const;
  int GetSpriteBossBuyCntCost() const;

  // --- Seal bosses: the keys of the seal-boss table.
  static std::vector<int> GetSealBossIds();
  static bool IsSealBoss(int boss_id);

  // --- Hunt notices.
  struct LuckyRate {
    int type = 0;
    int itemId = 0;
  };
  void SetLuckyRateInfo(LuckyRate r) { luckyRateData = r; }
  std::optional<LuckyRate> GetLuckyRateInfo() const { return luckyRateData; }
  void SetBossWaBaoItemData(std::vector<ServerAward> items) { waBaoData = std::move(items); }
  const std::vector<ServerAward>& GetBossWaBaoItemData() const { return waBaoData; }

  // Activity id -> (boss index -> state).
  void SetAllActivityBossState(std::map<int, std::map<int, int>> table) { activity_boss_state_t = std::move(table); }
  void SetOneActivityBossState(int act_id, int boss_index, int state) {
    activity_boss_state_t[act_id][boss_index] = state;
  }
  // Any boss of the activity killed; false for an activity the server never named.
  bool IsActivityBossKilled(int activity_id) const;

  // The field bosses alive now, replaced whole by each report; empty before the first.
  void SetCanKillBoss(std::vector<CanKillBossRow> rows) { boss_can_kill = std::move(rows); }
  const std::vector<CanKillBossRow>& GetCanKillBoss() const { return boss_can_kill; }

  // The activity boss panel's rows, sorted by coming time and then level; empty before the first
  // panel. An update changes the rows of its (pos, boss id) only.
  void SetOpenCommonActivityData(int activity_id, std::string title, double activity_time,
                                 std::vector<ActivityBossRow> rows);
  void SetUpdateContent(int pos, int boss_id, std::string content, int remaintime);
  std::vector<ActivityBossRow>& GetContent() { return content_list; }
  int GetActivityId() const { return activity_id; }

  // Boss id -> page of the hunt table, filled with the catalogue.
  std::map<int, int> hunt_boss_page;
  std::optional<int> open_boss_id;
  std::map<int, std::map<int, int>> activity_boss_state_t;
  std::vector<CanKillBossRow> boss_can_kill;
  std::vector<ActivityBossRow> content_list;
  int activity_id = 0;
  std::string title;
  double activity_time = 0;

  std::map<int, std::vector<WorldBossScene>> worldBoss_list;
  std::map<int, std::map<int, BossRefreshRecord>> boss_refreshTime_list;
  std::map<int, std::map<int, BossCdRecord>> boss_cdTime_list;
  std::map<int, std::vector<HuntBossRow>> huntBossConfigData;
  std::vector<PersonalBossRow> boss_data;
  std::map<int, std::vector<ServerAward>> personal_boss_reward;
  std::map<int, bool> boss_home_show_t;
  std::vector<CanKillBossRow> scene_boss_list;
  std::map<int, int> cur_index;
  std::map<int, BossReliveEntry> fight_boss_relive_cd_list;
  std::vector<BossReliveEntry> boss_refresh_time_fuben;
  int fight_boss_rest_cnt = 0;
  double fight_boss_add_cnt_cd = 0;
  std::map<int, std::string> teleportMessage;
  std::map<int, SpriteBossFloorCfg> sprite_boss_id_key_map;
  SpriteBossInfoRecord sprite_boss_info;
  std::optional<LuckyRate> luckyRateData;
  std::vector<ServerAward> waBaoData;
  int is_open_sprite_boss_state = 0;

  int fuhuo_limit_time = 0;
  int fuhuo_total_time = 0;
  int remain_limit_time = 0;
  int total_limit_time = 0;
  int guild_maxnum = 0;
  int guild_synum = 0;
  std::optional<std::pair<int, int>> guild_call_ns;
  int recycleGetRewardMaxNum = 0;
  int recycleGetRewardSyNum = 0;
  DailyTimes HuanHunTimes;
  std::pair<int, int> enterMountFuben{0, 0};
  std::pair<int, int> buyMountFuben{0, 0};
  std::optional<GuildBossNum> goToGuildBossNumData;
  int enter_wudaochang_num = 0;

  // The hunt refresh re-request and the sprite entry-restore check.
  TimerHandle bossRefreshTime;
  TimerHandle timer;

  // --- Tower, temple, seal, drop log, alive groups, bulletins, rankings, buff holders.
  static const std::vector<SuoYaoFloorEntry>& GetXiangYaoTaCfg();
  static std::vector<TempleHallEntry> GetTempleCfg();
  // The client name of a scene, or "".
  static std::string GetSceneCfg(int scene_id);
  struct FloorTime {
    int floor = 0;
    std::int64_t fresh_time = 0;
  };
  void SetSuoYaoTaTime(const std::vector<FloorTime>& times);
  const std::vector<SuoYaoFloorEntry>& GetSuoYaoData() const { return boss_suoyao_data; }

  // Seal bosses in ascending id.
  static std::vector<SealBossCfg> GetSealBossCfgs();
  void SetSealBossProgData(int boss_id, int prog, std::int64_t hp) { seal_boss_prog_data[boss_id] = {prog, hp}; }
  const std::map<int, SealBossProg>& GetSealBossProgData() const { return seal_boss_prog_data; }
  int GetSealBossRemindData() const;
  // Rows from 1; a row without a report has no entry.
  void SetVariationBossNumData(std::map<int, int> nums, std::map<int, std::vector<int>> maps);
  const std::map<int, int>& GetVariationBossNumData() const { return variation_boss_num_list; }
  const std::map<int, std::vector<int>>& GetVariationBossMapData() const { return variation_boss_map_list; }
  // The variation boss's open day of a seal row; nothing for a row without one.
  static std::optional<int> GetVariationOpenDay(int row);
  // The teleport of a scene's variation bosses; 0 without one.
  static int GetVariationSceneTeleId(int scene_id);
  void SetSealBossData(std::vector<SealBossInfoRecord> records);
  const std::vector<SealBossInfoRecord>& GetSealBossInfo() const { return seal_boss_data; }
  int GetRefreshNum() const;
  static std::vector<ServerAward> GetRewardByBossId(int) { return {}; }
  // (scene name, teleport) of a boss of the common boss table.
  static std::optional<std::pair<std::string, int>> GetSealTramsitIdByBossId(int boss_id);

  static constexpr std::size_t kDropLogCap1 = 31;
  static constexpr std::size_t kDropLogCapOther = 11;
  void UpdataBossDropLog(BossDropRecordRow record);
  void SetBossDropLog(std::vector<BossDropRecordRow> records);
  // Newest first; nothing before the level's first record.
  const std::vector<BossDropRecordRow>* GetBossDropByType(int level) const;

  // Alive-boss groups built from the alive list, with their kill rewards.
  static std::vector<std::shared_ptr<const AliveBossGroupCfg>> GetAliveBossPanelCfg();
  void SetAllCankillBossInfoData(std::vector<CanKillBossRow> rows);
  static const CanKillBossRow* GetCanKillBossInfo(const std::vector<CanKillBossRow>& list, int scene_id, int boss_id);
  const std::vector<AliveBossEntry>& GetAllServerBoss() const { return boss_allserver; }
  const std::vector<AliveBossEntry>& GetSuoYaoBossData() const { return boss_suoyao; }
  const std::vector<AliveBossEntry>& GetCanKillBossHome() const { return boss_home; }
  int GetAllServerRemindData() const { return boss_allserver.empty() ? 0 : 1; }
  int GetSuoYaoBossRemindData() const { return boss_suoyao.empty() ? 0 : 1; }
  int GetHomeBossRemindData() const { return boss_home.empty() ? 0 : 1; }
  const std::map<int, AliveBossEntry>& GetkillBossData() const { return can_kill_boss; }
  // The bosses of the server's last scene boss list, as (scene, boss) pairs.
  void SetSceneBossList(std::vector<CanKillBossRow> rows) { scene_boss_list = std::move(rows); }
  const std::vector<CanKillBossRow>& GetSceneBossList() const { return scene_boss_list; }
  // A red-dot flag per alive-boss tab, and a boss index table that nothing fills.
  void SetTabbarBoolShowPoint(int tab, bool flag) { boss_home_show_t[tab] = flag; }
  bool GetTabbarBoolShowPoint(int tab) const {
    auto it = boss_home_show_t.find(tab);
    return it != boss_home_show_t.end() && it->second;
  }
  const std::map<int, int>& GetBossIndex() const { return cur_index; }
  void InitCanKillReward();
  static std::vector<KillRewardItem> GetCanKillReward(const std::vector<ServerAward>& awards, int prof, int sex);
  std::vector<KillRewardItem> GetkillRewardBybossId(int boss_id) const;
  // The first revival interval of the common boss table; nothing for a boss without a row.
  static std::optional<int> GetReFreshTime(int boss_id);

  void SetContentData(int type, std::string content, int remian_time);
  GongGaoRecord GetContentData(int type) const;

  void SetBossDataRankingInfo(std::vector<BossRankingRow> list);
  const std::vector<BossRankingRow>& GetBossRankingInfo() const { return ranking_boss_info; }
  std::string GetSkillBossRole(int boss_id) const;
  static std::optional<std::vector<int>> GetBoolHadBuffByBossId(int boss_id);
  // The buff group's name of a buff-holder boss, or "".
  static std::string GetBuffBossName(int boss_id);
  // (buff group name, attribute rich text).
  static std::pair<std::string, std::string> GetShowText(const std::vector<int>& buff_ids);

  // The position of a panel boss in the scene; (-1, -1) without a row.
  static std::pair<int, int> GetBossPos(int scene_id, int boss_id);
  static std::pair<int, int> GetDreamBossPos(int scene_id, int boss_id);
  std::pair<std::string, double> GetTitleData() const { return {title, activity_time}; }

  void UpdataRefreshTips(BossRefreshTipRecord record) { boss_refresh_tips_data = std::move(record); }
  const BossRefreshTipRecord& GetRefreshTips() const { return boss_refresh_tips_data; }
  void SetBoolOpenView(bool state) { bool_show = state; }
  bool GetBoolShow() const { return bool_show; }

  std::vector<SuoYaoFloorEntry> boss_suoyao_data;
  std::map<int, SealBossProg> seal_boss_prog_data;
  std::map<int, int> variation_boss_num_list;
  std::map<int, std::vector<int>> variation_boss_map_list;
  std::vector<SealBossInfoRecord> seal_boss_data;
  std::map<int, std::vector<BossDropRecordRow>> boss_drop_list;
  std::map<int, AliveBossEntry> can_kill_boss;
  std::vector<AliveBossEntry> boss_allserver;
  std::vector<AliveBossEntry> boss_suoyao;
  std::vector<AliveBossEntry> boss_home;
  std::map<int, std::vector<KillRewardItem>> reward_data;
  std::map<int, GongGaoRecord> gonggaoMessage;
  std::vector<BossRankingRow> ranking_boss_info;
  BossRefreshTipRecord boss_refresh_tips_data;
  bool bool_show = false;
  // --- Boss soul: the six slots (element key = slot 1-6), the skip-animation flag, the draw
  // costs and the attribute sums. The daily draws are the ShouHun limit counter.
  struct ShouHunSlotData {
    int key = 0;
    int shouhun_pos = 0;
    int shouhun_level = 0;
    int shouhun_exp = 0;
  };
  static constexpr int kShouHunSlots = 6;
  static constexpr int kShouHunBonusRow = 7;
  static constexpr int kShouHunBonusStep = 30;
  // The first push becomes the list; later ones overwrite level and experience of the stored
  // slots they name (a stored slot the push lacks keeps its values) and fire SHOUHUN_BACK with
  // the push kept in GetShouHunBackList.
  void SetNewShouHunData(std::vector<ShouHunSlotData> pushed);
  const std::vector<ShouHunSlotData>& GetNewShouHunData() const { return shouhun_data; }
  const ShouHunSlotData* GetShouHunSlot(int key) const;
  const std::vector<ShouHunSlotData>& GetShouHunBackList() const { return shouhun_back_list; }
  int GetShouHunTotalLevel() const;
  void SetKeyCompose(int flag) { boss_vis = flag; }
  int GetKeyData() const { return boss_vis; }
  // The cell of a row of the soul attribute table: nothing when the row lacks it.
  static std::optional<std::vector<CfgAttr>> GetAttr(int slot, int key);
  std::vector<CfgAttr> GetTotalAttr() const;
  static int GetConsumeCount(int n);
  static int GetUpLvExp(int pos, int level);
  static std::optional<int> GetShowConsumeCfgByLevel(int total);
  int CheckShouHunCanAct() const;
  // The grade tip's lookups over the soul tables: a grade is a slot (1-6), its levels the slot's.
  // The attribute lists of the grade by level, level 1 first; nothing for a grade without a row.
  static std::optional<std::vector<std::vector<CfgAttr>>> GetAttrCfg(int grade);
  // The soul experience that raises the grade to the level, as text ("0" without a cell).
  static std::string GetShouHunConsumeCfg(int grade, int level);
  static std::string SetShouHunName(int grade, int level);
  // The highest slot with a level (0 before any) and that slot's level.
  int GetShouHunPageData() const;
  int GetShouHunHunZhuData() const;
  // (current grade, 0 read as 1; the level within it).
  std::pair<int, int> GetSoulLevel() const { return {std::max(GetShouHunPageData(), 1), GetShouHunHunZhuData()}; }
  // --- Welkin rewards: the floor's twelve-palace awards, after the dungeon's extra rewards of
  // the index (MagicCityData::GetRewardInfo).
  struct WekinReward {
    int item_type = 0;
    int item_id = 0;
    int num = 0;
    int is_bind = 0;
  };
  static std::vector<WekinReward> GetWekinReward(int floor, int extra);
  // --- Demon-slaying progress per map, replaced whole by each report.
  void SetZhuMoBossInfo(std::map<int, int> progress) { zhuMoBossData = std::move(progress); }
  const int* GetZhuMoBossInfo(int map_id) const {
    auto it = zhuMoBossData.find(map_id);
    return it == zhuMoBossData.end() ? nullptr : &it->second;
  }
  std::map<int, int> zhuMoBossData;
  std::vector<ShouHunSlotData> shouhun_data;
  std::vector<ShouHunSlotData> shouhun_back_list;
  int boss_vis = 0;
  int soul_exchange_times = 0;

  // --- World boss week and the divine-demon halls.
  struct WorldBossDay {
    int position = 0;  // 1 Monday .. 7 Sunday
    std::vector<int> monsterIds;
  };
  static std::vector<WorldBossDay> GetWorldBossList();
  static std::vector<ServerAward> GetWorldBossShowAwards(int position);
  struct ShenMoDianDrop {
    int item_id = 0;
    int num = 0;
    int is_bind = 0;
  };
  struct ShenMoDianEntry {
    int boss_id = 0;
    std::int64_t refresh_time = 0;  // server seconds at which the boss is up again
    std::vector<int> circleLimit;
    int is_all_kill = 0;
    std::vector<ShenMoDianDrop> drop;
  };
  struct ShenMoDianPush {
    int boss_id = 0;
    std::int64_t refresh_time = 0;
    int is_all_kill = 0;
  };
  // Element i of the answer goes with row i of the hall table; elements past the table give none.
  void SetCrossShenMoDian(const std::vector<ShenMoDianPush>& halls);
  static std::vector<ShenMoDianDrop> GeShenMotReward(const nlohmann::json& drops, int prof, int sex);
  const std::vector<ShenMoDianEntry>& GetBossShenMoDian() const { return shenmo_dian_list; }
  std::vector<ShenMoDianEntry> shenmo_dian_list;

  // --- Equipment-boss dungeons: the table's dungeons, the points and the next point's moment.
  struct EquipBossEntry {
    int idx = 0;
    int cost = 0;
    std::pair<int, int> enter_lv_limit{0, 0};  // (circle, level)
  };
  void InitEquipBossCfg();
  // rest_time -1: the points are at their limit and the earlier target stays.
  void SetEquipBossData(int fb_point, int rest_time);
  std::pair<int, int> GetEquipBossData() const { return {equip_fb_point, equip_rest_time}; }
  double GetEqBossAddRestTime() const;
  const std::vector<EquipBossEntry>& GetEquipBossCfg() const { return equip_boss_cfg; }
  // Asks for the point state once the next point is less than a second away; not at the limit.
  void CheckReqEqBossData() const;
  // 1 when the points held enter a dungeon the role's circle and level reach.
  int GetEquipBossRemind() const;
  std::vector<EquipBossEntry> equip_boss_cfg;
  int equip_fb_point = 0;
  int equip_rest_time = 0;
  double eq_boss_target_time = 0;

  // --- Challenge bosses.
  struct FightBossEntry {
    int boss_pos = 0;
    int boss_index = 0;
    int boss_id = 0;
    std::string boss_name;
    int scene = 0;
    std::pair<int, int> levellimit{0, 0};   // minimum (circle, level)
    std::pair<int, int> levellimit2{0, 0};  // maximum (circle, level)
    int count = 0;
    int consumeid = 0;
  };
  const std::vector<FightBossEntry>& InitFightBossTotalCfg();
  const std::vector<FightBossEntry>& GetFightBossTotalCfg() const { return fight_boss_data; }
  void SetFightBossInfo(int rest_cnt, int add_cnt_cd);
  std::pair<int, double> GetFightBossInfo() const { return {fight_boss_rest_cnt, fight_boss_add_cnt_cd}; }
  void InitFightBossRewards();
  std::vector<std::vector<ServerAward>> GetFightBossReward(int boss_id) const;
  // Whether the boss is up: no relive entry, or its relive time minus now is below `bound`.
  bool IsFightBossUp(int boss_id, double bound) const;
  int GetChallengeBossRemind() const;
  std::vector<FightBossEntry> fight_boss_data;
  std::map<int, std::vector<std::vector<ServerAward>>> fight_boss_reward;

  // --- Circle maps.
  struct CircleBoss {
    int boss_id = 0;
    int is_advanced = 0;
  };
  struct CircleMapEntry {
    int circle = 0;
    std::optional<ServerConsume> consume;
    std::vector<ServerAward> dropShow;
    std::vector<CircleBoss> bossId;
    int advanced_boss_id = 0;
    int bool_ji = 0;
  };
  void InitCircleBossData();
  void GetCircleBoss(int map_circle, const std::vector<CircleBoss>& bosses);
  static std::vector<ServerAward> GetBossDropByJob(const nlohmann::json& drops, int prof);
  const std::vector<CircleMapEntry>& GetInitCircleBossData() const { return circle_boss_data; }
  const CircleMapEntry* GetCircleBossData(int i) const;
  std::vector<CircleBoss> GetGridData(int i) const;
  std::vector<CircleMapEntry> circle_boss_data;

  // --- Wild bosses: rows of the wild-boss table through their common-boss entries.
  struct WildBossEntry {
    int monster_id = 0;
    int scene_id = 0;
    int time = 0;  // revival seconds on today's open-server day
  };
  using WildBossCfg = std::vector<std::optional<WildBossEntry>>;
  // Position i of the table; a row without a common entry stays empty.
  static WildBossCfg GetWildBossCfg();
  // Monster id to 1 when a record of the alive list has its id and scene.
  std::map<int, int> GetWildBossState() const { return GetWildBossState(GetWildBossCfg()); }
  std::map<int, int> GetWildBossState(const WildBossCfg& cfg) const;
  // Names and scene names in table order, up to the first position without an entry.
  static std::vector<std::string> GetWindBossName() { return GetWindBossName(GetWildBossCfg()); }
  static std::vector<std::string> GetWindBossName(const WildBossCfg& cfg);
  static std::vector<std::string> GetWindBossSCeneName(const WildBossCfg& cfg);
  static bool IsWildBoss(int boss_id);
  void SetWildRewardCfg();
  std::vector<std::vector<KillRewardItem>> GetWildBossRewardCfgByBossId(int boss_id) const;
  std::map<int, std::vector<std::vector<KillRewardItem>>> wild_boss_reward;

  // --- The rotate-boss wheel.
  struct RotateBossEntry {
    int monsterId = 0;
    int itemshow = 0;
    int count = 1;
    std::string boss_name;
    int boss_icon = 0;
  };
  const std::vector<RotateBossEntry>& GetRotateBossList();
  static std::optional<RotateBossEntry> GetRotateBossCfg(int i);
  void SetRotateBossInfo(int rest_cnt, int cd_time, int idx);
  void UpdateRotateBossSelecIdx(int rest_cnt, int idx);
  int GetRotateBossRestCnt() const { return rboss_rest_cnt; }
  double GetRotateBossCd() const;
  int GetRotateBossSelecIdx() const { return rboss_idx; }
  std::vector<RotateBossEntry> rotate_boss_list;
  int rboss_rest_cnt = 0;
  std::optional<double> rboss_cd_time;
  int rboss_idx = 0;
  bool rboss_inited = false;

 private:
  std::map<int, WorldBossTierCfg> world_boss_cfg_;
  std::vector<bool> world_boss_missing_;                             // by tier index
  std::pair<std::uint64_t, std::uint64_t> world_boss_missing_at_{};  // (files, tables) generations
};
