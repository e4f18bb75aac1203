#pragma once
// The cross bulletin: while the role's score in the cross event is positive a standing bulletin
// shows (the boss feature's type-5 window); the event's rules and rank reward windows.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class SCMoJunGongGaoInfo;
class CrossActivityMoJingWuShuangView;
class CrossActivityMoJingWuShuangRewardView;

class CrossActivityMoJingWuShuangData
    : public Singleton<CrossActivityMoJingWuShuangData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText =
      "[CrossActivityMoJingWuShuangData] Attemp to create a singleton twice !";
};

class CrossActivityMoJingWuShuangCtrl
    : public BaseController,
      public Singleton<CrossActivityMoJingWuShuangCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossActivityMoJingWuShuangCtrl]:Attempt to create singleton twice!";
  static constexpr int kBulletinType = 5;
  // Longer than any play time.
  static constexpr int kBulletinSeconds = 10000000;

  CrossActivityMoJingWuShuangCtrl();
  ~CrossActivityMoJingWuShuangCtrl() override;

  void OnMoJunGongGaoInfo(const SCMoJunGongGaoInfo& msg);

 private:
  std::unique_ptr<CrossActivityMoJingWuShuangData> data;
  ViewPtr<CrossActivityMoJingWuShuangView> crossActivityMoJingWuShuangView;
  ViewPtr<CrossActivityMoJingWuShuangRewardView> crossActivityMoJingWuShuangRewardView;
};
