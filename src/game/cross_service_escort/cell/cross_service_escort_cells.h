#pragma once
// The cross escort's list cells: the tabs of both score windows, the reward rows of the three
// pages and the ranking rows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"

// A tab: its title, the page it stands for (1 winning camp, 2 other camps, 3 personal) and
// whether its layout carries the red dot.
struct CrossEscortTab {
  std::string btnText;
  int index = 0;
  std::string name;  // the cell's node name
};

// A reward row: a camp band (its scores) or a personal row.
struct CrossEscortRewardRow {
  int row = 0;
  int low = 0;
  int high = 0;
  std::vector<AwardRecord> awards;
};

struct CrossEscortRankEntry {
  int rank = 0;
  std::string player_name;
  std::int64_t score = 0;
};

class CrossServiceEscortBtnCell : public LayoutCell {
 public:
  static constexpr const char* kSelected = "ffe38c";
  static constexpr const char* kNormal = "877a69";
  // The red dot follows the page's claim check when the layout draws one.
  explicit CrossServiceEscortBtnCell(nlohmann::json row_layout);
  const char* Kind() const override { return "CrossServiceEscortBtnCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;

 private:
  void ShowSelected(bool selected);
  const bool has_dot_;
};

// Up to three award cells of a row, centred as a group.
class CrossEscortAwardRow : public LayoutCell {
 public:
  static constexpr int kCells = 3;
  using LayoutCell::LayoutCell;

 protected:
  void BuildAwards();
  void ShowAwards(const std::vector<AwardRecord>& awards);

 private:
  std::array<engine::RefPtr<BaseCell>, kCells> cells_{};
};

// A camp band row; the winning and the other-camp rows differ in whose camp may claim.
class CrossServiceEscortBandCell : public CrossEscortAwardRow {
 public:
  explicit CrossServiceEscortBandCell(nlohmann::json row_layout)
      : CrossEscortAwardRow(std::move(row_layout), {620, 110}) {}

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  virtual bool IsWinRow() const = 0;
};

class CrossServiceEscortWinCell : public CrossServiceEscortBandCell {
 public:
  using CrossServiceEscortBandCell::CrossServiceEscortBandCell;
  const char* Kind() const override { return "CrossServiceEscortWinCell"; }

 protected:
  bool IsWinRow() const override { return true; }
};

class CrossServiceEscortLoseCell : public CrossServiceEscortBandCell {
 public:
  using CrossServiceEscortBandCell::CrossServiceEscortBandCell;
  const char* Kind() const override { return "CrossServiceEscortLoseCell"; }

 protected:
  bool IsWinRow() const override { return false; }
};

class CrossServiceEscortPersonalCell : public CrossEscortAwardRow {
 public:
  explicit CrossServiceEscortPersonalCell(nlohmann::json row_layout)
      : CrossEscortAwardRow(std::move(row_layout), {620, 110}) {}
  const char* Kind() const override { return "CrossServiceEscortPersonalCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class CrossServiceEscortJiFenRankCell : public LayoutCell {
 public:
  explicit CrossServiceEscortJiFenRankCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {600, 50}) {}
  const char* Kind() const override { return "CrossServiceEscortJiFenRankCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
