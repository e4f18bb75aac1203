#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/society/society_data.h"
#include "runtime/singleton_slot.h"

class SCBlackList;
class SCFriendList;
class SCQueryRoleByName;

class SocietyCtrl : public BaseController, public Singleton<SocietyCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SocietyCtrl]:Attempt to create singleton twice!";

  SocietyCtrl();
  ~SocietyCtrl() override;

  // Asks to add a role to (or remove it from) the friend list or the blacklist.
  void AskAddOrDeleteSomeBody(int op, int relation, std::int64_t role_id, std::string_view name);

  // Asks the server for the role of that name; the answer reaches the callback with result 1
  // and the role, or result 0 and nothing when no role has the name. Answers are matched to
  // the requests in order.
  using UserInfoCallBack = std::function<void(int result, std::optional<SocietyRole> role)>;
  void GetUserInfoByName(int query_type, std::string_view name, UserInfoCallBack callback);
  // No friend window exists: logged, and the callback never runs.
  void OpenFriendListView(int kind, std::function<void(const SocietyRole&)> callback);

 private:
  void OnFriendList(const SCFriendList& msg);
  void OnBlackList(const SCBlackList& msg);
  void OnQueryRoleByName(const SCQueryRoleByName& msg);

  std::deque<UserInfoCallBack> user_info_callbacks_;

  std::unique_ptr<SocietyData> data_;
};
