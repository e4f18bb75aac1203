#pragma once
#include <optional>

#include "game/common/base_controller.h"
#include "game/events/commonpanel_open_or_close_event.h"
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
  // The material-dungeon guide, whose idle end enters the first material dungeon.
  static constexpr int kMaterialFbGuide = 31;

  FubenCtrl();

  // Asks to enter the material dungeon of that index.
  void EnterMaterialFbReq(int fb_index = 1);

  // ---- the open activity panel ----
  bool IsFubenOpened() const { return fuben_opened_; }
  // The record of the last panel that opened (kept after it closes), nothing before.
  const std::optional<ActivityGuidePanelRecord>& GetFubenInitShowData() const { return init_show_data_; }
  void SetFubenInitShowData(const ActivityGuidePanelRecord& record) { init_show_data_ = record; }
  int GetActId() const { return act_id_; }
  int GetPage() const { return page_; }

 private:
  // The record goes to the HUD's activity guide; in the secret-treasure and night-fight dungeons
  // the HUD shows its target list instead of the task list.
  void OnCommonActivityFubenOpen(const SCCommonActivityFubenOpen& msg);
  void OnCommonActivityFubenClose(const SCCommonActivityFubenClose& msg);

  std::optional<ActivityGuidePanelRecord> init_show_data_;
  bool fuben_opened_ = false;
  int act_id_ = 0;
  int page_ = 0;
};
