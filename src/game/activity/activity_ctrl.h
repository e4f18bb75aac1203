#pragma once
#include <memory>

#include "game/activity/activity_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SCCommonProgressBar;
class SCCommonCloseProgressBar;

class ActivityCtrl : public BaseController, public Singleton<ActivityCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ActivityCtrl] attempt to create singleton twice!";

  ActivityCtrl();
  ~ActivityCtrl() override;

  // Guides the role to the activity; the server answers nothing.
  void SendActiveGuidanceReq(int act_id);
  // Opens the window the teleport entry links, else asks the scene for the teleport.
  static void DoTelActionByTelId(int tele_id);
  // Opens the window the entry's open link names, at the entry's tab or else the link's own,
  // handing the sub-indexes to the windows that take them. Nothing without a record or window.
  void OpenOneActView(const std::optional<CommonTeleCfg>& cfg);
  // Whether the HUD may show activity tips: never in its simple mode.
  bool IsCanShowActivityTips() const;

  void OnCommonProgressBar(const SCCommonProgressBar& msg);
  void OnCommonCloseProgressBar(const SCCommonCloseProgressBar& msg);

 private:
  std::unique_ptr<ActivityData> data_;
};
