#pragma once
// The map feature: keeps the door graph and the NPC lists the server sends, and answers
// whether the current scene's map names every NPC.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/map/map_data.h"
#include "runtime/singleton_slot.h"

class MapView;
class SCDoorConfig;
class SCNpcConfig;

// Flush keys of the map window.
namespace MapViewCheckKey {
inline constexpr std::string_view Npc = "Npc";
inline constexpr std::string_view Other = "Other";
}  // namespace MapViewCheckKey

class MapCtrl : public BaseController, public Singleton<MapCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MapCtrl] attempt to create singleton twice!";

  MapCtrl();
  ~MapCtrl() override;

  static void SendNpcConfigReq(int scene_id);
  // True when the current scene is listed in MapIdNeedShowNpc.
  bool CheckShowNpcNameSmallMapId() const;

  void OnDoorConfig(const SCDoorConfig& msg);
  void OnNpcConfig(const SCNpcConfig& msg);

  MapView* GetView() const { return view_.get(); }

 private:
  std::unique_ptr<MapData> data_;
  ViewPtr<MapView> view_;
};
