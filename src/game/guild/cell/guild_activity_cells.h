/*
 * Declares the row data and the cells that draw it for three lists. GuildBossCell and
 * GuildContributionCell build their own nodes in CreateChild and fill them in OnFlush, while
 * GuildTaskCell gives RichLineCell one rich text string per row. The static text builders take a
 * plain row, so a line can be made without a cell.
 */
#pragma once
// The cells of the guild activity page: a boss card, a task row and a contribution ranking row.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/common/model_animate.h"
#include "game/common/rich_line_cell.h"

struct GuildBossCardEntry {
  int index = 0;  // the boss position
  nlohmann::json config;
  bool isOpen = false;
  bool isLock = false;
  bool isShowOpenMessage = false;
};

struct GuildTaskRow {
  std::string name;
  int progressNum = 0;
  int allProgressNum = 0;
  int state = 1;  // 1 the current task, 2 the next one
};

struct GuildContributionRow {
  int rankNum = 0;
  std::string name;
  std::int64_t contributionNum = 0;
  std::int64_t needNum = 0;
};

class GuildBossCell : public BaseRender {
 public:
  static constexpr double kW = 180, kH = 240;
  GuildBossCell();
  ~GuildBossCell() override;
  const char* Kind() const override { return "GuildBossCell"; }
  // The pointer is borrowed: model_ keeps ownership, so it must not be deleted or held longer than
  // the cell lives.
  const ModelAnimate* GetModel() const { return model_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::ImageView> bg_, lock_msg_, lock_mark_;
  engine::RefPtr<engine::Layout> model_pane_;
  engine::RefPtr<engine::Text> name_, open_msg_;
  std::unique_ptr<ModelAnimate> model_;
};

class GuildTaskCell : public RichLineCell<GuildTaskRow> {
 public:
  static constexpr double kW = 400, kH = 26;
  GuildTaskCell() : RichLineCell({kW, kH}, "txt_guild_task", 22) {}
  const char* Kind() const override { return "GuildTaskCell"; }
  static std::string LineText(const GuildTaskRow& row);

 protected:
  // Forwards to the static LineText, so a drawn row and a direct call give the same string.
  std::string Line(const GuildTaskRow& row) const override { return LineText(row); }
};

class GuildContributionCell : public BaseRender {
 public:
  static constexpr double kW = 360, kH = 35;
  const char* Kind() const override { return "GuildContributionCell"; }
  static std::string ContributionText(const GuildContributionRow& row);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // The empty override keeps a selected ranking row from getting a highlight.
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> rank_, name_;
  engine::RefPtr<engine::RichText> num_;
};
