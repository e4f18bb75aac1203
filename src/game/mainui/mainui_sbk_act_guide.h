#pragma once
// HUD part: the royal-city siege guide of the left tracker: the siege's time left, the guild
// holding the castle and how long its holding still runs, and the three best guilds by score.
// It keeps its own copy of the record the siege feature flushes and counts both times down.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_team.h"
#include "runtime/timer_quest.h"

// One rank row: rank number, guild name and score.
class GuildRankCell : public BaseRender {
 public:
  const char* Kind() const override { return "GuildRankCell"; }
  std::string GetRowText() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::Text> index_, name_, score_;
};

class MainuiSbkActGuide : public MainuiPart {
 public:
  static constexpr int kRows = 5;
  static constexpr int kShownRows = 3;

  explicit MainuiSbkActGuide(MainuiView* view) : MainuiPart(view) {}
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void SetVisible(bool flag);
  void CleanData();
  void UpdateData(const nlohmann::json& record);
  void OnClickArrawLeft();
  void OnClickArrawRight();

  bool IsVisible() const { return layout_ && layout_->is_visible(); }
  const std::string& GetRestTimeText() const { return rest_time_->GetString(); }
  const std::string& GetTemporaryText() const { return temporary_time_->GetString(); }
  const std::string& GetHolderText() const { return holder_->GetString(); }
  std::string GetHeaderText() const;
  std::vector<std::string> GetRowTexts() const;
  bool IsCounting() const { return count_down_timer_.Active(); }
  bool IsCollapsed() const { return collapsed_; }
  MainuiMultiLayout* GetLayout() const { return layout_.get(); }
  MainuiMultiLayout* GetButtonColumn() const { return btn_column_.get(); }
  MainuiTeam* GetTeam() { return &team_; }

 private:
  void DelCountDownTimer();
  void SetRestTime(int step);
  void SetTemporaryCountDownTimer(std::int64_t seconds);
  void SetTemporaryRestTime();

  std::unique_ptr<MainuiMultiLayout> layout_, btn_column_;
  engine::RefPtr<engine::Button> arrow_left_, arrow_right_;
  engine::RefPtr<engine::Text> rest_time_, holder_, temporary_time_;
  engine::RefPtr<engine::RichText> header_;
  std::vector<engine::RefPtr<GuildRankCell>> paimin_list_;
  MainuiTeam team_;
  nlohmann::json show_data_;
  std::int64_t temporary_cd_time_ = 0;
  bool collapsed_ = false;
  TimerHandle count_down_timer_, temporary_down_timer_, move_timer_;
};
