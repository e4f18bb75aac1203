#pragma once
// The guild upgrade pop-up: funds held and needed, member limit, upkeep and attributes of the
// current and the next level, and the button that asks the server to raise the guild. It has
// no window name; only the guild controller opens it.
#include <string>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class UpGuildView : public XuiBaseView {
 public:
  UpGuildView();

  // Sends the upgrade request whatever the funds, post or level: the server judges.
  void SendUpGuild();
  void InfoChange() { Flush(); }
  // "guild_info_bg_<level>"
  static std::string LevelPicture(int level);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  ScopedBinding up_result_;
};
