#pragma once
// The cross escort's windows: the main window (rules, the way to the escort map, the score
// rewards), the score reward window with its three pages and the score ranking window.
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "engine/text.h"
#include "game/common/list_view.h"
#include "game/common/two_list_rank_view.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_escort/cross_service_escort_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class CrossServiceEscortView : public XuiBaseView {
 public:
  CrossServiceEscortView();
  ~CrossServiceEscortView() override;
  // The teleport id of the escort map's entrance; 0 when the table lacks it.
  static int GetTeleId();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ShowRules();
  void FlushRedPic();

  engine::RefPtr<engine::RichText> message_;
  ScopedBinding gift_binding_;
};

class CrossServiceEscortJiFenView : public XuiBaseView {
 public:
  static constexpr double kScrollDelay = 0.2;

  CrossServiceEscortJiFenView();
  ~CrossServiceEscortJiFenView() override;

  int GetSelectTab() const { return tab_; }
  ListView* GetTabList() const { return tab_list_.get(); }
  ListView* GetPageList(int page) const;
  // The band of the player on a page of bands (from 1; 1 when none is the player's).
  static int GetMyBand(const std::vector<CrossEscortBand>& bands, bool win_page);
  // The band the pending scroll brings to the top; 0 when none waits.
  int GetPendingScroll() const { return scroll_timer_.Active() ? pending_band_ : 0; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void SetTabs();
  void OnTabSelect(int index);
  void FillPage();
  void ScrollTo(ListView* list, int band);

  std::unique_ptr<ListView> tab_list_;
  std::unique_ptr<ListView> win_list_;
  std::unique_ptr<ListView> lose_list_;
  std::unique_ptr<ListView> personal_list_;
  int tab_ = 1;
  int pending_band_ = 0;
  TimerHandle scroll_timer_;
  ScopedBinding gift_binding_;
};

class CrossServiceEscortJiFenRankView : public TwoListRankView {
 public:
  static constexpr int kCampRank = 15;
  static constexpr int kPersonalRank = 16;

  CrossServiceEscortJiFenRankView();

 protected:
  void BuildLists() override;
  void Ask(int tab) override;
  void Fill(ListView& list, int tab) override;
};
