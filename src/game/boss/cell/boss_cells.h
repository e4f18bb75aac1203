#pragma once
// The list rows of the boss window's pages: the boss button row (world tiers, personal bosses),
// the world scene row, the hunt group and boss row, the sprite floor row and its way row.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "game/boss/boss_data.h"
#include "game/common/accordion.h"
#include "game/common/layout_cell.h"

namespace boss_ui {
inline constexpr const char* kSelectedName = "ffe38c";
inline constexpr const char* kNormalName = "877a69";
inline constexpr double kFontSize = 20;
engine::Color3B C3(const COLOR3B& c);
// "stamp_44" when nothing lives, "stamp_43" while a corpse can be dug, else none.
std::optional<std::string> StampOf(bool killed, bool digging);
}  // namespace boss_ui

// A row of BossBtnCell: a world tier or a personal boss.
struct BossBtnRow {
  std::string name;
  std::optional<int> haveNum;
  int waBaoCdTime = 0;
  std::optional<int> remindTips;
  int type = 0;       // the world tier
  int index = 0;      // the personal boss's position in its table
  int pageIndex = 0;  // 3 on the personal page
  std::optional<PersonalBossRow> config;
};

class BossBtnCell : public LayoutCell {
 public:
  explicit BossBtnCell(nlohmann::json layout) : LayoutCell(std::move(layout), {220, 70}) {}
  const char* Kind() const override { return "BossBtnCell"; }
  const BossBtnRow* Row() const { return GetDataAs<BossBtnRow>(); }
  engine::ImageView* GetStamp() const { return state_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  engine::Text* name_ = nullptr;
  engine::ImageView* state_ = nullptr;
  engine::Node* select_bg_ = nullptr;
  engine::Node* remind_ = nullptr;
};

class BossPosCell : public LayoutCell {
 public:
  static constexpr double kBestRotation = 35;
  explicit BossPosCell(nlohmann::json layout) : LayoutCell(std::move(layout), {590, 100}) {}
  const char* Kind() const override { return "BossPosCell"; }
  const WorldBossScene* Row() const { return GetDataAs<WorldBossScene>(); }
  engine::Node* GetGuideView() const { return go_btn_; }
  void OnClickGo();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::Text* map_name_ = nullptr;
  engine::RichText* need_[3] = {nullptr, nullptr, nullptr};
  engine::Text* num_ = nullptr;
  engine::Node* best_ = nullptr;
  engine::Button* go_btn_ = nullptr;
};

// One listed hunt boss as the hunt pages build it.
// The record and the entry are shared by the group row, its child row and the shown boss, so a
// rebuild copies neither.
struct HuntBossEntry {
  std::shared_ptr<const MonsterRecord> bossInfo;  // nothing when the monster has no record
  std::string name;
  HuntBossRow config;
  int haveNum = 1;
  int waBaoCdTime = 0;
};

struct HuntGroupRow {
  std::string name;
  int index = 0;  // the tabidx
  std::vector<std::shared_ptr<const HuntBossEntry>> child;
};

struct HuntBossListRow {
  std::string name;
  int mainIndex = 0;
  int subIndex = 0;
  std::shared_ptr<const HuntBossEntry> bossData;  // never null
};

class BossRareBtnCell : public AccordionItemRender {
 public:
  static constexpr double kHeight = 54;
  static constexpr double kChildIndent = 16;
  BossRareBtnCell(double width, bool child);
  const char* Kind() const override { return "BossRareBtnCell"; }
  engine::ImageView* GetStamp() const { return stamp_.get(); }
  engine::ImageView* GetArrow() const { return arrow_.get(); }
  engine::Text* GetTitle() const { return title_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  // The list draws every row again on each rebuild: what a row already shows is not set again.
  void SetTitle(const std::string& name);
  void SetStamp(const std::optional<std::string>& name);
  void SetArrow(const char* name);

  engine::RefPtr<engine::ImageView> bg_, select_bg_, arrow_, stamp_;
  engine::RefPtr<engine::Text> title_;
  std::string title_from_;  // the name the title was cut from
  bool bg_set_ = false;
  std::string arrow_shown_, stamp_shown_;
};

class SpriteBossBtnCell : public LayoutCell {
 public:
  static constexpr double kRaise = 10;
  explicit SpriteBossBtnCell(nlohmann::json layout) : LayoutCell(std::move(layout), {220, 70}) {}
  const char* Kind() const override { return "SpriteBossBtnCell"; }
  const SpriteBossFloorCfg* Row() const { return GetDataAs<SpriteBossFloorCfg>(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  engine::Text* name_ = nullptr;
  engine::Text* open_tip_ = nullptr;
  engine::Node* state_ = nullptr;
  engine::Node* select_bg_ = nullptr;
  double name_y_ = 0;
};

struct WayRow;
class SpriteBossWayItem : public LayoutCell {
 public:
  explicit SpriteBossWayItem(nlohmann::json layout) : LayoutCell(std::move(layout), {190, 40}) {}
  const char* Kind() const override { return "SpriteBossWayItem"; }
  void OnClickLink();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::Text* desc_ = nullptr;
  engine::Text* link_ = nullptr;
};
