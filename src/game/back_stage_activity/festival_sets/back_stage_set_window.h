#pragma once
// The festival set windows of the back-stage framework, each the set-window skeleton over one
// festival set: the spring festival, the national day and the labour day. A window names its set,
// its layouts and its pages; the row below names where the three differ in the skeleton.
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/common/activity_set_window.h"
#include "game/common/tab_page.h"

// Where a festival window differs from the others beyond the skeleton's own policy.
struct BsSetWindowRow {
  BsActList (BackStageActivityData::*list)() const = nullptr;
  // A page is updated only while its act's configuration is held.
  bool page_needs_cfg = false;
  // The page's update runs before the flush keys.
  bool page_first = false;
};

// A set window's page whose own build comes later: it counts its set-ups and updates.
class BsHostedPage : public HostedTabPage {
 public:
  void InitPage(XuiBaseView* view) override {
    HostedTabPage::InitPage(view);
    ++init_count;
  }
  int init_count = 0;
};

class BackStageSetWindow : public ActivitySetWindow {
 public:
  BackStageSetWindow(std::string_view view_name, BsSetWindowRow row);
  ~BackStageSetWindow() override;
  BackStageActBtnRender* GetButton(int act_id) const;
  // Puts a page in place of the act's own while the window is closed (tests probe the skeleton
  // with counting pages).
  void ReplacePage(int act_id, std::unique_ptr<ActivityPage> page) { AddPage(act_id, std::move(page)); }

 protected:
  std::pair<std::vector<ActivitySetButton>, std::map<int, int>> GetBtnsData() const override;
  bool IsActRemind(int act_id) const override;
  std::optional<int> RemindNameActID(std::string_view remind_name) const override;
  RenderFactory MakeButtonFactory(nlohmann::json row_layout) const override;
  std::vector<EventId<>> RefillEvents() const override;
  std::string_view BtnAreaNode() const override { return "layout_scroll"; }
  std::string_view BtnListPh() const override { return "ph_btns_list"; }
  std::string_view BtnItemPh() const override { return "ph_btn_item"; }
  void FlushPage(const nlohmann::json& param_t, int index) override;
  bool FlushPageFirst() const override { return row_.page_first; }
  // A placeholder page for an act whose page a later build brings.
  void AddHostedPage(int act_id) { AddPage(act_id, std::make_unique<BsHostedPage>()); }

 private:
  BsSetWindowRow row_;
};

// The spring festival's window: twelve pages, two members without one (their pages live in the
// hub), and a page whose act belongs to the labour day.
class SpringFestivalActView : public BackStageSetWindow {
 public:
  static constexpr std::string_view kLayout = "backstagespring_festival_act_ui_cfg";
  static const std::vector<std::pair<int, int>>& PageLayouts();  // act id -> layout index
  SpringFestivalActView();
};

// The national day's window: ten pages, button 1 on every opening, pages updated only while
// their act is configured.
class NationalDayActsView : public BackStageSetWindow {
 public:
  static constexpr std::string_view kLayout = "backstagenational_day_act_ui_cfg";
  static const std::vector<std::pair<int, int>>& PageLayouts();
  NationalDayActsView();
};

// The labour day's button: the framework's cell on its own layout node.
class BackStageLaberActBtnRender : public BackStageActBtnRender {
 public:
  using BackStageActBtnRender::BackStageActBtnRender;
  const char* Kind() const override { return "BackStageLaberActBtnRender"; }

 protected:
  std::string_view BgNodeName() const override { return "btn_img"; }
};

// The labour day's window: its own button cell, one promote page for the eight promote acts,
// the page before the keys, and the special bounty's data asked on every opening.
class BackStageLaberFestivalActView : public BackStageSetWindow {
 public:
  static constexpr std::string_view kLayout = "backstage_laber_festival_ui_cfg";
  static const std::vector<int>& PageActs();  // the acts with a page of their own
  BackStageLaberFestivalActView();
  ~BackStageLaberFestivalActView() override;
  TabPage* GetPromotePage() const { return promote_ability_page.get(); }

 protected:
  RenderFactory MakeButtonFactory(nlohmann::json row_layout) const override;
  ActivityPage* GetSharedPage(int act_id) override;
  void ReleaseSharedPages() override;
  void OpenCallBack() override;

 private:
  std::unique_ptr<TabPage> promote_ability_page;
};
