#pragma once
// The season-pass window: the pass level, points and days left; the challenge tab (the days and
// the revealed tasks of the chosen day, the last-day countdown that closes the window at
// midnight) and the rewards tab (both tracks' level rewards on a horizontal strip with the
// preview of the next milestone). The window reads the pass model and never changes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/list_view.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "game/vorlanzhanlin/cell/vorlan_zhan_ling_cells.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class VorlanZhanLingView : public XuiBaseView {
 public:
  static constexpr int kTabChallenge = 1;
  static constexpr int kTabRewards = 2;
  static constexpr int kTaskCells = 40;

  VorlanZhanLingView();
  ~VorlanZhanLingView() override;
  const ViewTabbar& GetTabbar() const { return tabbar_; }

  // ---- for tests and tools ----
  int GetSelectTab() const { return select_tab_; }
  void SelectTab(int tab);
  int GetNowSelectIndex() const { return nowSelectIndex; }
  int GetNowShowIndex() const { return nowShowIndex; }
  int GetCdTime() const { return cdTime; }
  ListView* GetDayList() const { return day_list_.get(); }
  // The task cells shown, in grid order.
  std::vector<VorlanZhanLingTiaoZhanCell*> GetShownTasks() const;
  bool IsBannerShown() const;
  // The banner's hours until more tasks show.
  std::string GetBannerHours() const;
  // The header's image digits: the pass level, and the days left on the tab's pane.
  NumberBar* GetLevelDigits() const { return lv_digits_.get(); }
  NumberBar* GetDayDigits(int tab) const { return (tab == kTabChallenge ? tiaozhan_days_ : days_).get(); }
  VorlanZhanLingAwardCell* GetLevelCell(int type, int position) const;
  engine::ScrollView* GetStrip() const;
  double GetScrollInnerW() const { return scrollInnerW; }
  int GetJumpCount() const { return jump_count_; }
  // The red dot on a tab.
  bool TabDot(int tab) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void RefreshPane();
  void RebuildDays(bool auto_select);
  void OnSelectDay(int position);
  void RebuildTasks();
  void StartCountdown();
  void TickCountdown();
  void RebuildStrip();
  void RunPreview();
  void UpdateTabDots();

  int nowSelectIndex = 1;
  const WarOrderTaskEntry* achieveDatas = nullptr;
  int nowShowIndex = 0;
  double scrollInnerW = 0;
  bool isFristOpen = true;
  int cdTime = 0;
  int select_tab_ = kTabChallenge;
  int jump_count_ = 0;

  ViewTabbar tabbar_;
  std::unique_ptr<ListView> day_list_;
  std::vector<engine::RefPtr<VorlanZhanLingTiaoZhanCell>> task_cells_;
  nlohmann::json task_template_;
  engine::RefPtr<engine::Node> banner_;
  engine::RefPtr<NumberBar> banner_hours_, lv_digits_, tiaozhan_days_, days_;
  std::vector<engine::RefPtr<VorlanZhanLingAwardCell>> platinum_cells_, gold_cells_;
  nlohmann::json platinum_template_, gold_template_;
  engine::RefPtr<VorlanZhanLingAwardCell> preview_platinum_, preview_gold_;
  TimerHandle countdown_;
  TimerHandle jump_;
  ScopedBinding data_binding_, achieve_binding_, remind_binding_;
  std::vector<ClientCommonButtonDic::Token> guide_tokens_;
};
