#pragma once
// A model shown as its standing animation: a model id turned into a sheet by a path builder,
// at a scale, a position, a facing and a frame interval, on a parent node.
#include <functional>

#include "engine/anim_sprite.h"
#include "game/common/res_path.h"

class ModelAnimate {
 public:
  // (model id, action, facing) -> sheet and animation.
  using PathFn = std::function<AnimPath(int model, int dir)>;

  ModelAnimate(engine::Node* parent, engine::Vec2 pos, double scale, int dir, double frame_interval, PathFn path);
  ~ModelAnimate();
  ModelAnimate(const ModelAnimate&) = delete;
  ModelAnimate& operator=(const ModelAnimate&) = delete;

  void Show(int model_id);
  // Moves the model shown now and later ones.
  void SetPosition(engine::Vec2 pos);
  engine::Vec2 GetPosition() const { return pos_; }
  int GetModelId() const { return model_id_; }
  // Facing and grey apply to the model shown now and to later ones.
  void SetDir(int dir);
  int GetDir() const { return dir_; }
  void SetGrey(bool grey);
  bool IsGrey() const { return grey_; }
  double GetScale() const { return scale_; }
  double GetFrameInterval() const { return frame_interval_; }
  engine::AnimSprite* GetSprite() const { return sprite_.get(); }
  void DeleteMe();

 private:
  engine::WeakRef<engine::Node> parent_;
  engine::Vec2 pos_;
  double scale_;
  int dir_;
  double frame_interval_;
  PathFn path_;
  int model_id_ = 0;
  bool grey_ = false;
  engine::RefPtr<engine::AnimSprite> sprite_;
};
