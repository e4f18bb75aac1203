#pragma once
// The achievement window: the achievement tab and the medal tab under one tab bar, with the
// tabs' red dots kept from the reminders.
#include <memory>

#include <nlohmann/json.hpp>

#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class AchieveAChieveMentPage;
class AchieveMedalPage;

class AchieveView : public XuiBaseView {
 public:
  static constexpr double kTabSpace = 15;

  AchieveView();
  ~AchieveView() override;

  AchieveAChieveMentPage* GetAchievePage() const { return achieve_page_.get(); }
  AchieveMedalPage* GetMedalPage() const { return medal_page_.get(); }
  ViewTabbar& GetTabbar() { return tabbar_; }
  // The medal tab's count as the reminder last gave it.
  int GetMedalRemind() const { return medal_remind_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnRemindChange(const std::string& name, int count);
  void FlushAchieveRemind();
  void FlushMedalRemind();

  std::unique_ptr<AchieveAChieveMentPage> achieve_page_;
  std::unique_ptr<AchieveMedalPage> medal_page_;
  ViewTabbar tabbar_;
  int medal_remind_ = 0;
  ScopedBinding remind_binding_;
};
