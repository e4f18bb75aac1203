#pragma once
// The season-pass window's cells: a day button, a challenge task and a level reward of one track.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_rules.h"

class VorlanZhanLingTiaoZhanDayCell : public LayoutCell {
 public:
  explicit VorlanZhanLingTiaoZhanDayCell(nlohmann::json row) : LayoutCell(std::move(row), {150, 60}) {}
  const char* Kind() const override { return "VorlanZhanLingTiaoZhanDayCell"; }
  // The button's label for an entry: done, a single day, or a week.
  static std::string Label(const vorlan_zhan_ling::DayEntry& e);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
};

class VorlanZhanLingTiaoZhanCell : public LayoutCell {
 public:
  explicit VorlanZhanLingTiaoZhanCell(nlohmann::json row) : LayoutCell(std::move(row), {200, 150}) {}
  const char* Kind() const override { return "VorlanZhanLingTiaoZhanCell"; }
  // Closes the pass window after a go-to.
  void SetOnGoto(std::function<void()> fn) { on_goto_ = std::move(fn); }
  bool CompareGuideData(int achieve_id) const;
  engine::Node* GetGuideView();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::function<void()> on_goto_;
};

// One level's rewards on one track.
struct VorlanZhanLingLevelEntry {
  int lv = 0;
  int type = 1;         // 1 platinum, 2 gold
  bool isShow = false;  // a preview cell
};

class VorlanZhanLingAwardCell : public LayoutCell {
 public:
  static constexpr int kItems = 4;
  explicit VorlanZhanLingAwardCell(nlohmann::json row) : LayoutCell(std::move(row), {101, 200}) {}
  const char* Kind() const override { return "VorlanZhanLingAwardCell"; }
  const vorlan_zhan_ling::LevelCell& Shown() const { return shown_; }
  // A touch that no item takes: the claim when the cell allows it.
  void OnCellTouch();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> items_;
  std::vector<engine::RefPtr<engine::ImageView>> glows_;
  vorlan_zhan_ling::LevelCell shown_;
};

// ---- the pop-ups' cells ----

// A level purchase option: its row of BuyLevel and its position there (from 1).
struct VorlanZhanLingLvOption {
  WarOrderBuyLevel config;
  int index = 0;
};

class VorlanZhanLingBuyLvCell : public LayoutCell {
 public:
  explicit VorlanZhanLingBuyLvCell(nlohmann::json row) : LayoutCell(std::move(row), {520, 100}) {}
  const char* Kind() const override { return "VorlanZhanLingBuyLvCell"; }
  // "00ff00" when the role holds the price in the option's money, else "ff0000".
  static const char* PriceColour(int award_type, int cost);

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// One showcase award: the item (whatever the role's profession and sex) and the gold marker.
class VorlanZhanLingLvAwardItemCell : public BaseRender {
 public:
  static constexpr double kW = 100, kH = 90;
  const char* Kind() const override { return "VorlanZhanLingLvAwardItemCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> item_;
  engine::RefPtr<engine::ImageView> marker_;
};

// One showcase row: its title over its awards, five to a line.
class VorlanZhanLingLvAwardCell : public BaseRender {
 public:
  static constexpr int kPerLine = 5;
  static constexpr double kLineH = 95, kTitleH = 50, kWidth = 470;
  // A row's height for its number of awards.
  static double RowHeight(int awards);
  const char* Kind() const override { return "VorlanZhanLingLvAwardCell"; }
  VorlanZhanLingLvAwardItemCell* GetItemCell(int n) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  // Item cells up to n, hidden until filled.
  void GrowItems(std::size_t n);
  engine::RefPtr<engine::Text> title_;
  std::vector<engine::RefPtr<VorlanZhanLingLvAwardItemCell>> items_;
};
