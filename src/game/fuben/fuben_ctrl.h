#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SCCommonActivityFubenOpen;
class SCCommonActivityFubenClose;

// Activity ids shared with the server.
inline constexpr int ACTIVITY_DEFINE_NIFHTFIFHTING = 19;
inline constexpr int ACTIVITY_DEFINE_SECRETTREASURE = 20;

// Dungeon kinds, as the scene logic reports them.
namespace FubenType {
inline constexpr int Main = 1;
inline constexpr int PersonalBoss = 2;
inline constexpr int Material = 3;
inline constexpr int Guild = 4;
inline constexpr int Strength = 5;
inline constexpr int ShiMuSaoZhu = 6;
inline constexpr int XuKongShop = 7;
inline constexpr int GradeTest = 8;
}  // namespace FubenType

class FubenCtrl : public BaseController, public Singleton<FubenCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FubenCtrl]:Attempt to create singleton twice!";

  FubenCtrl();

 private:
  // In the secret-treasure and night-fight dungeons the HUD shows its target list.
  void OnCommonActivityFubenOpen(const SCCommonActivityFubenOpen& msg);
  void OnCommonActivityFubenClose(const SCCommonActivityFubenClose& msg);
};
