#pragma once
// What a dungeon run or sweep earned: the material dungeon's clear award (single or double,
// claimed by itself after 30 seconds), the sweep's items (two windows of one kind) and the night
// fight's result.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class FubenAwardResultOneView : public XuiBaseView {
 public:
  static constexpr int kCountdown = 30;
  static constexpr int kDoubleGlowEffect = 11;
  FubenAwardResultOneView();
  ~FubenAwardResultOneView() override;
  // The finished dungeon's index: stores it, opens and refreshes.
  void SetData(int page);
  int GetPage() const { return page_; }
  int GetTime() const { return time_; }
  engine::AnimSprite* GetDoubleEffect() const { return double_effect_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Tick();
  void SetPriceText();
  static void Fetch(int rate);

  int page_ = 0;
  int time_ = kCountdown;
  std::array<std::array<engine::RefPtr<BaseCell>, 2>, 2> cells_{};
  engine::RefPtr<engine::AnimSprite> double_effect_;
  TimerHandle tick_;
  ScopedBinding attr_binding_;
  ScopedBinding scene_binding_;
};

// A sweep's items in one row of cells, centred under three; closed by a tap outside it or a
// scene change.
class SweepAwardListView : public XuiBaseView {
 public:
  static constexpr double kGap = 38;
  ~SweepAwardListView() override;
  void SetData(std::vector<ItemDataWrapper> list);
  std::size_t GetCellCount() const { return cells_.size(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }

 protected:
  // The layout's panel the cells go on and the placeholder they are laid out in.
  struct Nodes {
    std::string_view strip;
    std::string_view area;
  };
  SweepAwardListView(std::string_view view_name, Nodes nodes, bool sound);
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  Nodes nodes_;
  bool sound_;
  std::optional<std::vector<ItemDataWrapper>> data_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::Node* strip_ = nullptr;
  ScopedBinding scene_binding_;
};

// The material dungeon sweep's result.
class FubenAwardResultTwoView : public SweepAwardListView {
 public:
  FubenAwardResultTwoView();
};

// A second sweep-award list: not modal and silent.
class SweepSuccRewardShowView : public SweepAwardListView {
 public:
  SweepSuccRewardShowView();
};

struct NightFightRankEntry {
  std::string name;
  int score = 0;
  int lv = 0;
};

struct NightFightAward {
  int id = 0;
  int count = 0;
  int is_bind = 0;
};

struct NightFightResultRecord {
  int my_rank = 0;
  int my_score = 0;
  std::vector<NightFightRankEntry> rank_data;
  std::vector<NightFightAward> awards_t;
};

class NightFightResultView : public XuiBaseView {
 public:
  static constexpr int kRows = 3;
  static constexpr int kCells = 7;
  NightFightResultView();
  ~NightFightResultView() override;
  void SetViewData(const NightFightResultRecord& record) { view_data_ = record; }
  const std::array<engine::RefPtr<BaseCell>, kCells>& GetCells() const { return cells_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::optional<NightFightResultRecord> view_data_;
  std::array<engine::RefPtr<BaseCell>, kCells> cells_{};
};
