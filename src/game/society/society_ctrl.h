#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/society/society_data.h"
#include "runtime/singleton_slot.h"

class SCBlackList;
class SCFriendList;

class SocietyCtrl : public BaseController, public Singleton<SocietyCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SocietyCtrl]:Attempt to create singleton twice!";

  SocietyCtrl();
  ~SocietyCtrl() override;

  // Asks to add a role to (or remove it from) the friend list or the blacklist.
  void AskAddOrDeleteSomeBody(int op, int relation, std::int64_t role_id, std::string_view name);

 private:
  void OnFriendList(const SCFriendList& msg);
  void OnBlackList(const SCBlackList& msg);

  std::unique_ptr<SocietyData> data_;
};
