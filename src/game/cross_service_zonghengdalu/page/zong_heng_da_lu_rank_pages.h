#pragma once
// The land-war rank window's six pages: the personal and camp rankings, the rank reward tabs of
// the land war, the beast battle and the daily bounty (one template), and the mineral ranking.
// Each is built on its tab's first load, stays bound to its answers until the window lets its
// widgets go, and touches no other controller while it is made.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/ranked_cross.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class CrossServiceZongHengDaLuRankPage : public TabPage {
 public:
  // Rank type 1 personal (rows with a view button), 2 camp.
  explicit CrossServiceZongHengDaLuRankPage(int rank_type) : rank_type_(rank_type) {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushPageView();
  ListView* GetList() const { return list_.get(); }
  bool IsBuilt() const { return view_ != nullptr; }
  int GetRedraws() const { return redraws_; }

 private:
  void Inspect(int kind, const std::string& name, std::int64_t id, bool simple);
  int rank_type_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  ScopedNotify browse_;
  int redraws_ = 0;
};

class CrossServiceZongHengDaLuPersonalRankPage : public CrossServiceZongHengDaLuRankPage {
 public:
  CrossServiceZongHengDaLuPersonalRankPage() : CrossServiceZongHengDaLuRankPage(1) {}
};
class CrossServiceZongHengDaLuTeamRankPage : public CrossServiceZongHengDaLuRankPage {
 public:
  CrossServiceZongHengDaLuTeamRankPage() : CrossServiceZongHengDaLuRankPage(2) {}
};

// What the reward tab of one activity draws from.
struct RankRewardMember {
  std::string prefix;  // node names; the land war's are the bare names
  RankMyInfo mine;
  std::vector<RankTier> personal, camp;
  std::string rank_line, team_rank_line, score_line, team_score_line;
};

class RankRewardPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // Redraws from the model; with `jump` the four grids return to their tops.
  void OnUpdataRank(bool jump);
  // 1 personal first place, 2 other personal tiers, 3 camp first place, 4 other camp tiers.
  GridScroll* GetGrid(int n) const;
  bool IsBuilt() const { return view_ != nullptr; }
  // The node of this tab's name `base` ("myRankNum" -> "kszdMyRankNum").
  std::string NodeName(std::string_view base) const;

 protected:
  virtual std::string Prefix() const = 0;
  virtual RankRewardMember Member() const = 0;
  virtual void Query() const = 0;
  virtual const EventId<>& StandingEvent() const = 0;
  virtual RenderFactory RowFactory(nlohmann::json row) const = 0;

 private:
  // The down arrow of an other-tiers grid follows its scrolling; the edge notices leave it.
  void OnGridScroll(engine::ScrollView* grid, const std::string& arrow, engine::ScrollView::ScrollNotice notice);
  XuiBaseView* view_ = nullptr;
  std::array<std::unique_ptr<GridScroll>, 4> grids_;
  ScopedBinding binding_;
};

class CrossServiceZongHengDaLuAwardsPage : public RankRewardPage {
 protected:
  std::string Prefix() const override { return ""; }
  RankRewardMember Member() const override;
  void Query() const override;
  const EventId<>& StandingEvent() const override;
  RenderFactory RowFactory(nlohmann::json row) const override;
};

class CrossServiceZongHengDaLuKunShouZhiDouPage : public RankRewardPage {
 protected:
  std::string Prefix() const override { return "kszd"; }
  RankRewardMember Member() const override;
  void Query() const override;
  const EventId<>& StandingEvent() const override;
  RenderFactory RowFactory(nlohmann::json row) const override;
};

class CrossServiceCrossLandDailyRewRankPage : public RankRewardPage {
 protected:
  std::string Prefix() const override { return "dailyRew"; }
  RankRewardMember Member() const override;
  void Query() const override;
  const EventId<>& StandingEvent() const override;
  RenderFactory RowFactory(nlohmann::json row) const override;
};

class CrossServiceZongHengDaLuMineralPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushPageView();
  void UpdatMyData();
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding rank_binding_, mine_binding_;
  engine::RefPtr<engine::RichText> min_need_;
};

// The land-war, beast-battle and daily-bounty tier tables.
std::vector<RankTier> LandWarTiers(const char* key);
std::vector<RankTier> FamilyTiers(const char* table, const char* key);
int TableInt(const char* table, const char* key);
