#pragma once
// The dice board's stage: a clipped layout inside the page that hosts walking figures (the world
// scene stays the only world scene), and the figure that walks the board: a role model that is
// put at once, walks queued moves one after another with a callback at each end, faces one of
// the board's directions and plays an attack. Every step is also kept in a short record, so a
// headless run can tell what the figure did.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/common/game_vo_manager.h"

class RichManScene : public engine::Layout {
 public:
  static engine::RefPtr<RichManScene> create();
  const char* Kind() const override { return "RichManScene"; }
  // The shown part of the stage, in its parent's space; children outside it are cut off.
  void SetViewRect(double x, double y, double w, double h);
};

class RichManFigure {
 public:
  // What the figure did, in order (the last kMaxRecord steps).
  struct Step {
    enum class Kind { Put, MoveStart, MoveEnd, Face, Action };
    Kind kind;
    engine::Vec2 pos;
    int dir;
    int action;
    bool operator==(const Step&) const = default;
  };
  static constexpr std::size_t kMaxRecord = 256;

  static std::unique_ptr<RichManFigure> New(const RoleVo& vo, RichManScene* scene);
  ~RichManFigure();
  RichManFigure(const RichManFigure&) = delete;
  RichManFigure& operator=(const RichManFigure&) = delete;

  void Init();
  // Called once each time a queued move ends.
  void SetEndMoveCallBack(std::function<void()> fn) { on_move_end_ = std::move(fn); }
  // Puts the figure at once; queued moves stay queued and start from here.
  void SetRealPos(double x, double y);
  // Queues a move to the point taking `time` seconds (0 or less arrives on the next frame).
  void AppendConcatAction(int action, engine::Vec2 point, double time);
  // Faces a direction and stands.
  void SetDirNumber(int dir);
  // Plays an action once for `time` seconds facing `dir`, then stands.
  void DoAction(int action, double time, int dir);
  void DoChangeDir(int dir) { SetDirNumber(dir); }
  // One frame: the running move goes on; time past its end is not carried into the next one.
  void Update(double now, double elapsed);
  void DeleteMe();

  engine::Vec2 GetPos() const { return pos_; }
  int GetDir() const { return dir_; }
  int GetAction() const { return action_; }
  int GetModelId() const { return model_; }
  bool IsMoving() const { return moving_; }
  std::size_t QueuedMoves() const { return queue_.size() + (moving_ ? 1 : 0); }
  const std::deque<Step>& GetRecord() const { return record_; }
  engine::Node* GetView() const { return root_.get(); }
  engine::AnimSprite* GetBody() const { return body_.get(); }

 private:
  struct Move {
    int action;
    engine::Vec2 to;
    double time;
  };
  RichManFigure() = default;
  void Play(int action, double seconds_per_frame, bool loop);
  void StartNext();
  void Note(Step::Kind kind);
  void Place();

  engine::RefPtr<engine::Layout> root_;
  engine::RefPtr<engine::AnimSprite> body_;
  engine::WeakRef<engine::Node> scene_;
  RoleVo vo_;
  int model_ = 0;
  engine::Vec2 pos_{};
  int dir_ = 0;
  int action_ = -1;
  std::deque<Move> queue_;
  bool moving_ = false;
  Move current_{};
  engine::Vec2 from_{};
  double spent_ = 0;
  double action_left_ = 0;  // of a one-off action; then the figure stands
  std::function<void()> on_move_end_;
  std::deque<Step> record_;
};
