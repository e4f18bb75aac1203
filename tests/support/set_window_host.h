#pragma once
// A set window of the test's own: its buttons and red dots are the test's, its hooks are
// recorded, and it can host one page on one layout entry of operate_activity_ui_cfg (the pages no
// window places).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/tab_index.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_views.h"

class RecordingSetWindow : public OperateActSetWindow {
 public:
  static constexpr std::string_view kName = "RecordingSetWindow";

  // Hosts `page` at the tab `page_act`, drawn on layout entry `entry` (0: none).
  explicit RecordingSetWindow(int page_act = 0, int entry = 0, std::unique_ptr<ActivityPage> page = nullptr)
      : OperateActSetWindow(kName) {
    using E = XuiConfigEntry;
    config_tab = {E{"common_ui_cfg", 1, {0}}, E{"operate_activity_ui_cfg", 1, {0}},
                  E{"operate_activity_ui_cfg", 52, {0}}};
    if (entry > 0) config_tab.push_back(E{"operate_activity_ui_cfg", entry, {page_act}});
    config_tab.push_back(E{"common_ui_cfg", 2, {0}});
    if (page) AddPage(page_act, std::move(page));
  }
  // Any page object per tab (the window owns it).
  void Host(int act_id, std::unique_ptr<ActivityPage> page) { AddPage(act_id, std::move(page)); }

  void SetButtons(std::vector<ActivitySetButton> b) { buttons = std::move(b); }
  // The button acts in order.
  std::vector<int> ListActs() const {
    std::vector<int> ids;
    if (GetBtnList())
      for (const std::any& a : GetBtnList()->GetDataList())
        if (const auto* b = std::any_cast<ActivitySetButton>(&a)) ids.push_back(b->act_id);
    return ids;
  }
  bool page_first = false;

  std::vector<ActivitySetButton> buttons;
  std::map<int, bool> dots;
  std::vector<int> shown;
  std::vector<std::pair<int, nlohmann::json>> flushes;
  std::vector<std::string> log;  // "remind" for each dot read, in order with the pages' own lines
  int opens = 0;
  int closes = 0;
  int releases = 0;
  int group_flushes = 0;

 protected:
  std::pair<std::vector<ActivitySetButton>, std::map<int, int>> GetBtnsData() const override {
    std::map<int, int> idx;
    for (std::size_t i = 0; i < buttons.size(); ++i) idx[buttons[i].act_id] = static_cast<int>(i) + 1;
    return {buttons, idx};
  }
  bool IsActRemind(int act_id) const override {
    const_cast<RecordingSetWindow*>(this)->log.push_back("remind");
    auto on = [this](int id) {
      auto it = dots.find(id);
      return it != dots.end() && it->second;
    };
    if (act_id == TabIndex::operact_standard_group)
      return on(OPERATE_ACTIVITY_ID::GEM_STONE_SPORTS) || on(OPERATE_ACTIVITY_ID::COURAGE_SHILD_SPORTS) ||
             on(OPERATE_ACTIVITY_ID::SCARE_RING_SPORTS);
    return on(act_id);
  }
  std::optional<int> GroupEntryId() const override { return TabIndex::operact_standard_group; }
  bool IsGroupMember(int act_id) const override { return OperateActivityData::IsStandardGroupAct(act_id); }
  void FlushGroupPageRemind() override { ++group_flushes; }
  bool FlushPageFirst() const override { return page_first; }
  void ShowIndexCallBack(int index) override {
    shown.push_back(index);
    OperateActSetWindow::ShowIndexCallBack(index);
  }
  void OnFlush(const nlohmann::json& param_t, int index) override {
    flushes.emplace_back(index, param_t);
    OperateActSetWindow::OnFlush(param_t, index);
  }
  void OpenCallBack() override {
    ++opens;
    OperateActSetWindow::OpenCallBack();
  }
  void CloseCallBack() override {
    ++closes;
    OperateActSetWindow::CloseCallBack();
  }
  void ReleaseCallBack() override {
    ++releases;
    OperateActSetWindow::ReleaseCallBack();
  }
};

// A page that counts the window's calls and writes its updates into a log.
class CountingPage : public HostedTabPage {
 public:
  explicit CountingPage(std::vector<std::string>* log = nullptr) : log_(log) {}
  void InitPage(XuiBaseView* view) override {
    ++inits;
    HostedTabPage::InitPage(view);
  }
  void UpdateData(const nlohmann::json& param_t) override {
    if (log_) log_->push_back("page");
    HostedTabPage::UpdateData(param_t);
  }
  void DeleteMe() override {
    ++deletes;
    HostedTabPage::DeleteMe();
  }
  int inits = 0;
  int deletes = 0;

 private:
  std::vector<std::string>* log_;
};
