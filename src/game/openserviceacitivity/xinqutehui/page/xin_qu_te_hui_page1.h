#pragma once
// The offers boss page: one boss group at a time on a strip that slides from group to group, the
// group's rewards and claim, arrows with tips towards claimable groups, and the pop-up of the
// scenes where a chosen boss lives.
#include <memory>
#include <optional>
#include <vector>

#include "engine/node.h"
#include "game/common/base_cell.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/list_guide.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"
#include "runtime/timer_quest.h"

class XuiBaseView;

class XinQuTeHuiPage1 : public TabPage {
 public:
  static constexpr double kGroupWidth = 720;
  static constexpr double kStep = 72;
  static constexpr int kSteps = 10;
  static constexpr double kTurnDistance = 200;
  static constexpr double kDelayMove = 0.3;
  static constexpr double kSlideTick = 0.05;
  static constexpr int kAwardCells = 5;

  // The strip's inner x at rest on group `page`.
  static double RestX(int page) { return -kGroupWidth * (page - 1); }
  // The strip's inner x at step `m` of a slide onto group `page`.
  static double SlideX(int page, bool turn_left, int m) {
    return turn_left ? -kGroupWidth * page + kStep * m : -kGroupWidth * (page - 2) - kStep * m;
  }

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // Opens the boss window where entry k of the shown group's hunt list leads, and closes the
  // offers window. An entry the group lacks, or a kind outside 1 to 4, does nothing.
  void OnOpenBossWin(int k);
  // The first group holding the monster; 1 when none does.
  int GetBossPageById(int monster_id) const;
  void FlushPageView(std::optional<int> target);
  int GetNowPage() const { return nowPage; }
  int GetMaxPage() const { return maxPage; }
  bool IsDelayMovePending() const { return delay_move_.Active(); }
  bool IsSliding() const { return slide_.Active(); }
  ListView* GetBossList() const { return boss_list_.get(); }
  ListView* GetTeleList() const { return tele_list_.get(); }
  double GetStripX() const;

 private:
  void SetPage();
  void AutoMove();
  void PutStrip(double x);
  void OnLeft();
  void OnRight();
  void OnClickPane(engine::TouchPhase phase, engine::Vec2 location);
  void OnClickGiftBtn();
  void OnDataChange();
  static bool Claimable(const OpenServerBossGroup& g);

  XuiBaseView* view_ = nullptr;
  std::vector<OpenServerBossGroup> bossArr;
  int maxPage = 0;
  int nowPage = 1;
  int moveNum = 0;
  bool turnLeft = false;
  bool isMouseDown = false;
  std::optional<engine::Vec2> startPos;
  std::optional<engine::Vec2> endPos;
  std::unique_ptr<ListView> boss_list_;
  std::unique_ptr<ListView> tele_list_;
  std::unique_ptr<ListGuide> strip_guide_;
  std::unique_ptr<ListGuide> tele_guide_;
  std::vector<engine::RefPtr<BaseCell>> award_cells_;
  TimerHandle delay_move_;
  TimerHandle slide_;
  PageEvents events_;
  ClientCommonButtonDic::Token strip_token_;
  ClientCommonButtonDic::Token tele_token_;
  ClientCommonButtonDic::Token claim_token_;
};
