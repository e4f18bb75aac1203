#pragma once
// The scene controller; here only what the login road needs: the main role's arrival, which
// fills the main role record, releases the requests other features queued for it and enters
// the scene's loading state.
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"
#include "scene.pb.h"

class Scene : public BaseController, public Singleton<Scene, SingletonPolicy::ReplaceFirst> {
 public:
  Scene();

  static constexpr std::string_view kTwiceText = "[Scene]:Attempt to create singleton twice!";

  void OnMainRoleInfo(const SCMainRoleInfo& msg);
  int GetSceneId() const { return scene_id_; }

 private:
  void OnLoadingQuit();

  int scene_id_ = 0;
};
