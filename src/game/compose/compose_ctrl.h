#pragma once
// The compose tracks' controller: stores the server's track, bar and activated-attribute
// pushes in ComposeData, sends the three compose requests and keeps the tracks' red dots.
#include <cstdint>
#include <memory>
#include <string_view>

#include "compose.pb.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/compose/compose_data.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

struct BagItemChange;
class ArtifactView;
class ArtifaceUpSuccessView;
class DoubleKnifeAdvertsView;

class ComposeView;
class ComposeSkillTip;
class YuanShenView;
class SwordSystemView;

class ComposeCtrl : public BaseController, public Singleton<ComposeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ComposeCtrl]:Attempt to create singleton twice!";
  ComposeCtrl();
  ~ComposeCtrl() override;

  // Raises the track by one star (one step at its last star); activates it at step and star 0.
  void SendUpLevelReq(int type, int onekey = 0, int is_use_diamond = 0);
  void SendBarUpLevelReq(int type);
  // Activates a worn-item track (the medal); the server takes it as the track's first raise and
  // the item arrives as an equipment change.
  void SendActiveReq(int type);
  void SendShowDoubleKnifeReq(int is_show);

  void OnComposeDataInfoIss(const SCComposeDataInfoIss& msg);
  void OnComposeBarDataInfoIss(const SCComposeBarDataInfoIss& msg);
  void OnActivateAttrsData(const SCActivateAttrsData& msg);

  // Re-evaluates the sixteen track reminders in their fixed order.
  static void CheckAllEq();
  // The magic-book red dot looks at the bag again.
  static void CheckEqByItem();

  // The red-dot checks, each 0 or 1.
  static int CheckUpLvByType(int type);
  static int CheckNeedItem(const ComposeStarCfg& entry);
  static int CheckUpRemind(int type) { return CheckUpLvByType(type); }
  static int CheckBlessUpLv() { return CheckUpLvByType(10); }
  static int CheckMoDianUpLv();
  static int CheckUpYuanShenRemind();
  static int CheckDoubleKnifeUpLv();
  static int CheckTuWenUpLv();
  static int CheckDoubleKnifeAdvertsRemind();
  static int CheckGodPotRemind(std::string_view name);
  // Defined for tracks 9 and 3, registered under no name.
  static int CheckRongYuUpLv() { return CheckUpLvByType(9); }
  static int CheckJiangYaoUpLv();

  void RoleDataChangeCallback(int attr, std::int64_t value);
  void OnDataChangeCallback(const BagItemChange& change);
  static void SettingDayBack();

  // Nothing happens: the medal page's item touch and the login hook need no action.
  void OpenTip(int) {}
  void OnRecvMainRoleInfo() {}
  void SecretSwordAwardOperReq(int) {}

 private:
  std::unique_ptr<ComposeData> data_ = std::make_unique<ComposeData>();
  ViewPtr<ComposeView> view_;
  ViewPtr<ComposeSkillTip> skill_tip_;
  ScopedNotify attr_token_;
  ScopedNotify bag_token_;
  ViewPtr<ArtifactView> artifact_view_;
  ViewPtr<ArtifaceUpSuccessView> up_success_view_;
  ViewPtr<DoubleKnifeAdvertsView> adverts_view_;
  ViewPtr<YuanShenView> yuanshen_view_;
  ViewPtr<SwordSystemView> sword_system_view_;
};
