#pragma once
// The new-server events' model: which open-server tabs show today and on which dates, the races
// and rankings, the gift ladders and boss groups, the charge investment and the smaller tabs, and
// the new-server offers. The controller's handlers write it; windows, pages and other features
// (the bag's gift tips, the HUD task tracker, operated open-day spans) read it.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/table.h"
#include "game/common/common_struct.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "runtime/singleton_slot.h"

class SCGetOpenServerGift;
class SCOpenServerRaceStandardAwardInfo;
class SCOpenServerRaceStandardGiftBack;
class SCOpenServerDailyAthleticRankIss;
class SCSbkFirstWinGuildIss;
class SCOpenServiceChargeInvestDataBack;
class SCOpenSerFashionDataIss;
class SCOpenServerXunBaoReward;
class SCGetOpenServerXunBaoReward;
class SCOpenServerJvBaoPen;
class SCOpenSerBossScoreExchData;
class SCOpenSerAllSerConsumeDataIss;
class SCOpenSerAllSerConsumeGetAwardIss;
class SCOpenSerCharSpendDataIss;
class SCOpenSerSpendRandkDataIss;
class SCGetBossMsg;
class SCOpenServerChargeReward;
class SCGetOpenServerChargeReward;
class OpenServerExchangeData;
class SCOpenSerRebateData;
class SCXQTHGiftBagDataIss;
class SCXQTHBuyGiftBagBackIss;

// A calendar moment in the device's local time.
struct DateTable {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int min = 0;
  int sec = 0;
};

// An inclusive span of open-server days.
struct OpenDayWindow {
  int first = 0;
  int last = 0;
  bool operator==(const OpenDayWindow&) const = default;
};

// ---- races and rankings ----
namespace OPEN_ATHLETICS_TYPE {
inline constexpr int UnKnow = 0, Pet = 1, Attack = 2, NobelTitle = 3, Wing = 4, SoulBead = 5, FightSoul = 6,
                     GodPlate = 7;
}
namespace OPEN_ATHLETICS_FETCH_STATE {
inline constexpr int NOT_COMPLETE = 0, CAN_FETCH = 1, HAVE_FETCHED = 2, NO_CNT = 3;
}
namespace OPENSERVER_DAILY_RANK_TYPE {
inline constexpr int Undefined = 0, Elf = 1, Swing = 2, GodPlate = 3, Meritotious = 4, Pet = 5, QieGe = 6, LingZhu = 7,
                     WuHun = 8, MaxCnt = 8;
}

struct AthleticReward {
  int idx = 0;
  int act_type = 0;
  int state = 0;
  int rest_cnt = 0;
  int max_cnt = -1;  // -1: no limit
  int rank_l = 0;
  std::string desc;
  int icon = 0;
  int priority = 1;
  std::vector<AwardRecord> awards;
};

struct AthleticMyLv {
  int my_state = 0;
  int my_star = 0;
  int pos = 1;
};

struct AthleticGift {
  std::string sItemName;
  std::int64_t yuanbao = 0;
  std::int64_t yuanbao2 = 0;
  std::vector<AwardRecord> awards;
};

struct AthleticRankEntry {
  int rank = 0;
  std::string name;
  std::int64_t role_id = 0;
};

struct AthleticMyRank {
  int rank = 0;
  std::int64_t value = 0;
};

struct ChargeConsumeRank {
  std::int64_t my_money = 0;
  int my_rank = 0;
};

struct SpendRankData {
  std::int64_t my_money = 0;
  int my_rank = 0;
  std::map<int, std::string> name_list;  // rank -> name
};

struct SpendRankName {
  int rank = 0;
  std::string name;
  bool operator==(const SpendRankName&) const = default;
};

// One award row of the recharge or a spend ranking.
struct OpenSerRankAwardRow {
  int icon = 9;
  std::string desc;
  std::vector<AwardRecord> award;
  int type = 0;
  int cond = 0;  // the first rank of the row
  // The ranks the row covers: a number, or a list {first[, last]}; first == last is one rank.
  OpenDayWindow cond_range;
  bool IsSingleRank() const { return cond_range.last <= cond_range.first; }
};

struct OpenSerRankAwardCfg {
  std::int64_t needMinValue = 0;
  std::vector<OpenSerRankAwardRow> rows;
};

// A boss of the daily boss-buff table with its buff and the player who last killed it.
struct BossBuffRankRow {
  int boss_id = 0;
  bool is_show = false;
  std::string buff_name;
  std::string buff_text;
  std::string role_kill_name;
};

// ---- gift ladders, bosses, reward tiers ----
struct OpenServerGiftEntry {
  int getReward = 0;  // 1 bought
  std::int64_t cost = 0;
  std::int64_t oldPrice = 0;
  int stamp = 0;
  std::string name;
  std::vector<AwardRecord> awards;
};

// An open-server gift ladder: its gifts are bought in order.
struct OpenServerGiftGroup {
  int gift_type = 0;
  std::optional<int> openDay;
  std::vector<OpenServerGiftEntry> entries;
};

struct BossLink {
  int sceneId = 0;
  int teleId = 0;
  int monsterId = 0;
  std::string btnName;
};

struct XQTHBoss {
  int is_kill = 0;
  int monster_id = 0;
  std::vector<BossLink> links;
};

// A new-server boss group: its bosses, killed or not, and its two reward marks.
struct OpenServerBossGroup {
  int rank = 0;
  int index = 0;
  std::vector<XQTHBoss> boss_info;
  // The scene links by boss position, also for a position past the shown bosses.
  std::vector<std::vector<BossLink>> linkConfig;
  std::vector<AwardRecord> awards;
  std::string title;
  int go_to = 0;
  // Where the group's bosses are hunted: {boss window kind 1 to 4, sub index} per entry.
  std::vector<std::pair<int, int>> goto_list;
  std::optional<int> mark;
  std::optional<int> get_extramark;
};

struct BossMsgEntry {
  std::uint32_t mark = 0;
  int get_mark = 0;
  int get_extramark = 0;
};

// A reward tier of the accumulated charge or the treasure-hunt count.
struct RewardTier {
  int pos = 0;
  int state = 0;
  int rank = 2;
  std::vector<AwardRecord> reward;
};

// ---- investment and the rest ----
struct ChargeInvestOption {
  int is_invest = 0;
  int already_get_days = 0;
};

struct ChargeInvestPeriod {
  std::int64_t today_charge_num = 0;
  std::vector<ChargeInvestOption> arr;
};

struct InvestCfgPeriod {
  OpenDayWindow cond;
  std::vector<std::vector<std::int64_t>> options;  // per option, its return on day 1, 2, ...
  std::vector<std::int64_t> needCost;              // per option, the deposit it takes
  std::vector<std::int64_t> needRecharge;          // per option, the period's recharge it asks for
  // Per option and day, the two amounts and the two rates its return row shows.
  std::vector<std::vector<std::pair<int, int>>> money;
  std::vector<std::vector<std::pair<int, int>>> rate;
};

// A piece of the limited fashion set: the award fitting the main role's sex and what it costs.
struct FashionPiece {
  std::optional<AwardRecord> award;
  std::string item_name;
  std::vector<AwardRecord> consumes;
};

struct FashionRecord {
  int login_day = 1;
  int award_state = 0;
  int one_click_buy = 0;
  std::map<int, int> row_state;  // award row -> state
  // From the table, once loaded.
  std::vector<FashionPiece> awards_t;
  int can_buy_day = 3;
  std::vector<AwardRecord> consumestotal;
};

// An exchange row of the boss score: its awards and the score it needs.
struct BossScoreAward {
  std::vector<AwardRecord> awards;
  std::int64_t needBossScore = 0;
};

struct AllSrvConsumeTier {
  int idx = 0;
  int state = 0;
  int rank = 1;
  std::int64_t needRechargeNum = 0;
  std::int64_t needTotalCosumeNum = 0;
  std::vector<AwardRecord> awards;
  std::string cond_str_1;  // the own-recharge condition
  std::string cond_str_2;  // the server-wide consumption condition
};

struct OpenSerJvBaoRecord {
  std::string player_name;
  std::int64_t get_money = 0;
  bool operator==(const OpenSerJvBaoRecord&) const = default;
};

// The treasure bowl as the page reads it: the recharged sum, steps used and the kept records
// (null before the first message).
struct JvBaoPenState {
  std::int64_t charge_money = 0;
  int used_cnt = 0;
  const std::vector<OpenSerJvBaoRecord>* records = nullptr;
};

struct ExchangeTotals {
  std::map<int, std::int64_t> dataList;
  std::int64_t totalCharge = 0;
  std::int64_t boss_jifen = 0;
  std::int64_t has_use = 0;
  std::int64_t total_jifen = 0;
  std::optional<std::int64_t> left_jifen;
};

struct RebateGroup {
  int day = 0;
  std::map<int, int> state;  // tier -> state
};

class OpenServiceAcitivityData : public Singleton<OpenServiceAcitivityData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServiceAcitivityData] Attemp to create a singleton twice !";

  OpenServiceAcitivityData();
  ~OpenServiceAcitivityData();

  // ======== core: tables, open-day windows, tab visibility, dates, reminder counts ========

  // Table names under "activityconfig/OpenServer/", by position (from 1).
  static constexpr std::array<std::string_view, 8> OPEN_SERVER_CFGS_NAME = {
      "OpenServerFashionConfig",   "OpenServerAllConsumeConfig", "OpenServerBossConfig",
      "OpenServerTreasureBowlCfg", "OpenServerTreasureTimeCfg",  "OpenServerNewBossConfig",
      "OpenServerSevenDayConfig",  "OpenServerDailyRankConfig"};
  static constexpr int kRaceTable = 7;
  static constexpr int kDailyRankTable = 8;

  struct TabRemind {
    int tab;
    std::string_view remind;
  };
  static constexpr std::array<TabRemind, 15> TabIndexToRemindName = {{
      {TabIndex::openserviceacitivity_gift, "OpenServiceGift"},
      {TabIndex::openserveract_pet_ath, "OpenServerPetAth"},
      {TabIndex::openserveract_wing_ath, "OpenServerWingAth"},
      {TabIndex::openserveract_atk_ath, "OpenServerAtkAth"},
      {TabIndex::openserveract_nobeltitle_ath, "OpenServerNobelAth"},
      {TabIndex::openserveract_godplate_ath, "OpenServerGodPlateAth"},
      {TabIndex::openserveract_fightsoul_ath, "OpenServerFightSoulAth"},
      {TabIndex::openserveract_soulbead_ath, "OpenServerSoulBeadAth"},
      {TabIndex::openserviceacitivity_charge, "OpenServiceCharge"},
      {TabIndex::openserviceacitivity_fashion, "OpenServiceFashion"},
      {TabIndex::openserviceacitivity_allsrv_consume, "OpenServiceAllSerConsume"},
      {TabIndex::openserviceacitivity_jvbao_pen, "OpenServiceJvBaoPen"},
      {TabIndex::openserviceacitivity_add_explore, "OpenServiceXunBao"},
      {TabIndex::openserviceacitivity_bossranking, "OpenServicebossranking"},
      {TabIndex::openserviceacitivity_charge_invest, "OpenServiceChargeInvest"},
  }};

  struct TabRace {
    int tab;
    int type;
  };
  static constexpr std::array<TabRace, 7> TabIndexToAthleticActType = {{
      {TabIndex::openserveract_pet_ath, OPEN_ATHLETICS_TYPE::Pet},
      {TabIndex::openserveract_atk_ath, OPEN_ATHLETICS_TYPE::Attack},
      {TabIndex::openserveract_nobeltitle_ath, OPEN_ATHLETICS_TYPE::NobelTitle},
      {TabIndex::openserveract_wing_ath, OPEN_ATHLETICS_TYPE::Wing},
      {TabIndex::openserveract_soulbead_ath, OPEN_ATHLETICS_TYPE::SoulBead},
      {TabIndex::openserveract_fightsoul_ath, OPEN_ATHLETICS_TYPE::FightSoul},
      {TabIndex::openserveract_godplate_ath, OPEN_ATHLETICS_TYPE::GodPlate},
  }};

  // Position on the daily-rank tab bar -> daily rank type.
  static constexpr std::array<int, 8> AthleticRankTabIndxToType = {
      OPENSERVER_DAILY_RANK_TYPE::GodPlate,    OPENSERVER_DAILY_RANK_TYPE::Swing, OPENSERVER_DAILY_RANK_TYPE::Elf,
      OPENSERVER_DAILY_RANK_TYPE::Meritotious, OPENSERVER_DAILY_RANK_TYPE::Pet,   OPENSERVER_DAILY_RANK_TYPE::QieGe,
      OPENSERVER_DAILY_RANK_TYPE::LingZhu,     OPENSERVER_DAILY_RANK_TYPE::WuHun};

  enum class TimeType { Day = 1, Hour = 2, Min = 3, Sec = 4 };

  // The 15 tabs whose open state is decided every day, in the window's order of preference.
  static constexpr std::array<int, 15> kTabIndexList = {TabIndex::openserviceacitivity_charge_invest,
                                                        TabIndex::openserviceacitivity_gift,
                                                        TabIndex::openserveract_pet_ath,
                                                        TabIndex::openserveract_atk_ath,
                                                        TabIndex::openserveract_wing_ath,
                                                        TabIndex::openserveract_fightsoul_ath,
                                                        TabIndex::openserveract_soulbead_ath,
                                                        TabIndex::openserveract_nobeltitle_ath,
                                                        TabIndex::openserveract_godplate_ath,
                                                        TabIndex::openserveract_redbag_rain,
                                                        TabIndex::openserviceacitivity_boss,
                                                        TabIndex::openserviceacitivity_lc_zb,
                                                        TabIndex::openserviceacitivity_xunbao,
                                                        TabIndex::openserviceacitivity_fashion,
                                                        TabIndex::openserviceacitivity_athletic_rank};
  static const std::array<int, 15>& GetTabIndexList() { return kTabIndexList; }
  static bool IsRaceTab(int tab);
  static int RaceTypeOfTab(int tab);   // 0 for a tab that is no race
  static int RaceTabOfType(int type);  // 0 for a type outside 1..7

  // The first record of "activityconfig/OpenServer/<name>"; nothing when the table is missing.
  static TablePtr GetServerCfg(std::string_view name);
  static TablePtr GetServerCfgAt(int position);
  // The start-up table OpenServerCfg.
  static TablePtr OpenServerCfg();
  static int OpenServerDay();  // OpenServerCfg.OpenServerDay, 7 without it
  static int TodayOpenDay();   // the server's open-server day (0 before it says)

  std::optional<OpenDayWindow> GetTabbarOpenTime(int tab, std::optional<int> rank_type = std::nullopt) const;
  bool GetTabIndexTimeVisible(int tab) const;
  bool GetTabIndexVisible(int tab) const;
  void SetAllActsOpenStateInfo();
  void SetOneActOpenStateByTabIndex(int tab);
  void NotifyTabVisChange(const std::map<int, bool>& changes);
  std::optional<bool> GetOneActOpenState(int tab) const;
  bool GetIsAllTabNoVisible() const;
  void SetSbkFirstWinGuild(const SCSbkFirstWinGuildIss& msg);
  const std::string& GetSbkFirstWinGuild() const { return lc_zb_first_win_name; }
  // joinAwards, leaderAwards, memberAwards of GuildSiege.
  std::array<std::vector<AwardRecord>, 3> GetGCData() const;

  // The local midnight (epoch seconds) that starts open-server day 1; day N starts N - 1 days
  // later. Nothing while the open time is unknown (0): a midnight cached from it would place
  // every open-server day in 1970. Kept until the open time changes.
  std::optional<std::int64_t> GetOpenSerTimeWithZeroClock();
  // The local calendar time `days` days after the epoch second `base`.
  static DateTable GetDateTable(std::int64_t base, int days = 0);
  std::optional<std::pair<DateTable, DateTable>> GetActivityTime(int tab, std::optional<int> rank_type = std::nullopt);
  std::optional<std::pair<DateTable, DateTable>> GetServerFashionTime();
  std::optional<std::int64_t> GetOpenServerTime(bool from_midnight);
  static std::int64_t GetSecByTime(std::int64_t count, TimeType unit);
  std::optional<bool> GetTabbarVisibleByOpenServerTime(int tab, std::optional<OpenDayWindow> window,
                                                       TimeType unit = TimeType::Day, bool from_midnight = false);

  int GetRemindNumByType(std::string_view remind_name) const;
  static std::optional<int> GetTabIndexByRemindName(std::string_view remind_name);
  static std::optional<std::string_view> GetRemindNameByTabIndex(int tab);
  // The description shown under a tab ("" when it has none).
  std::string GetActInterp(int tab) const;

  // ======== races and rankings ========
  void InitOpenSerAthleticData();
  void SetOpenServerAcitivityRewardResult(const SCOpenServerRaceStandardAwardInfo& msg);
  void SetOpenServerRaceGiftData(const SCOpenServerRaceStandardGiftBack& msg);
  const std::vector<AthleticReward>* GetOpenSerOneAthleticData(int type) const;
  AthleticMyLv GetOpenServerAthleticMyLv(int type) const;
  // The gift to offer and whether the ladder is done; nothing without ItemBuy.
  std::optional<std::pair<AthleticGift, bool>> GetOpenSerAthleticGiftCfg(int type) const;
  int GetOpenSerOneAthleticTopPriority(int) const { return 1; }
  static std::string GetAthleticCurLvTitle(int type);
  static std::optional<std::string> GetAthleticTopOneLvStrByID(int type);
  static int RankOfState(int server_state);  // rank_l

  void SetAthleticRankData(const SCOpenServerDailyAthleticRankIss& msg);
  const std::vector<AthleticRankEntry>* GetAthleticRankData(int type) const;
  AthleticMyRank GetAthleticMyRankInfo(int type) const;
  static TablePtr GetAthleticRankCfg(int type);
  void SetAthleticRankTabName();
  const std::array<std::string, 8>& GetAthleticRankTabName() const { return athletic_rank_tab_name; }

  void SetChargeConsumeRank(const SCOpenSerCharSpendDataIss& msg);
  ChargeConsumeRank GetChanrgeConsumeRankData(int tab) const;
  void SetSpendRankData(const SCOpenSerSpendRandkDataIss& msg);
  SpendRankData GetSpendRankDataByType(int type = 1) const;
  std::optional<std::vector<SpendRankName>> GetSpendRankNameList(int type, OpenDayWindow range) const;
  static std::pair<int, int> GetSpendRankLastingDay(int type);
  static bool CheckModalByType(int type);
  std::pair<std::string, std::optional<std::int64_t>> GetSpendRankRemainTimeStr(int type = 1);
  // The recharge ranking's award rows, each holding only the awards that fit the main role.
  static OpenSerRankAwardCfg GetRechangeRankCfg();
  // A spend ranking's award rows; nothing for a type outside 1-3.
  static OpenSerRankAwardCfg GetSpendRankCfg(int type = 1);
  // The daily boss-buff bosses by id, with their buffs and last killers; and their count.
  static std::pair<std::vector<BossBuffRankRow>, int> GetBossRanking();

  // ======== gift ladders, bosses, accumulated charge, treasure hunt ========
  void InitGiftData();
  void SetGiftData(std::vector<OpenServerGiftGroup> groups) { gift_data_t = std::move(groups); }
  // Marks bought gifts from the server's {type: index, state}.
  void SetOpenServerGiftMsg(const SCGetOpenServerGift& msg);
  struct OpenServerGiftState {
    int index = 0;
    int state = 0;
  };
  void SetOpenServerGiftMsg(const std::map<int, OpenServerGiftState>& states);
  const std::optional<std::map<int, OpenServerGiftState>>& GetOpenServerGiftState() const { return buy_info_group; }
  const std::vector<OpenServerGiftGroup>& GetAllGiftData() const { return gift_data_t; }
  std::vector<const OpenServerGiftGroup*> GetGiftData() const;
  struct CanGift {
    bool can = false;
    int position = 0;
    const OpenServerGiftEntry* entry = nullptr;
  };
  CanGift GetCanGiftDataByType(int gift_type) const;
  int GetIndexByType(int gift_type) const;
  bool IsShowGiftTab() const;
  bool IsGiftNeedShowUpRemind() const { return GetCanGiftDataByType(1).can && IsShowGiftTab(); }

  void InitBossData();
  void SetBossMsg(const SCGetBossMsg& msg);
  const std::vector<OpenServerBossGroup>& GetBossInfo() const { return boss_data; }
  std::vector<OpenServerBossGroup>& MutableBossInfo() { return boss_data; }
  const OpenServerBossGroup* FindCurPageBossData() const;
  static int GetCurPageBossKillNum(const std::vector<XQTHBoss>& boss_list);
  std::pair<int, int> GetBoolGetReward(int position) const;
  const std::map<int, BossMsgEntry>& GetBossInfoRemind() const { return boss_info; }
  bool IsShowBossTab() const;
  static int GetMonsterNum() { return 4; }
  // The boss arrival's record of the open-server table; nothing without it.
  static TablePtr GetDragonBossCfg();
  // The awards of group `group` (from 1) of the table's `Boss` list that fit the main role's
  // profession (no job, or its own).
  static std::vector<AwardRecord> GetBossReawradData(int group);

  std::vector<RewardTier> InitChargeData() const;
  static std::int64_t GetMoney(int pos);
  void SetAllChargeRewardState(const SCOpenServerChargeReward& msg);
  void SetSingleChargeRewardState(const SCGetOpenServerChargeReward& msg);
  std::int64_t GetChargeMoney() const { return charge_money; }
  int GetChargeRewardState(int pos) const;
  const std::vector<RewardTier>& GetChargeRewardData() const { return charge_reward_data; }

  std::vector<RewardTier> InitXunBaoData();
  void SetAllXunBaoRewardState(const SCOpenServerXunBaoReward& msg);
  void SetSingleXunBaoRewardState(const SCGetOpenServerXunBaoReward& msg);
  std::optional<std::int64_t> GetXunBaoMoney() const { return xunbao_count; }
  // The draw count tier `pos` (from 1) needs; 0 without it.
  static std::int64_t GetXunBaoCount(int pos);
  const std::vector<RewardTier>& GetXunBaoRewardData() const { return xunbao_reward_data; }
  static std::vector<AwardRecord> GetOpenSerExploreAwards();

  // ======== charge investment, fashion, all-server consumption, boss score, treasure bowl ========
  void SetOpenServerChargeInvestData(const SCOpenServiceChargeInvestDataBack& msg);
  const std::vector<ChargeInvestPeriod>& GetOpenServerChargeInvestDataList() const { return charge_invest_data_list; }
  std::pair<std::int64_t, std::int64_t> GetOpenServerChargeInvestGoldNum() const {
    return {charge_invest_today_get, charge_invest_other_get};
  }
  void SetOpenServerChargeInvestTip(int flag) { OpenServerChargeInvestTips = flag; }
  int GetOpenServerChargeInvestTip() const { return OpenServerChargeInvestTips; }
  static std::vector<InvestCfgPeriod> InvestPeriods();
  int GetOpenServerChargeInvestGuoQiDay() const;
  int GetOpenServerChargeInvestLastLingQuDay() const;
  std::int64_t GetOpenServerChargeInvestAllShouYi() const;
  std::int64_t GetOpenServerChargeInvestShouYiByDay(int day) const;
  std::int64_t GetOpenServerChargeInvestHaveShouYiByDay(int day) const;
  // The yield rate of an option (its whole return over its deposit, in percent); 0 when the
  // deposit is not above 0.
  static std::int64_t InvestRate(const InvestCfgPeriod& period, std::size_t option);

  void InitOpenSerFashionCfgInfo();
  void SetOpenSerFashionData(const SCOpenSerFashionDataIss& msg);
  const FashionRecord& GetOpenSerFashionData() const { return open_ser_fashion_data; }
  int GetOpenServiceFashionRemindNum() const { return 0; }
  int GetOpenSerFashionLoginDay() const { return open_ser_fashion_data.login_day; }
  int GetOpenSerFashionAwardState() const { return open_ser_fashion_data.award_state; }
  static int GetOpenSerFashionCurDayBuyState(int /*position*/) { return 2; }
  static std::int64_t GetOpenSerFashionBackMoneyCnt() { return 0; }
  // The count of the first cost of the piece at that position (from 1); nothing when the piece
  // or its cost is missing.
  std::optional<std::int64_t> GetOpenSerFashionConsumeByIdx(int position) const;
  // The count of the first entry of the whole set's price; nothing without one.
  std::optional<std::int64_t> GetOpenSerFashionTotalConsume() const;
  // The standing frame sheet of the model of fashion row `position` (1 body, 2 weapon, 3 wings)
  // that fits the main role's sex; nothing when the table, the row or its model is missing.
  static std::optional<AnimPath> GetOpenSerFashionShowResPath(int position);

  void InitOpenSerAllSrvConsumeCfgInfo();
  void SetOpenSerAllSerConsumeData(const SCOpenSerAllSerConsumeDataIss& msg);
  void SetGetOpenSerAllSerConsumeAwardData(const SCOpenSerAllSerConsumeGetAwardIss& msg);
  std::pair<std::int64_t, std::int64_t> GetOpenSerAllSerMoneyInfo() const {
    return {all_ser_consume_cnt, my_charge_cnt};
  }
  std::vector<AllSrvConsumeTier> GetOpenSerAllSerConsumeAwardsData() const;
  int GetOpenSerAllSerConsumeRemindNum() const;

  void SetBossScoreData(const SCOpenSerBossScoreExchData& msg);
  std::int64_t GetBossScoreCount() const { return boss_score_count; }
  // The server's state of the exchange row at that position (from 1); nothing without an entry.
  std::optional<int> GetBossScoreAwardsData(int position) const;
  // The exchange rows of the new-server boss table; none without the table.
  static std::vector<BossScoreAward> GetBossScoreCfg();

  void SetJvBaoPenData(const SCOpenServerJvBaoPen& msg);
  int GetChargeMoneyCnt() const;
  int GetJvBaoUsedCnt() const { return used_cnt; }
  const std::optional<std::vector<OpenSerJvBaoRecord>>& GetJvBaoRecords() const { return jv_bao_record_list; }
  int IsJvBaoPenNeedRemind() const;
  JvBaoPenState GetJvBaoPenData() const {
    return {charge_money, used_cnt, jv_bao_record_list ? &*jv_bao_record_list : nullptr};
  }
  // The step's (recharge needed, diamonds to pay), kept as the step last looked up; the kept
  // values when the table or the step is missing.
  std::pair<std::int64_t, std::int64_t> InitJvBaoPenCfgInfo(int step);

  // ======== new-server offers ========
  void InitXQTHGiftBagData();
  void SetXQTHGiftBagData(const SCXQTHGiftBagDataIss& msg);
  void SetXQTHGiftBagData(const SCXQTHBuyGiftBagBackIss& msg);
  int GetXQTHOneGiftBagData(int slot) const;
  int GetXQTHGiftBagMaxCnt(int day, int slot) const;

  void SetConsumeState(int tier, int state) { consumeState[tier] = state; }
  int GetConsumeState(int tier) const;
  void SetConsumeNum(std::int64_t gold) { consumeGold = gold; }
  std::int64_t GetConsumeNum() const { return consumeGold; }
  void SetBuyItem(int index, std::int64_t count) { buyItemData[index] = count; }
  std::int64_t GetBuyItem(int index) const;
  void SetExchangeData(int index, std::int64_t count) { exchangeData.dataList[index] = count; }
  std::int64_t GetExchangeData(int index) const;
  void UpdateExchangeData(const OpenServerExchangeData& record);
  const ExchangeTotals& GetExchangeTotals() const { return exchangeData; }
  void SetRebateData(const SCOpenSerRebateData& msg);
  void UpdataRebateData(int group, int tier, int state);
  const RebateGroup* GetRebateGiftData(int group) const;
  std::int64_t GetRechargeNum() const { return rechargeNum; }
  void SetXinQuTeHuiTips(int count) { xinQuTeHuiTips = count; }
  int GetXinQuTeHuiTips() const { return xinQuTeHuiTips; }

  static bool CheckOpenXQTH();
  static double GetXQTHLimitedTimeRechargeTime();
  static bool CheckOpenXQTHLimitedTimeRecharge();
  int CheckXQTHBoss() const;
  int CheckXQTHConsume() const;
  int CheckXQTHExchange() const;
  int CheckXQTHRebate() const;
  int CheckXQTHRecharge() const;
  bool IsShowXQTHRechargeBtn() const;
  static bool CheckXQTHLimitedTimeGiftBtn();
  bool CheckXQTHBtn() const;
  // Every boss of the group at that position of the sorted list killed and its reward not fetched.
  bool GetXQTeHuiPageAwardState(int position) const;

 private:
  std::string ActsInterp(int tab) const;
  void SortBossData();
  static void SortTiers(std::vector<RewardTier>& tiers);
  static void ApplyTierState(std::vector<RewardTier>& tiers, int pos, int state);

  // core
  std::map<int, std::string> OPEN_SERVER_ACTS_INTERPS;
  std::map<int, bool> all_acts_open_state_t;
  std::string lc_zb_first_win_name;
  std::optional<std::int64_t> open_ser_time;
  std::int64_t open_ser_time_source = 0;  // the open time open_ser_time was taken from

  // races and rankings
  std::map<int, std::vector<AthleticReward>> open_server_athletic_data_t;
  std::map<int, AthleticMyLv> open_server_athletic_my_lv_t;
  std::map<int, std::vector<AthleticRankEntry>> athletic_rank_data;
  std::map<int, AthleticMyRank> my_athletic_rank_info;
  std::array<std::string, 8> athletic_rank_tab_name;
  std::map<int, ChargeConsumeRank> charge_consume_data;
  std::map<int, SpendRankData> spend_rank_data;

  // gifts, bosses, tiers
  std::vector<OpenServerGiftGroup> gift_data_t;
  std::optional<std::map<int, OpenServerGiftState>> buy_info_group;
  std::vector<OpenServerBossGroup> boss_data;
  std::map<int, BossMsgEntry> boss_info;
  std::int64_t charge_money = 0;
  std::vector<RewardTier> charge_reward_data;
  std::optional<std::int64_t> xunbao_count;
  std::vector<RewardTier> xunbao_reward_data;

  // investment and the rest
  std::vector<ChargeInvestPeriod> charge_invest_data_list;
  std::int64_t charge_invest_today_get = 0;
  std::int64_t charge_invest_other_get = 0;
  int OpenServerChargeInvestTips = 1;
  FashionRecord open_ser_fashion_data;
  int fashion_rows = 0;
  std::int64_t all_ser_consume_cnt = 0;
  std::int64_t my_charge_cnt = 0;
  std::optional<std::vector<AllSrvConsumeTier>> allsrv_consume_awards;
  std::int64_t boss_score_count = 0;
  std::map<int, int> boss_score_awards;
  int used_cnt = 0;
  std::optional<std::vector<OpenSerJvBaoRecord>> jv_bao_record_list;
  std::int64_t needRechargeGoldNum = 0;
  std::int64_t costGoldNum = 0;

  // offers
  std::map<int, int> xqth_gift_bag_info;
  std::map<int, int> consumeState;
  std::int64_t consumeGold = 0;
  std::map<int, std::int64_t> buyItemData;
  ExchangeTotals exchangeData;
  std::map<int, RebateGroup> rebateData;
  std::int64_t rechargeNum = 0;
  int xinQuTeHuiTips = 1;
};
