#pragma once
// Rows of the task tracker: the main-quest row, the side rows (a quest or a guide shortcut) and
// the fight-position choice of the main quest's pop-up. A row never sends a request itself:
// quests run through the task controller, shortcuts open their link.
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/pressed_row.h"
#include "game/task/task_data.h"

// A guide shortcut of the side list: an operation guide row, or the boss-hunt row (gtype 5).
struct TrackerGuideRow {
  int gtype = 0;
  std::string name;  // rich text; for the boss-hunt row a format (title, colour, kills)
  std::optional<int> teleId;
  std::optional<int> wndId;
  int open_level = 0;
  int guide_id = 0;
};

// One side entry: a quest (task set) or a guide row.
struct SubTaskEntry {
  std::optional<TaskInfo> task;
  TrackerGuideRow guide;
};

// A fight-position choice of a main quest.
struct FightPosChoice {
  std::string name;
  int teleId = 0;
};

// The text the pattern leaves behind, every occurrence removed.
std::string TrimPatternString(std::string_view text, std::string_view pattern);

class MainuiTaskItemReander : public BaseRender, public PressedRow {
 public:
  static constexpr double kWidth = 355;
  static constexpr double kHeight = 92;
  double PressedScale() const override { return 1.03; }
  const char* Kind() const override { return "MainuiTaskItemReander"; }

  bool CompareGuideData(int id) const;
  const std::string& GetRichContent() const { return rich_content_; }
  const std::string& GetTitleText() const { return title_text_; }
  int GetTaskId() const { return task_id_; }
  engine::Node* GetEffect() const { return effect_.get(); }

  // The tracker's row click: the pop-up for a quest with fight positions, else the quest runs.
  void OnRowClick();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // A tapped quest runs at once; the row keeps no selection frame (nor does a side row).
  void CreateSelectEffect() override {}

  void SetMyRichDesc(std::string text) { rich_content_ = std::move(text); }
  void FormatValue(std::int64_t have, std::int64_t need);
  // Builds the description of the quest the row shows (empty when it has nothing to say).
  void ParseDesc(const TaskInfo& task);
  void RefreshRichTextContent(double size);
  // Copies the state, closes the windows its auto-close entry names and shows its effect.
  void CommonFlush(const TaskInfo& task);

  int task_id_ = 0;
  int task_state_ = 0;
  std::int64_t cur_value_ = 0;
  std::string rich_content_;
  std::string title_text_;
  engine::RefPtr<engine::RichText> title_, desc_;
  engine::RefPtr<BaseCell> item_cell_;
  engine::RefPtr<engine::AnimSprite> effect_;
};

class MainuiSubTaskItemReander : public MainuiTaskItemReander {
 public:
  static constexpr double kWidth = 284;
  static constexpr double kHeight = 52;
  const char* Kind() const override { return "MainuiSubTaskItemReander"; }
  double PressedScale() const override { return 1.005; }

  bool CompareGuideData(int id) const;
  engine::Node* GetGuideView() const { return guide_node_.get(); }
  bool IsGlowShown() const;
  bool IsSpecialBgShown() const { return special_bg_ && special_bg_->IsVisible(); }
  const std::string& GetIconPath() const { return icon_path_; }
  void OnRowClick();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void SetGlow(bool show);
  engine::RefPtr<engine::Layout> guide_node_;
  engine::RefPtr<engine::ImageView> type_icon_, special_bg_;
  engine::RefPtr<engine::AnimSprite> glow_;
  std::string icon_path_;
};

class RecommendFightPosCell : public BaseRender {
 public:
  static constexpr double kWidth = 144;
  static constexpr double kHeight = 44;
  const char* Kind() const override { return "RecommendFightPosCell"; }
  engine::Button* GetButton() const { return btn_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnChoose();
  engine::RefPtr<engine::Button> btn_;
};
