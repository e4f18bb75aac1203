/*
 * Moves and animates a figure on a clipped stage. The owner creates it with New, attaches it with
 * Init and then calls Update each frame. Moves wait in queue_; StartNext takes the front one, and
 * Update slides pos_ from from_ to the target until the time is spent. moving_ and action_left_
 * together decide when the figure may fall back to standing.
 */
#include "game/back_stage_activity/rich_man_scene.h"

#include <algorithm>
#include <limits>

#include "core/action_type.h"
#include "core/game_math.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"

namespace {

// Move and Run share one animation, and an action without its own falls back to standing.
const char* Prefix(int action) {
  switch (action) {
    case ActionType::Move:
    case ActionType::Run:
      return "run";
    case ActionType::Atk:
      return "atk1";
    default:
      return "stand";
  }
}

}  // namespace

// ---- Stage ----

engine::RefPtr<RichManScene> RichManScene::create() {
  auto s = engine::MakeRef<RichManScene>();
  s->SetName("richman_scene");
  s->SetAnchorPoint({0, 0});
  s->SetClippingEnabled(true);
  return s;
}

void RichManScene::SetViewRect(double x, double y, double w, double h) {
  SetPosition(x, y);
  SetContentSize({std::max(w, 0.0), std::max(h, 0.0)});
}

// ---- Figure ----

std::unique_ptr<RichManFigure> RichManFigure::New(const RoleVo& vo, RichManScene* scene) {
  std::unique_ptr<RichManFigure> f(new RichManFigure());
  f->vo_ = vo;
  const std::int64_t model = vo.GetAttr(OBJ_ATTR::ENTITY_MODEL_ID);
  // An id outside the int range becomes 0, and Play then records the action without loading an
  // animation.
  f->model_ = model > 0 && model <= std::numeric_limits<int>::max() ? static_cast<int>(model) : 0;
  f->scene_ = scene;
  return f;
}

RichManFigure::~RichManFigure() { DeleteMe(); }

void RichManFigure::Init() {
  if (root_) return;
  engine::Node* scene = scene_.Get();
  // Without a stage no nodes are made, yet moves, record and callback still work, because Place
  // and Play skip missing nodes.
  if (!scene) return;
  root_ = engine::MakeRef<engine::Layout>();
  root_->SetName("richman_figure");
  root_->SetAnchorPoint({0.5, 0});
  body_ = engine::AnimSprite::Create();
  body_->SetName("richman_figure_body");
  root_->AddChild(body_);
  scene->AddChild(root_.get(), 10);
  Place();
  Play(ActionType::Stand, FrameTime::Stand, true);
}

// Can run more than once; the destructor calls it again after an explicit call.
void RichManFigure::DeleteMe() {
  queue_.clear();
  moving_ = false;
  on_move_end_ = nullptr;
  if (body_) body_->Stop();
  if (root_) root_->RemoveFromParent();
  root_ = nullptr;
  body_ = nullptr;
}

void RichManFigure::Note(Step::Kind kind) {
  if (record_.size() >= kMaxRecord) record_.pop_front();
  record_.push_back({kind, pos_, dir_, action_});
}

void RichManFigure::Place() {
  if (root_) root_->SetPosition(pos_);
}

void RichManFigure::Play(int action, double seconds_per_frame, bool loop) {
  // Stored before the early return, so GetAction is right even when nothing is drawn.
  action_ = action;
  if (!body_ || model_ <= 0) return;
  const auto [res_dir, flip] = GetResDirNumAndFlipFlag(dir_);
  const AnimPath p = ResPath::GetRoleAnimPath(model_, Prefix(action), res_dir);
  body_->SetPauseOnLastFrame(!loop);
  body_->SetAnimation(p.path, p.name, loop ? engine::kMaxLoops : 1, seconds_per_frame, flip);
}

void RichManFigure::SetRealPos(double x, double y) {
  pos_ = {x, y};
  // A move under way starts again from here, so the figure never jumps back.
  from_ = pos_;
  // The move gets its full time again: put halfway through a 2 second walk, the figure takes 2
  // more seconds.
  spent_ = 0;
  Place();
  Note(Step::Kind::Put);
}

void RichManFigure::AppendConcatAction(int action, engine::Vec2 point, double time) {
  queue_.push_back({action, point, time});
  if (!moving_) StartNext();
}

void RichManFigure::StartNext() {
  if (queue_.empty()) return;
  current_ = queue_.front();
  queue_.pop_front();
  moving_ = true;
  from_ = pos_;
  spent_ = 0;
  const engine::Vec2 d{current_.to.x - pos_.x, current_.to.y - pos_.y};
  // A move to the current spot has no direction, so the old facing stays.
  if (d.x != 0 || d.y != 0) dir_ = GameMath::DirOf(d.x, d.y);
  action_left_ = 0;
  Play(current_.action, FrameTime::Move, true);
  Note(Step::Kind::MoveStart);
}

void RichManFigure::SetDirNumber(int dir) {
  dir_ = std::clamp(dir, 0, GameMath::DirCount - 1);
  // During a move or action only dir_ changes; the picture follows at the next Play.
  if (!moving_ && action_left_ <= 0) Play(ActionType::Stand, FrameTime::Stand, true);
  Note(Step::Kind::Face);
}

void RichManFigure::DoAction(int action, double time, int dir) {
  dir_ = std::clamp(dir, 0, GameMath::DirCount - 1);
  action_left_ = std::max(time, 0.0);
  Play(action, action_left_ / RoleDirFrame::Of(action), false);
  Note(Step::Kind::Action);
  // Update only counts down a positive time, so a zero one must end here.
  if (action_left_ <= 0) Play(ActionType::Stand, FrameTime::Stand, true);
}

void RichManFigure::Update(double /*now*/, double elapsed) {
  elapsed = std::max(elapsed, 0.0);
  if (action_left_ > 0) {
    action_left_ -= elapsed;
    if (action_left_ <= 0 && !moving_) Play(ActionType::Stand, FrameTime::Stand, true);
  }
  if (!moving_) return;
  spent_ += elapsed;
  // A quarter of the time spent means a quarter of the way: 0.5 of 2 seconds from x 0 to 100 gives
  // 25.
  const double t = current_.time > 0 ? std::min(spent_ / current_.time, 1.0) : 1.0;
  pos_ = {from_.x + (current_.to.x - from_.x) * t, from_.y + (current_.to.y - from_.y) * t};
  Place();
  if (t < 1.0) return;
  moving_ = false;
  Note(Step::Kind::MoveEnd);
  // The next move starts before the callback, so a move queued by the callback lands behind those
  // already waiting.
  if (queue_.empty()) Play(ActionType::Stand, FrameTime::Stand, true);
  else StartNext();
  // The callback may queue the next move or delete the figure's owner: nothing after it.
  if (on_move_end_) {
    // Called through a copy, because the callback may replace on_move_end_ or clear it through
    // DeleteMe while it runs.
    std::function<void()> fn = on_move_end_;
    fn();
  }
}
