#pragma once
// HUD part: the land war's three task lines in place of the task tracker, the forest-exchange
// progress, the siege countdown with its button while the siege runs, an arrow that slides the
// pane off the left edge, and a team pane of its own.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/colours.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_team.h"
#include "runtime/timer_quest.h"

class MainUiCrossServiceZongHengDaLuLeftPane : public MainuiPart {
 public:
  static constexpr const char* kName = "MainUiCrossServiceZongHengDaLuLeftPane";
  static constexpr double kColumn = 260;
  static constexpr double kSlide = 260;
  static constexpr double kSlideSeconds = 0.2;
  static constexpr int kSiegeEffect = 10;

  explicit MainUiCrossServiceZongHengDaLuLeftPane(MainuiView* view) : MainuiPart(view) {}
  ~MainUiCrossServiceZongHengDaLuLeftPane() override;
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  // Hidden in simple mode whatever is asked.
  void SetShow(bool visible);
  bool IsShown() const { return root_layout_ && root_layout_->isVisible(); }
  void OnDataChange();
  void FlushTime();
  // The same at a server time of epoch seconds.
  void FlushTimeAt(std::int64_t server_seconds);
  void OnSwitchClick();
  void OnShowGongChenPane();
  void OnChangeModel();

  // "(used/limit)", or empty once both daily limits are used.
  static std::string ExchangeProgress(int used, int limit);
  // The siege line for the clock (h, m, s) against the siege hours; whether the siege runs.
  struct SiegeLine {
    std::string title;
    bool running = false;
  };
  static SiegeLine SiegeTitle(int h, int m, int s);

  bool IsToggle() const { return is_toggle_; }
  std::string GetTitle(int block) const;
  std::string GetBody(int block) const;
  engine::Button* GetSiegeBtn() const { return btn_siege_.get(); }
  engine::Button* GetArrow() const { return arrow_.get(); }
  engine::AnimSprite* GetHighlight(int block) const;
  MainuiMultiLayout* GetLayout() const { return root_layout_.get(); }
  // How often the siege title was laid out again: only when its text changes.
  int GetTitleRenders() const { return title_renders_; }

 private:
  void SetLine(engine::RichText* node, std::string& kept, const std::string& text, int size, COLOR3B colour);

  std::unique_ptr<MainuiMultiLayout> root_layout_;
  std::array<engine::RefPtr<engine::RichText>, 3> titles_, bodies_;
  std::array<std::string, 3> title_text_, body_text_;
  std::array<engine::RefPtr<engine::AnimSprite>, 3> highlights_;
  engine::RefPtr<engine::Button> btn_siege_, arrow_;
  MainuiTeam team_pane_;
  bool is_toggle_ = true;
  TimerHandle timer_;
  int title_renders_ = 0;
};
