#pragma once
// The scene controller; here what the login road and the first scene need: the main role's
// arrival, which fills the main role record, releases the requests other features queued for it
// and enters the scene — its map, the map's ground and the main role drawn in the world, the
// camera on the role once the loading screen has gone.
#include <memory>
#include <string>

#include "core/ground_layer.h"
#include "game/common/base_controller.h"
#include "game/scene/main_role.h"
#include "runtime/singleton_slot.h"
#include "scene.pb.h"

class Scene : public BaseController, public Singleton<Scene, SingletonPolicy::ReplaceFirst> {
 public:
  Scene();
  ~Scene() override;

  static constexpr std::string_view kTwiceText = "[Scene]:Attempt to create singleton twice!";
  // The name of the ground node in GRQ_GROUND.
  static constexpr const char* kGroundNodeName = "scene_ground";

  void OnMainRoleInfo(const SCMainRoleInfo& msg);
  int GetSceneId() const { return scene_id_; }
  // The role of the player, or null before the first scene.
  MainRole* GetMainRole() const { return main_role_.get(); }
  GroundLayer* GetGround() const { return ground_.get(); }
  // The ground picture of a scene's map art (its scene-list res_id, 101 without a row).
  static std::string GroundPicture(int scene_id, bool blocked);

 private:
  void EnterScene();
  void LeaveScene();
  void OnLoadingQuit();

  int scene_id_ = 0;
  bool is_loading_ = false;
  bool delay_reqs_run_ = false;
  std::unique_ptr<MainRole> main_role_;
  engine::RefPtr<GroundLayer> ground_;
};
