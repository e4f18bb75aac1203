/*
 * Keeps a scene object's record, tile count, drawn position and picture in step while it stands,
 * turns or walks. Enter draws it and counts its tile, and Leave gives the count back. MoveTo
 * builds a path for WalkPath, BeginStep claims the next tile, and UpdateMove slides the drawing
 * there until EndWalk or StopMove ends the walk. The tile therefore runs ahead of the drawing
 * during a step. Subclasses supply the body sheet and react through the virtual hooks.
 */
#include "game/scene/obj/scene_obj.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/stage_consts.h"
#include "engine/anim_sprite.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {

// A step counts as done this close to its end, so a walk timed to the frame ends on that frame.
constexpr double kStepEpsilon = 1e-9;

int Sign(int v) { return (v > 0) - (v < 0); }

// A flat ellipse of 24 points, 60 wide and 20 high, centred on the feet.
engine::RefPtr<engine::DrawNode> MakeShadow() {
  auto shadow = engine::DrawNode::Create();
  constexpr int kPoints = 24;
  constexpr double kRx = 30, kRy = 10;
  std::vector<engine::Vec2> ring;
  ring.reserve(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    const double a = 2 * std::numbers::pi * i / kPoints;
    ring.push_back({kRx * std::cos(a), kRy * std::sin(a)});
  }
  shadow->DrawPolygon(std::move(ring), engine::Color4F{0, 0, 0, 0.3f}, 0, engine::Color4F{0, 0, 0, 0});
  return shadow;
}

template <class T>
void Remember(std::deque<T>& record, T value) {
  // The oldest entry goes first, so a record never holds more than kRecordSize entries.
  if (record.size() >= SceneObj::kRecordSize) record.pop_front();
  record.push_back(std::move(value));
}

}  // namespace

int ObjDir::FromDelta(int dx, int dy, int keep) {
  // Indexed by (sign dx + 1) * 3 + (sign dy + 1); world y grows upwards.
  static constexpr int kDirs[9] = {5, 6, 7, 4, -1, 0, 3, 2, 1};
  // A step of (1, 1) gives index 2 * 3 + 2 = 8, facing 1; (-1, 0) gives index 1, facing 6. Only
  // the signs count, and (0, 0) lands on the -1 in the middle, which means keep.
  const int d = kDirs[(Sign(dx) + 1) * 3 + (Sign(dy) + 1)];
  return d < 0 ? keep : d;
}

// A missing key reads as 0, so callers cannot tell it from a stored 0.
std::int64_t SceneObjVo::Attr(int key) const {
  auto it = attrs.find(key);
  return it == attrs.end() ? 0 : it->second;
}
std::int64_t SceneObjVo::hp() const { return Attr(OBJ_ATTR::CREATURE_HP); }
std::int64_t SceneObjVo::max_hp() const { return Attr(OBJ_ATTR::CREATURE_MAX_HP); }
int SceneObjVo::level() const { return static_cast<int>(Attr(OBJ_ATTR::CREATURE_LEVEL)); }
int SceneObjVo::prof() const { return static_cast<int>(Attr(OBJ_ATTR::ACTOR_PROF)); }
int SceneObjVo::sex() const { return static_cast<int>(Attr(OBJ_ATTR::ACTOR_SEX)); }

SceneObj::SceneObj(int type, SceneObjVo vo) : vo_(std::move(vo)), type_(type), draw_obj_(this) {
  // Brings the facing into 0..7 at once, because SetDirNumber compares against a normalised value:
  // -1 becomes 7.
  vo_.dir = ((vo_.dir % ObjDir::Count) + ObjDir::Count) % ObjDir::Count;
  draw_obj_.SetName(kNodePrefix + std::to_string(vo_.obj_id));
}

SceneObj::~SceneObj() = default;

// Kept apart from the constructor because BodyAnim, NameColour and AddPosRef are virtual and reach
// the subclass only once it is built.
void SceneObj::Enter() {
  draw_obj_.AttachNode(MakeShadow(), engine::Vec2{0, 0}, GRQ_SHADOW, InnerLayerType::Shadow, true);
  RefreshBody();
  RefreshNameBoard();
  const TilePoint at = GetLogicPos();
  SetRealPos(TileCentre(at));
  AddPosRef(HandleRenderUnit::MakePosHandle(at.x, at.y));
  placed_ = true;
}

void SceneObj::Leave() {
  walking_ = false;
  // The count is released on the tile in vo_, the one it was added for; placed_ keeps a second
  // Leave from releasing it again.
  if (placed_) ReleasePosRef(HandleRenderUnit::MakePosHandle(vo_.pos_x, vo_.pos_y));
  placed_ = false;
}

engine::Vec2 SceneObj::TileCentre(TilePoint t) {
  const HandleRenderUnit* stage = HandleRenderUnit::Instance;
  return stage ? stage->LogicToWorldXY(t.x, t.y) : engine::Vec2{};
}

// The label is made at the first non-empty text, and its colour is fixed then. A later empty text
// blanks the label but keeps it.
void SceneObj::SetNameText(const std::string& text) {
  if (text.empty() && !name_label_) return;
  if (!name_label_) {
    const COLOR3B c = NameColour();
    name_label_ = engine::Text::Create(text, 20);
    name_label_->SetName(kNameLabelName);
    name_label_->SetTextColor({c.r, c.g, c.b});
    name_label_->EnableOutline({0, 0, 0}, 1);
    name_label_->SetAnchorPoint({0.5, 0});
    draw_obj_.AttachNode(name_label_, engine::Vec2{0, kNameLabelY}, GRQ_SCENE_OBJ, InnerLayerType::Name, true);
  } else {
    name_label_->SetString(text);
  }
}

void SceneObj::RefreshNameBoard() {
  if (!Globals().Slot<GlobalData>().is_show_role_pos) {
    SetNameText(GetName());
    return;
  }
  const TilePoint at = GetLogicPos();
  SetNameText(GetName() + "(" + std::to_string(at.x) + "," + std::to_string(at.y) + ")");
}

namespace {
// Over the name and titles, where a new node of the kind replaces the last.
constexpr double kOverHeadY = SceneObj::kNameLabelY + 50;
constexpr int kOverHeadLayer = InnerLayerType::Title + 10;

void Drop(engine::RefPtr<engine::Node>& node) {
  if (node) node->RemoveFromParent();
  node = nullptr;
}
}  // namespace

// The id is checked before the old face is dropped, so a bad id leaves the face on show untouched.
bool SceneObj::ShowBigFace(int face_id) {
  if (face_id < 1 || face_id > BIG_FACE_COUNT) {
    Log("SceneObj: no big face ", face_id, " for object ", vo_.obj_id);
    return false;
  }
  Drop(big_face_);
  const AnimPath anim = ResPath::GetFaceEffectAnimPath(BIG_FACE_ANIM_BASE + face_id);
  big_face_ = engine::AnimSprite::Create(anim.path, anim.name, engine::kMaxLoops, DrawObj::kDefaultSecondsPerFrame);
  big_face_->SetName(kBigFaceName);
  big_face_->SetAnchorPoint({0.5, 0});
  draw_obj_.AttachNode(big_face_, engine::Vec2{0, kOverHeadY}, GRQ_SCENE_OBJ, kOverHeadLayer);
  big_face_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Drop(big_face_); }, kBigFaceSeconds);
  return true;
}

void SceneObj::Say(const std::string& text, int /*kind*/) {
  if (say_) say_->RemoveFromParent();
  say_ = engine::Text::Create(text, 18);
  say_->SetName(kSayName);
  // Wrapped at the bubble's width, as tall as its lines.
  say_->SetTextAreaSize({kSayWidth, 0});
  // The first layout, with height 0, finds how tall the wrapped text is; the second fixes the area
  // to that height.
  say_->SetTextAreaSize({kSayWidth, say_->GetLaidOutSize().height});
  say_->SetTextColor({255, 255, 255});
  say_->EnableOutline({0, 0, 0}, 1);
  say_->SetAnchorPoint({0.5, 0});
  // One layer above the big face, which hangs at the same height, so the words stay in front.
  draw_obj_.AttachNode(say_, engine::Vec2{0, kOverHeadY}, GRQ_SCENE_OBJ, kOverHeadLayer + 1);
  say_timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (say_) say_->RemoveFromParent();
        say_ = nullptr;
      },
      kSaySeconds);
}

void SceneObj::RefreshBody() {
  const char* action = walking_ ? "run" : "stand";
  const AnimPath body = BodyAnim(action, vo_.dir);
  // Setting the same sheet again is skipped, so callers may refresh freely. An empty sheet leaves
  // the last picture up.
  if (body.empty() || body.path == body_key_) return;
  body_key_ = body.path;
  draw_obj_.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, body.path, body.name);
}

void SceneObj::SetDirNumber(int dir) {
  dir = ((dir % ObjDir::Count) + ObjDir::Count) % ObjDir::Count;
  // Turning to the current facing records nothing and does not refresh the body, so callers that
  // also change walking_ must call RefreshBody themselves.
  if (dir == vo_.dir) return;
  vo_.dir = dir;
  Remember(dir_record_, dir);
  RefreshBody();
}

void SceneObj::SetAttr(int key, std::int64_t value) { vo_.attrs[key] = value; }

std::int64_t SceneObj::GetHp() const { return GetAttr(OBJ_ATTR::CREATURE_HP); }
std::int64_t SceneObj::GetMaxHp() const { return GetAttr(OBJ_ATTR::CREATURE_MAX_HP); }
std::int64_t SceneObj::GetMp() const { return GetAttr(OBJ_ATTR::CREATURE_MP); }
std::int64_t SceneObj::GetMaxMp() const { return GetAttr(OBJ_ATTR::CREATURE_MAX_MP); }
std::int64_t SceneObj::GetTeamId() const { return GetAttr(OBJ_ATTR::ACTOR_TEAM_ID); }
std::int64_t SceneObj::GetAddHp() const { return GetAttr(OBJ_ATTR::PROP_ACTOR_SHIELD_HP); }

void SceneObj::SetAscription(std::string owner, std::int64_t protect_end, std::int64_t protect_total) {
  vo_.ascription = std::move(owner);
  vo_.protect_end_time = protect_end;
  vo_.protect_total_time = protect_total;
}

// Takes the server's entity number, where a monster is 2, not a SceneObjType, where it is 3.
bool IsMonsterByEntityType(int entity_type) { return entity_type == EntityType::Monster; }
std::int64_t SceneObj::GetGuildId() const { return GetAttr(OBJ_ATTR::ACTOR_GUILD_ID); }
int SceneObj::GetCampId() const { return static_cast<int>(GetAttr(OBJ_ATTR::ACTOR_CAMP)); }

// Moves the object's count from the old tile to the new one. The release must come before vo_ is
// overwritten, since the old tile is known only from there. The hook runs last, when counts,
// record and name are already up to date.
void SceneObj::SetTile(TilePoint tile) {
  if (tile == GetLogicPos() && placed_) return;
  if (placed_) ReleasePosRef(HandleRenderUnit::MakePosHandle(vo_.pos_x, vo_.pos_y));
  vo_.pos_x = tile.x;
  vo_.pos_y = tile.y;
  AddPosRef(HandleRenderUnit::MakePosHandle(tile.x, tile.y));
  placed_ = true;
  Remember(move_record_, tile);
  if (Globals().Slot<GlobalData>().is_show_role_pos) RefreshNameBoard();
  OnTileChanged();
}

void SceneObj::SetRealPos(engine::Vec2 p) {
  real_pos_ = p;
  draw_obj_.SetPos(p.x, p.y);
  OnRealPosChanged();
}

void SceneObj::SetLogicPos(int x, int y) {
  const bool was_walking = walking_;
  // The walk is ended before the tile moves, so the hooks called from here see a standing object.
  // OnWalkStopped follows only if a walk was really cut short.
  walking_ = false;
  path_.clear();
  SetTile({x, y});
  SetRealPos(TileCentre({x, y}));
  if (!was_walking) return;
  RefreshBody();
  OnWalkStopped();
}

// From (0, 0) to (3, 1) the path is (1, 1), (2, 1), (3, 1): as many steps as the larger of the two
// distances. Blocked tiles are not looked at. During a walk it starts from the tile being stepped
// onto, and for that same tile the path is empty, which makes WalkPath stop.
void SceneObj::MoveTo(int x, int y, int end_dir) {
  std::vector<TilePoint> path;
  TilePoint at = GetLogicPos();
  // Diagonal first, then straight: the fewest steps, as the server counts them.
  while (at.x != x || at.y != y) {
    at.x += Sign(x - at.x);
    at.y += Sign(y - at.y);
    path.push_back(at);
  }
  WalkPath(std::move(path), end_dir);
}

void SceneObj::WalkPath(std::vector<TilePoint> path, int end_dir) {
  end_dir_ = end_dir;
  if (path.empty()) {
    StopMove();
    if (end_dir_ >= 0) SetDirNumber(end_dir_);
    return;
  }
  // Written as a negation so that a NaN speed is also placed at once.
  if (!(vo_.move_speed > 0)) {
    const TilePoint last = path.back();
    // Cleared before SetLogicPos, which would otherwise report a stopped walk; this path reports
    // an arrival instead.
    walking_ = false;
    path_.clear();
    SetLogicPos(last.x, last.y);
    if (end_dir_ >= 0) SetDirNumber(end_dir_);
    OnArrived();
    return;
  }
  // A new walk starts from where the object is drawn, so a walk changed halfway does not jump.
  path_ = std::move(path);
  next_ = 0;
  walking_ = true;
  // The clock starts now, so time spent standing is not walked off in the first update.
  last_time_ = Status::NowTime;
  step_from_ = real_pos_;
  BeginStep();
}

// Takes the next tile at the start of the step, not at its end. The facing is worked out before
// SetTile, while GetLogicPos still gives the tile being left.
void SceneObj::BeginStep() {
  const TilePoint to = path_[next_];
  const TilePoint from = GetLogicPos();
  step_from_ = real_pos_;
  step_to_ = TileCentre(to);
  step_done_ = 0;
  SetDirNumber(ObjDir::FromDelta(to.x - from.x, to.y - from.y, vo_.dir));
  // SetDirNumber does nothing when the facing stays the same, so this is what switches the body
  // from standing to running.
  RefreshBody();
  SetTile(to);
}

bool SceneObj::UpdateMove(double now) {
  if (!walking_) return false;
  double budget = (now - last_time_) * vo_.move_speed;  // in steps
  last_time_ = now;
  if (!(budget > 0)) return true;
  // Checked again after each step because the hooks run by BeginStep may end the walk.
  while (walking_) {
    const double need = 1 - step_done_;
    if (budget + kStepEpsilon < need) {
      step_done_ += budget;
      SetRealPos(step_from_ + (step_to_ - step_from_) * step_done_);
      return true;
    }
    budget -= need;
    SetRealPos(step_to_);
    if (++next_ >= path_.size()) {
      EndWalk();
      return false;
    }
    BeginStep();
  }
  return walking_;
}

void SceneObj::EndWalk() {
  walking_ = false;
  path_.clear();
  next_ = 0;
  // Turns to the requested facing if there is one; a negative end_dir_ keeps that of the last
  // step. OnArrived comes last, once the walk's state is cleared.
  if (end_dir_ >= 0) SetDirNumber(end_dir_);
  RefreshBody();
  OnArrived();
}

void SceneObj::StopMove() {
  if (!walking_) return;
  walking_ = false;
  path_.clear();
  next_ = 0;
  // The drawing jumps ahead to the centre of the tile already claimed, so picture and tile agree
  // again. The facing asked for on arrival is not applied.
  SetRealPos(TileCentre(GetLogicPos()));
  RefreshBody();
  OnWalkStopped();
}

void SceneObj::SetMoveSpeed(double speed) {
  if (std::isfinite(speed)) vo_.move_speed = speed;
}

void SceneObj::DoMove(engine::Vec2 world) {
  const HandleRenderUnit* stage = HandleRenderUnit::Instance;
  if (!stage || !std::isfinite(world.x) || !std::isfinite(world.y)) return;
  const TilePoint to = stage->WorldToLogic(world);
  // The -1 keeps the facing of the last step.
  MoveTo(to.x, to.y, -1);
  // MoveTo only sets the walk up; listing the object lets the scene step it.
  if (Scene::Instance) Scene::Instance->ListMovingObj(GetObjId());
}

void SceneObj::SetDirNumberByXY(int x, int y) {
  const TilePoint at = GetLogicPos();
  // Only the signs of the distance matter, so from (0, 0) the tile (5, 1) gives facing 1, not 2.
  SetDirNumber(ObjDir::FromDelta(x - at.x, y - at.y, vo_.dir));
}

void SceneObj::DoStand() {
  StopMove();
  // StopMove returns early for an object that is not walking, so the body is refreshed here as
  // well.
  RefreshBody();
}
