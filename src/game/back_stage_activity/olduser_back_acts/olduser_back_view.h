#pragma once
// The returning-player and active-player windows: the set-window skeleton over the acts the
// server offers a player it marks as returning (1) or active (2). The returning window shares one
// promote page among its seven promote acts and hides the help; the active window shows the help
// and asks for the special bounty's data on opening.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"

// The returning sets' button: the framework's cell over its own image node.
class BackStageOldUserBackActBtnRender : public BackStageActBtnRender {
 public:
  using BackStageActBtnRender::BackStageActBtnRender;
  const char* Kind() const override { return "BackStageOldUserBackActBtnRender"; }

 protected:
  std::string_view BgNodeName() const override { return "btn_img"; }
};

// What the two windows share: the layout file, the title and sheets, the button cell and the
// help button's one step.
class BackStageOldUserSetWindow : public BackStageSetWindow {
 public:
  static constexpr std::string_view kLayout = "backstage_olduser_back_ui_cfg";

 protected:
  BackStageOldUserSetWindow(std::string_view view_name, BsSetWindowRow row,
                            const std::vector<std::pair<int, int>>& page_layouts);
  RenderFactory MakeButtonFactory(nlohmann::json row_layout) const override;
  void LoadCallBack(int index, int loaded_times) override;
  // The help button's set-up at the first load: the active window binds it, the returning hides it.
  virtual void SetUpHelp(engine::Node& help) = 0;
};

class BackStageOldUserBackView : public BackStageOldUserSetWindow {
 public:
  // act id -> layout index of the pages of their own (the promote acts share layout 4).
  static const std::vector<std::pair<int, int>>& PageLayouts();
  static constexpr int kPromoteLayout = 4;
  BackStageOldUserBackView();
  ~BackStageOldUserBackView() override;
  TabPage* GetPromotePage() const { return promote_page_.get(); }

 protected:
  ActivityPage* GetSharedPage(int act_id) override;
  void ReleaseSharedPages() override;
  void FlushPage(const nlohmann::json& param_t, int index) override;
  void SetUpHelp(engine::Node& help) override;

 private:
  std::unique_ptr<TabPage> promote_page_;
};

class BackStageOldUserActiveView : public BackStageOldUserSetWindow {
 public:
  static const std::vector<std::pair<int, int>>& PageLayouts();
  BackStageOldUserActiveView();
  void OnClickHelp();

 protected:
  void OpenCallBack() override;
  void SetUpHelp(engine::Node& help) override;
};
