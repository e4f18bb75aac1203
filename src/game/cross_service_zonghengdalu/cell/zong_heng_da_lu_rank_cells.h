#pragma once
// The land-war rank window's rows: personal and camp ranking rows, the reward tier row of the
// three reward tabs (and of the award window), the mineral row, and the award window's button.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/ranked_cross.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"

// A ranking row with its position from 1.
struct ZhdlRankRow {
  int position = 0;
  ZongHengDaLuRankRow row;
};

// A camp's name by id ("--" for a camp outside 1-8, logged once).
std::string ZongHengDaLuTeamName(int team_id);

class CrossServiceZongHengDaLuRankPersonalCell : public LayoutCell {
 public:
  // Name, merit and camp colours by position; other rows "feffe6".
  static std::string ColourAt(int position);
  // Inspecting a row: kind (2 simple, 1 full), name and id, taken when it was clicked.
  using Inspect = std::function<void(int kind, const std::string& name, std::int64_t id, bool simple)>;

  CrossServiceZongHengDaLuRankPersonalCell(nlohmann::json row_layout, Inspect inspect)
      : LayoutCell(std::move(row_layout), {700, 60}), inspect_(std::move(inspect)) {}
  const char* Kind() const override { return "CrossServiceZongHengDaLuRankPersonalCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  Inspect inspect_;
};

class CrossServiceZongHengDaLuRankTeamCell : public LayoutCell {
 public:
  explicit CrossServiceZongHengDaLuRankTeamCell(nlohmann::json row_layout)
      : LayoutCell(std::move(row_layout), {700, 60}) {}
  const char* Kind() const override { return "CrossServiceZongHengDaLuRankTeamCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A tier of a rank reward table as a row shows it: the player's state and rank in that list and
// the list's rank type (1 personal, 2 camp).
struct ZhdlTierRow {
  RankTier tier;
  int state = 0;
  int rank = 0;
  int rankType = 1;
};

// The reward tier row; each activity's row claims through its own request.
class RankRewardTierCell : public LayoutCell {
 public:
  static constexpr int kCells = 4;
  static constexpr double kCellGap = 57;
  static constexpr double kCellScale = 0.7;
  using Claim = std::function<void(int rank_type)>;

  RankRewardTierCell(nlohmann::json row_layout, Claim claim)
      : LayoutCell(std::move(row_layout), {560, 80}), claim_(std::move(claim)) {}
  const char* Kind() const override { return "RankRewardTierCell"; }
  BaseCell* GetItemCell(int n) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  Claim claim_;
  std::array<engine::RefPtr<BaseCell>, kCells> cells_{};
};

class CrossServiceZongHengDaLuRankItemCell : public RankRewardTierCell {
 public:
  explicit CrossServiceZongHengDaLuRankItemCell(nlohmann::json row_layout);
  const char* Kind() const override { return "CrossServiceZongHengDaLuRankItemCell"; }
};
class CrossServiceZongHengDaLuKunShouZhiDouItemCell : public RankRewardTierCell {
 public:
  explicit CrossServiceZongHengDaLuKunShouZhiDouItemCell(nlohmann::json row_layout);
  const char* Kind() const override { return "CrossServiceZongHengDaLuKunShouZhiDouItemCell"; }
};
class CrossServiceCrossLandDailyRewRankItemCell : public RankRewardTierCell {
 public:
  explicit CrossServiceCrossLandDailyRewRankItemCell(nlohmann::json row_layout);
  const char* Kind() const override { return "CrossServiceCrossLandDailyRewRankItemCell"; }
};

class CrossServiceZongHengDaLuRankMineralCell : public LayoutCell {
 public:
  static constexpr int kCells = 3;
  explicit CrossServiceZongHengDaLuRankMineralCell(nlohmann::json row_layout)
      : LayoutCell(std::move(row_layout), {700, 70}) {}
  const char* Kind() const override { return "CrossServiceZongHengDaLuRankMineralCell"; }
  // Shown or hidden; shown: 0 disabled, 1 enabled, other claimed.
  void setGetBtnState(bool shown, int state = 0);
  BaseCell* GetItemCell(int n) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::array<engine::RefPtr<BaseCell>, kCells> cells_{};
};

// A button of the award window: its title and the reward state whose tip it shows.
struct ZhdlAwardBtn {
  std::string text;
  int state = 0;
  int index = 0;
};

class CrossServiceZongHengDaLuRankBtnCell : public LayoutCell {
 public:
  explicit CrossServiceZongHengDaLuRankBtnCell(nlohmann::json row_layout)
      : LayoutCell(std::move(row_layout), {160, 60}) {}
  const char* Kind() const override { return "CrossServiceZongHengDaLuRankBtnCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;
};
