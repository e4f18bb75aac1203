#pragma once
// The drop-log tab: the rare drops (level 2) above, the other boss drops (level 1) below, one
// line per drop, newest first.
#include <memory>
#include <string>

#include "engine/text.h"
#include "game/boss/boss_data.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

class BossDropLogCell : public LayoutCell {
 public:
  explicit BossDropLogCell(nlohmann::json layout) : LayoutCell(std::move(layout), {820, 40}) {}
  const char* Kind() const override { return "BossDropLogCell"; }
  // A line shows its record and the tables alone: a refresh of the same log draws nothing again.
  bool DrawsFromRowAlone() const override { return true; }
  // "%Y-%m-%d %H:%M:%S" in local time.
  static std::string TimeText(std::int64_t drop_time);
  // The rich text of one drop; the killer's name is shown as written.
  static std::string LogText(const BossDropRecordRow& row);
  std::string GetTimeText() const { return time_ ? time_->GetString() : std::string(); }
  engine::RichText* GetLog() const { return log_; }
  bool IsStateShown() const { return state_ && state_->IsVisible(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::Text* time_ = nullptr;
  engine::RichText* log_ = nullptr;
  engine::Node* state_ = nullptr;
};

class BossDropPage : public TabPage {
 public:
  static constexpr double kItemSpacing = 3;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  ListView* GetTopList() const { return top_.get(); }
  ListView* GetDownList() const { return down_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> top_;
  std::unique_ptr<ListView> down_;
  ScopedBinding evt_;
};
