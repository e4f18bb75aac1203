#pragma once
// The kill record window (daily tasks, all-life tasks, the devil altar) and its advertisement.
#include <array>
#include <map>
#include <memory>

#include "engine/anim_sprite.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class KillBossRecordPage;

class KillBossRecordView : public XuiBaseView {
 public:
  // Tab bar positions 1-3 show these tabs.
  static const std::array<int, 3> kTabs;
  static constexpr double kTabSpacing = 10;

  KillBossRecordView();
  ~KillBossRecordView() override;

  KillBossRecordPage* GetPage(int tab) const;
  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitTabbar();
  void SetTabRemind(std::string_view name, int count);

  std::map<int, std::unique_ptr<KillBossRecordPage>> page_list;
  std::unique_ptr<ScrollTabbar> tabbar_;
  std::unique_ptr<TabbarFunUi> tab_fun_ui_;
  ScopedBinding remind_handler;
};

class KillBossRecordAdvertsView : public XuiBaseView {
 public:
  static constexpr double kMoveSeconds = 0.75;
  static constexpr double kScaleSeconds = 0.85;
  static constexpr int kEffectId = 69;

  KillBossRecordAdvertsView();
  ~KillBossRecordAdvertsView() override;
  // Flies the window into the group icon of the HUD, or closes at once without one.
  void StartCloseFlight();
  bool IsFlying() const { return flying_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  engine::RefPtr<engine::AnimSprite> effect_;
  bool flying_ = false;
};
