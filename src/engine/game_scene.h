#pragma once
// The one game scene: numbered render groups (created on first use, drawn and hit-tested in
// ascending number), each with a root node of identity transform; a camera (the world point
// shown at the screen centre, and a scale) applied to the groups flagged as world groups only;
// the world size; the screen (design) size; and the input dispatcher.
#include <map>

#include "engine/input.h"
#include "engine/node.h"

namespace engine {

class Renderer;

class GameScene {
 public:
  struct Group {
    RefPtr<Node> root;
    bool world = false;
  };

  GameScene();
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  static GameScene* Current();
  static void SetCurrent(GameScene* s);

  Node* GetGroup(int number);
  Node* FindGroup(int number) const;
  void SetWorldGroup(int number, bool world);
  bool IsWorldGroup(int number) const;
  const std::map<int, Group>& Groups() const { return groups_; }

  void SetScreenSize(Size s);
  Size GetScreenSize() const { return screen_; }
  void SetWorldSize(Size s) { world_size_ = s; }
  Size GetWorldSize() const { return world_size_; }

  void SetCameraPosition(Vec2 p) { camera_pos_ = p; }
  Vec2 GetCameraPosition() const { return camera_pos_; }
  void SetCameraScale(double s) { camera_scale_ = s > 0 ? s : camera_scale_; }
  double GetCameraScale() const { return camera_scale_; }
  // Centre on the middle of the screen at scale 1: world and screen coincide.
  void ResetCamera();
  Transform WorldToScreenTransform() const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;

  // Empties the world groups (with cleanup) and resets the camera.
  void ClearWorldGroups();

  InputDispatcher& Input() { return input_; }
  void Render(Renderer& r) const;

 private:
  std::map<int, Group> groups_;
  Size screen_{1136, 640};
  Size world_size_;
  Vec2 camera_pos_{568, 320};
  double camera_scale_ = 1;
  InputDispatcher input_;
};

}  // namespace engine
