#pragma once
// The weekly world boss window (one row per week day, the day's boss, its shown awards, the
// activity's times and the challenge button) and the pop-up list of world boss kills.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/boss/boss_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/single_page_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// One kill of the history.
struct WorldBossKillRecord {
  int boss_id = 0;
  std::string name;
  std::int64_t time = 0;
};

class WorldBossRender : public LayoutCell {
 public:
  static constexpr engine::Color3B kTodayColour{170, 255, 255};
  explicit WorldBossRender(nlohmann::json layout) : LayoutCell(std::move(layout), {260, 90}) {}
  const char* Kind() const override { return "WorldBossRender"; }
  // Today's row in the today colour with its head in colour; the others white and grey.
  void Recolour();
  bool IsToday() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class WorldBossView : public SinglePageView {
 public:
  static constexpr int kCells = 9;
  static constexpr int kActivityList = 1;
  static constexpr int kActivityId = 39;
  static constexpr double kColourInterval = 60;
  static constexpr std::uint8_t kOutlineAlpha = 150;
  WorldBossView();
  ~WorldBossView() override;
  // Today's position in the week list: the server's week day with Sunday as 7.
  static int TodayPosition();
  int GetSelectIndex() const { return select_index; }
  ListView* GetList() const { return boss_personal_list.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return boss_per_cell; }
  ModelAnimate* GetModel() const { return monster_display.get(); }
  void ColourLabel();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SelectToday();
  void ShowDay(const BossData::WorldBossDay& day, int position);
  void OnPassDay();
  void OnHistory();

  std::unique_ptr<ListView> boss_personal_list;
  std::unique_ptr<ModelAnimate> monster_display;
  std::vector<engine::RefPtr<BaseCell>> boss_per_cell;
  engine::Text* lbl_addCntCD = nullptr;
  std::optional<BossData::WorldBossDay> select_data;
  int select_index = 1;
  TimerHandle timer;
  ScopedBinding pass_day_evt;
};

class WorldBossKillRecordItem : public LayoutCell {
 public:
  static constexpr const char* kOwnColour = "00ff00";
  static constexpr const char* kOtherColour = "1aa1ff";
  explicit WorldBossKillRecordItem(nlohmann::json layout) : LayoutCell(std::move(layout), {460, 36}) {}
  const char* Kind() const override { return "WorldBossKillRecordItem"; }
  // The row's rich text; the killer's name shows as written.
  static std::string LineText(const WorldBossKillRecord& record);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class WorldBossKillHistoryView : public SinglePageView {
 public:
  WorldBossKillHistoryView();
  ~WorldBossKillHistoryView() override;
  void SetData(std::optional<int> boss_id) { cur_boss_id = boss_id; }
  std::optional<int> GetBossId() const { return cur_boss_id; }
  ListView* GetList() const { return name_list.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> name_list;
  std::optional<int> cur_boss_id;
  std::vector<WorldBossKillRecord> records_;
};
