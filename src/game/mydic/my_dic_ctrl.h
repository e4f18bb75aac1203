#pragma once
// The game guide: its window and the red dots of the two advice topics the player has not
// opened yet (game-guide flags of the settings).
#include <optional>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/mydic/my_dic_view.h"
#include "runtime/singleton_slot.h"

class MyDicCtrl : public BaseController, public Singleton<MyDicCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MyDicCtrl]:Attempt to create singleton twice!";

  MyDicCtrl();
  ~MyDicCtrl() override;

  // Either reminder's count; nothing for other names.
  std::optional<int> GetRemindNum(std::string_view name) const;
  // 1 while the reminder's flag is false, else 0 (also before the flags arrive).
  static int GetRemindNumByType(std::string_view name);
  void OnRecvServerInfo();
  void OnSkillBarChange();
  void CheckPageRemind();
  bool HasServerInfo() const { return has_server_info_; }
  MyDicView* GetView() const { return view_.get(); }

 private:
  ViewPtr<MyDicView> view_;
  bool has_server_info_ = false;
};
