#pragma once
// The artifact window: five growth-track tabs and the bagua tab under one bar, with what the
// track pages share: the shown track's fighting power, the skill panel of tracks 1 and 2, the
// sliding door that covers those two until they are activated, and a red dot per track tab.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/common/client_common_button_dic.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class ArtifactView : public XuiBaseView {
 public:
  // The bagua tab's number here: its toggle's place. The role window keeps its own number.
  static constexpr int kBaguaTab = 5;
  static constexpr double kDoorSeconds = 0.3;
  static constexpr double kDoorArrowY = 115;

  // The tabs in bar order; a tab's number is its toggle's place.
  static const std::vector<int>& Tabs();
  // The track a tab shows; nothing for the bagua tab.
  static std::optional<int> TrackOf(int tab);

  ArtifactView();
  ~ArtifactView() override;

  TabPage* GetPage(int tab) const;
  Tabbar* GetTabbar() const { return tabbar_.GetBar(); }
  NumberBar* GetPowerBar() const { return role_cap.get(); }
  int GetCurType() const { return cur_type; }

  void UpdateBattle();
  void OnActivateSkill();
  void OnClickActive();
  void ResetDoor();
  void RemindChange(const std::string& name, int count);
  // One tab's dot from (tab, count), or every track tab's from the current counts.
  void UptateTabbarRemind(std::optional<std::pair<int, int>> pair = std::nullopt);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void InitTabar(int tab);
  void CreateViewElement();
  void InitEvent();
  void PlayEffect();
  void PutDoorsBack();

  int cur_type = 1;
  std::map<int, std::unique_ptr<TabPage>> page_list;
  ViewTabbar tabbar_;
  engine::RefPtr<NumberBar> role_cap;
  std::optional<double> origl_pos_x, origr_pos_x;
  ScopedBinding update_evt, remind_handler;
  ClientCommonButtonDic::Token active_btn_token_;
};
