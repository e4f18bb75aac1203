#pragma once
// The land war as the server told it: every record absent until its message arrives, read
// through getters that give the defaults meanwhile; and the land war's time and place questions.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

struct ZongHengDaLuActNpc {
  int id = 0;
  int scene = 0;
  int posx = 0;
  int posy = 0;
};

// A row of the land-war schedule (CrossZongHengDaLuActivityGuideCfg) as far as its NPC goes.
struct ZongHengDaLuActInfo {
  int id = 0;
  std::optional<ZongHengDaLuActNpc> npc;
};

// A row of the land-war schedule (CrossZongHengDaLuActivityGuideCfg) as far as its timing goes.
struct ZongHengDaLuActSchedule {
  int id = 0;
  int teleId = 0;
  std::vector<AwardRecord> showAwards;
};

// A row of a land-war rank list. Personal rows fill roleName, roleId, teamId, junGong and
// is_simple; camp rows teamId, junShi, haoYiNum, roleName and junGong; mineral rows teamId and
// teamNum. A row without a name keeps nothing in roleName.
struct ZongHengDaLuRankRow {
  std::optional<std::string> roleName;
  std::int64_t roleId = 0;
  int teamId = 0;
  std::int64_t junGong = 0;
  bool is_simple = false;
  std::int64_t junShi = 0;
  int haoYiNum = 0;
  std::int64_t teamNum = 0;
};

struct ZongHengDaLuRankGift {
  int myRankNum = 0;
  std::int64_t myScore = 0;
  int myRankGiftState = 0;
  int myTeamRankNum = 0;
  std::int64_t myTeamScore = 0;
  int myTeamRankState = 0;
};

struct ZongHengDaLuRoleRecord {
  std::int64_t junShi = 0;
  int teamRunkNum = 0;
  int teamKill = 0;
  std::int64_t teamMineral = 0;
  std::int64_t junGong = 0;
  int myRunkNum = 0;
  int myKill = 0;
  std::int64_t myMineral = 0;
};

struct ZongHengDaLuBaoXiang {
  int x = 0;
  int y = 0;
  int state = 0;
};

struct ZongHengDaLuGateHp {
  std::int64_t cityGateHp = 1;
  std::int64_t generalHp = 1;
};

struct ZongHengDaLuCampRecord {
  std::int64_t score = 0;
  std::vector<int> teamIdArr;
};

struct ZongHengDaLuCampRankEntry {
  int rankNum = 0;
  int campId = 0;
};

struct ZongHengDaLuCampRank {
  std::vector<ZongHengDaLuCampRankEntry> rankData;
  std::map<int, ZongHengDaLuCampRankEntry> campData;
};

struct ZongHengDaLuMineral {
  std::int64_t myNum = 0;
  int myTeamId = 0;
  int getState = 0;
};

struct EndlessTrainInfo {
  int act_state = 0;
  int boss_state = 1;
  int drop_item_i = 1;
  int soul_body_i = 1;
};

class CrossServiceZongHengDaLuData : public Singleton<CrossServiceZongHengDaLuData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossServiceZongHengDaLuData] Attemp to create a singleton twice !";

  CrossServiceZongHengDaLuData() = default;

  // ---- records, set by the controller's handlers ----
  void SetCongLinExchangeNum(int single, int batch, int saved);
  void SetZongHengDaLuRank(int type, std::vector<ZongHengDaLuRankRow> list) { rank_[type] = std::move(list); }
  void SetZongHengDaLuRankGiftData(const ZongHengDaLuRankGift& r) { rank_gift_ = r; }
  void SetZongHengDaLuRoleData(const ZongHengDaLuRoleRecord& r) { role_data_ = r; }
  void SetBaoXiangInfoData(const ZongHengDaLuBaoXiang& r) { bao_xiang_ = r; }
  void SetHpInfoData(const ZongHengDaLuGateHp& r) { hp_ = r; }
  void SetCampInfoData(ZongHengDaLuCampRecord r) { camp_ = std::move(r); }
  void SetCampRankData(ZongHengDaLuCampRank r) { camp_rank_ = std::move(r); }
  void SetMyMineralData(const ZongHengDaLuMineral& r) { myMineralData = r; }
  // The activity message sets only act_state; the boss message only the three indexes.
  void SetEndlessTrainActState(int act_state) { endless_train_info.act_state = act_state; }
  void SetEndlessTrainBossState(int boss_state, int drop_item_i, int soul_body_i);

  struct CongLinNum {
    int single = 0;
    int batch = 0;
    int saved = 0;
  };
  CongLinNum GetCongLinExchangeNum() const { return conglin_.value_or(CongLinNum{}); }
  // The list of that type in rank order; empty before its first answer.
  const std::vector<ZongHengDaLuRankRow>& GetZongHengDaLuRank(int type) const;
  ZongHengDaLuRankGift GetZongHengDaLuRankGiftData() const { return rank_gift_.value_or(ZongHengDaLuRankGift{}); }
  bool HasRankGiftData() const { return rank_gift_.has_value(); }
  ZongHengDaLuRoleRecord GetZongHengDaLuRoleData() const { return role_data_.value_or(ZongHengDaLuRoleRecord{}); }
  ZongHengDaLuBaoXiang GetBaoXiangInfoData() const { return bao_xiang_.value_or(ZongHengDaLuBaoXiang{}); }
  // Gate and general at 1 until the first record; a received 0 (a fallen gate) stays 0.
  ZongHengDaLuGateHp GetHpInfoData() const { return hp_.value_or(ZongHengDaLuGateHp{}); }
  ZongHengDaLuCampRecord GetCampInfoData() const { return camp_.value_or(ZongHengDaLuCampRecord{}); }
  // Camps 1 to 8 in ranks 1 to 8 until the first record.
  ZongHengDaLuCampRank GetCampRankData() const;
  const EndlessTrainInfo& GetEndlessTrainInfo() const { return endless_train_info; }

  // Read directly by the mining button, the ore window and the mineral tab.
  std::optional<ZongHengDaLuMineral> myMineralData;
  bool haveMineral = false;
  std::int32_t mineralState = 0;
  EndlessTrainInfo endless_train_info;

  // Walks the main role back to its camp's return NPC: inside the camp's floor scene to
  // returnNPC2, elsewhere to returnNpc (camp 0 counts as 1). Nothing without a main role or floor.
  static void GoBackService();

  // The first schedule row with that id; nothing without one.
  static std::optional<ZongHengDaLuActInfo> GetActInfo(int id);
  // The schedule row of the land-war activity running now (open-server day, week day and daily
  // window of the server clock in local time), or nothing; nothing without the tables.
  static std::optional<ZongHengDaLuActSchedule> GetActOpenStateInfo();
  // Whether {{h1, m1}, {h2, m2}} holds hour h, minute m: the start inclusive, the end exclusive,
  // and a window within one hour runs from its start minute to that hour's end.
  static bool InTimeWindow(int h1, int m1, int h2, int m2, int h, int m);
  // Whether the land war's award window is open: open-server day from `openDay` of
  // CrossZongHengDaLuActivityOpenCfg and the server clock in `openShowAwardsTime` by the window
  // test; the week day plays no part.
  static bool IsGetAwardsTime();
  // The open camps of the small map's last answer; nothing before it.
  static std::optional<int> OpenCampNum();
  static void SetOpenCampNum(int n);

 private:
  std::optional<CongLinNum> conglin_;
  std::map<int, std::vector<ZongHengDaLuRankRow>> rank_;
  std::optional<ZongHengDaLuRankGift> rank_gift_;
  std::optional<ZongHengDaLuRoleRecord> role_data_;
  std::optional<ZongHengDaLuBaoXiang> bao_xiang_;
  std::optional<ZongHengDaLuGateHp> hp_;
  std::optional<ZongHengDaLuCampRecord> camp_;
  std::optional<ZongHengDaLuCampRank> camp_rank_;
};
