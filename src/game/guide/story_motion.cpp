// The story acts that move the actors and the camera, fly them, strike and shake the screen.
#include <cmath>
#include <numbers>

#include "config/config_manager.h"
#include "core/game_map_helper.h"
#include "core/game_math.h"
#include "core/render_group.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/guide/story.h"
#include "game/guide/guide_data.h"
#include "game/guide/story_fields.h"
#include "game/mainui/gather_bar.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"

using story_fields::Field;
using story_fields::Int;
using story_fields::Number;
using story_fields::NumberOr;

namespace {

using Offsets = std::vector<engine::Vec2>;

// A tremor of four bursts with rests between them, ending at rest.
Offsets MakeTremor() {
  // The pattern is built to fixed lengths: 6 hand-set offsets, generated ones up to entry 29, rest
  // to 35, burst to 65, rest to 70, burst to 100, rest to 105, burst to 120 and one last rest, 121
  // in all. Each `last` is a total length, not a count to add.
  Offsets out = {{2, 0}, {2, 3}, {-3, 0}, {-1, 0}, {-1, 3}, {1, -2}};
  // The bursts go on with a fixed walk over -3..3 (the same on every run).
  const int xs[] = {3, -2, 0, -3, 2, 1, -1, 3, -3, 0, 2, -2, 1};
  const int ys[] = {-1, 2, -3, 1, 0, 3, -2, -1, 2, -3, 1, 0, 3, -2, 1, -1, 0};
  // k runs on through all four bursts. The two lists have 13 and 17 entries, so a pairing of
  // positions would come round again only after 221 steps, and the bursts use 98.
  std::size_t k = 0;
  auto burst_to = [&](std::size_t last) {
    while (out.size() < last) {
      const int x = xs[k % std::size(xs)];
      const int y = ys[k % std::size(ys)];
      // A pair of two zeros would look like a rest inside a burst, so it becomes (0, 1).
      out.push_back({static_cast<double>(x), static_cast<double>(x == 0 && y == 0 ? 1 : y)});
      ++k;
    }
  };
  auto rest_to = [&](std::size_t last) {
    while (out.size() < last) out.push_back({0, 0});
  };
  burst_to(29);
  rest_to(35);
  burst_to(65);
  rest_to(70);
  burst_to(100);
  rest_to(105);
  burst_to(120);
  rest_to(121);
  return out;
}

Offsets Pairs(std::initializer_list<std::pair<double, double>> list) {
  Offsets out;
  for (auto [x, y] : list) out.push_back({x, y});
  return out;
}

engine::Vec2 TileToWorld(double x, double y) {
  return HandleRenderUnit::Instance ? HandleRenderUnit::Instance->LogicToWorldXY(x, y) : engine::Vec2{};
}

// The facing of a vector: 0 up, counting clockwise in eighths.
int DirOf(engine::Vec2 v) {
  // A zero vector has no angle, so an actor already at its target faces down.
  if (v.x == 0 && v.y == 0) return GameMath::DirDown;
  const double clockwise_from_up = GameMath::NormalizeAngle(90 - GameMath::AngleOf(v.x, v.y));
  // Adding half a sector centres each facing on its direction: 90 degrees clockwise from up gives
  // 112.5 / 45 = 2.5, so facing 2. The remainder folds the last half sector back to up: 350 gives
  // 372.5 / 45, which floors to 8 and wraps to 0.
  return static_cast<int>(std::floor((clockwise_from_up + 22.5) / 45)) % GameMath::DirCount;
}

bool IsMover(std::string_view kind) {
  return kind == ActorType::MainRole || kind == ActorType::Monster || kind == ActorType::Role ||
         kind == ActorType::JingLing;
}

// An Npc may be turned and reset but not flown, which is why this list is wider than IsMover.
bool IsStander(std::string_view kind) { return IsMover(kind) || kind == ActorType::Npc; }

}  // namespace

// The lists are built once and live as long as the program, so the returned pointer stays valid
// between updates. An unknown pattern gives null, which UpdateShake treats as a shake that is
// already over.
const std::vector<engine::Vec2>* Story::ShakePattern(int pattern) {
  static const Offsets k1 = Pairs({{-6, -6}, {6, 6}, {-6, -6}, {5, 5}, {-4, -4}, {3, 3}, {-2, -2}, {1, 1}, {0, 0}});
  static const Offsets k2 =
      Pairs({{-25, -25}, {23, 23}, {-22, -22}, {20, 20}, {-22, -22}, {20, 20}, {-20, -18}, {18, 18},
             {-16, -16}, {14, 14}, {-12, -12}, {10, 10}, {-12, -12}, {10, 10}, {-10, -10}, {9, 9},
             {-10, -10}, {9, 9},   {-8, -8},   {8, 8},   {-6, -6},   {4, 4},   {-2, -2}});
  static const Offsets k3 = Pairs({{-25, -25},
                                   {23, 23},
                                   {-22, -22},
                                   {20, 20},
                                   {-20, -18},
                                   {18, 18},
                                   {-16, -16},
                                   {14, 14},
                                   {-12, -12},
                                   {10, 10},
                                   {-10, -10},
                                   {9, 9},
                                   {-8, -8},
                                   {8, 8},
                                   {-6, -6},
                                   {4, 4},
                                   {-2, -2}});
  static const Offsets k4 = MakeTremor();
  switch (pattern) {
    case 1:
      return &k1;
    case 2:
      return &k2;
    case 3:
      return &k3;
    case 4:
      return &k4;
    default:
      return nullptr;
  }
}

void Story::SetCoreScenePos(engine::Vec2 p) {
  engine::GameScene* scene = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetCoreScene() : nullptr;
  if (!scene) return;
  for (const auto& [number, group] : scene->Groups())
    if (group.world && group.root) group.root->SetPosition(p);
}

// Reads the first world group that has a root and takes it to stand for the rest, as
// SetCoreScenePos gives them all one position.
engine::Vec2 Story::GetCoreScenePos() {
  engine::GameScene* scene = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetCoreScene() : nullptr;
  if (!scene) return {};
  for (const auto& [number, group] : scene->Groups())
    if (group.world && group.root) return group.root->GetPosition();
  return {};
}

// ---- move ----

void Story::ActMove(const Fields& actor, const Fields& act) {
  const std::string kind = Field(actor, 1);
  const std::optional<int> actor_id = Int(actor, 0);
  const bool back = Field(act, 0) == ActorAction::MoveBack;
  std::optional<double> x, y;
  double rate = 0;
  // A move back carries no coordinates, so its rate sits in field 1 instead of field 3. The target
  // is the tile remembered by an earlier move or fly, and without one there is nowhere to go.
  if (back) {
    const StoryActor* cache = actor_id ? GetActor(*actor_id) : nullptr;
    if (!cache || !cache->old_pos) return;
    x = cache->old_pos->x;
    y = cache->old_pos->y;
    rate = NumberOr(act, 1, 0, false);
  } else {
    x = Number(act, 1);
    y = Number(act, 2);
    rate = NumberOr(act, 3, 0, false);
    // Both coordinates are needed, and unreadable text counts as missing. FirstTime keeps a
    // repeated bad act from filling the log.
    if (!x || !y) {
      if (engine::logging::FirstTime("story-coords:move")) Log("Story: act move without its coordinates does nothing");
      return;
    }
  }
  x = GetAdaptePosX(*x);
  y = GetAdapterPosY(*y);
  const engine::Vec2 target = TileToWorld(*x, *y);
  std::optional<TilePoint> remembered;
  if (kind == ActorType::MainRole) {
    MoveMainRole(static_cast<int>(std::floor(*x)), static_cast<int>(std::floor(*y)));
  } else if (kind == ActorType::Monster || kind == ActorType::Role || kind == ActorType::JingLing) {
    std::optional<StoryObj> obj = actor_id ? GetActorObj(*actor_id) : std::nullopt;
    // A story actor is either a node of its own or an object of the scene known by obj_id. A set
    // node means there is no scene object to look up.
    SceneObj* o = obj && !obj->node && Scene::Instance ? Scene::Instance->GetObjectByObjId(obj->obj_id) : nullptr;
    if (o) {
      // The tile must be read before DoMove, as it is the place a later move back returns to.
      remembered = o->GetLogicPos();
      o->SetMoveSpeed(rate);
      o->DoMove(target);
    }
  } else if (kind == ActorType::Mount) {
    if (actor_id) MoveMount(*actor_id, target, rate);
  } else if (kind == ActorType::Camera) {
    // What is remembered for the camera is the main role's view centre, not where the camera was,
    // so a move back brings the view to the role.
    if (Scene::Instance && HandleRenderUnit::Instance)
      if (MainRole* role = Scene::Instance->GetMainRole())
        remembered = HandleRenderUnit::Instance->WorldToLogic(role->GetViewCenterPos());
    MoveCamera(target, rate > 0 ? std::optional<double>(rate) : std::nullopt, back);
  } else if (kind == ActorType::Patting) {
    // Pattings and subtitles take the adjusted coordinates as they are, while the other targets
    // here are tiles converted to world positions.
    if (actor_id) MovePatting(*actor_id, {*x, *y}, rate);
  } else if (kind == ActorType::Subtitle) {
    if (actor_id) MoveSubtitle(*actor_id, {*x, *y}, rate);
  } else if (kind == ActorType::Effect) {
    std::optional<StoryObj> obj = actor_id ? GetActorObj(*actor_id) : std::nullopt;
    if (obj && obj->node) MoveEffect(obj->node.get(), target, rate);
  }
  // Only a forward move stores the old tile, so going back does not overwrite it. Actor id 0 is
  // never stored and therefore cannot be sent back.
  if (!back && remembered && actor_id && *actor_id != 0) CacheActor(*actor_id).old_pos = remembered;
}

void Story::MoveMainRole(int x, int y) {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  // The serial is copied now because the walk ends later, when act_serial_ may belong to another
  // act. The report then still names the act that started the walk.
  const int serial = act_serial_;
  role->DoMoveOperate({x, y}, 0, [this, serial] { ReportActEnd(serial); });
}

void Story::MoveMount(int actor_id, engine::Vec2 target, double seconds) {
  std::optional<StoryObj> obj = GetActorObj(actor_id);
  if (!obj || !obj->node) return;
  engine::RefPtr<engine::Node> node = obj->node;
  const StoryActor* cache = GetActor(actor_id);
  const int res_id = cache && cache->res_id ? *cache->res_id : 0;
  node->StopAllActions();
  // The facing is worked out from the position before the move starts; the same value is kept for
  // the stand at the end, so the mount does not turn on arrival.
  const int dir = DirOf(target - node->GetPosition());
  const int serial = act_serial_;
  engine::Node* raw = node.get();
  node->RunAction(engine::Sequence::Create(
      {engine::MoveTo::Create(seconds > 0 ? seconds : 0, target),
       engine::CallFunc::Create([this, raw, res_id, dir, serial] { MoveMountEnd(raw, res_id, dir, serial); })}));
  SetMountStateAction(raw, res_id, "run", dir);
}

// Last step of the sequence MoveMount runs: it swaps the run for a stand and reports the act under
// the serial saved at the start.
void Story::MoveMountEnd(engine::Node* node, int res_id, int dir, int serial) {
  if (node) node->StopAllActions();
  SetMountStateAction(node, res_id, "stand", dir);
  ReportActEnd(serial);
}

// Only sets up the cache; the view itself is moved by UpdateMoveCamera, step by step. Going back
// starts from the last point the cache holds, if it has one, otherwise from the present view
// centre. An absent speed becomes 500.
void Story::MoveCamera(engine::Vec2 target, std::optional<double> speed, bool back) {
  HandleGameMapHandler* map = HandleGameMapHandler::Instance;
  if (!map) return;
  MoveCameraCache& c = move_camera_cache_;
  const engine::Vec2 start = back && c.pos ? *c.pos : map->GetViewCenterPoint();
  c.moving = true;
  c.speed = speed.value_or(500);
  c.pos = start;
  c.end_x = target.x;
  c.end_y = target.y;
  c.pass_distance = 0;
  c.total_distance = GameMath::GetDistance(start, target, true);
  const engine::Vec2 d = target - start;
  // The direction has length 1, so a step is simply direction times distance. A target equal to
  // the start would divide by zero; it gets a zero direction and ends on the first update.
  c.move_dir = c.total_distance > 0 ? engine::Vec2{d.x / c.total_distance, d.y / c.total_distance} : engine::Vec2{};
  c.serial = act_serial_;
}

void Story::UpdateMoveCamera(double /*now*/, double elapsed) {
  MoveCameraCache& c = move_camera_cache_;
  HandleGameMapHandler* map = HandleGameMapHandler::Instance;
  if (!map) return;
  const double step = elapsed * c.speed;
  c.pass_distance += step;
  // Progress is measured by distance covered. With speed 500 and elapsed 0.1 each call adds 50, so
  // a way of 120 ends on the third call at 150, and the view is set on the exact end rather than
  // 30 past it.
  if (c.pass_distance >= c.total_distance) {
    // The flag and position are settled before the report, so a camera move started in response to
    // it is not undone here.
    c.moving = false;
    c.pos = engine::Vec2{c.end_x, c.end_y};
    map->setViewCenterPoint(c.end_x, c.end_y);
    if (Scene::Instance) Scene::Instance->CheckClientObj();
    ReportActEnd(c.serial);
    return;
  }
  const engine::Vec2 at = c.pos.value_or(map->GetViewCenterPoint());
  c.pos = engine::Vec2{at.x + c.move_dir.x * step, at.y + c.move_dir.y * step};
  map->setViewCenterPoint(c.pos->x, c.pos->y);
  if (Scene::Instance) Scene::Instance->CheckClientObj();
}

// Also forgets the last camera position, so a following move back starts from the map's own view
// centre.
void Story::ClearMoveCameraCache() { move_camera_cache_ = MoveCameraCache{}; }

void Story::MovePatting(int actor_id, engine::Vec2 target, double seconds) {
  std::optional<StoryObj> obj = GetActorObj(actor_id);
  if (!obj || !obj->node) return;
  obj->node->RunAction(engine::EaseSineIn::Create(engine::MoveTo::Create(seconds > 0 ? seconds : 0, target)));
}

void Story::MoveSubtitle(int actor_id, engine::Vec2 target, double seconds) {
  std::optional<StoryObj> obj = GetActorObj(actor_id);
  const StoryActor* cache = GetActor(actor_id);
  auto* text = obj ? dynamic_cast<engine::RichText*>(obj->node.get()) : nullptr;
  // The cached width, height and alignment are needed as well as the text: the target names the
  // subtitle's box, and the laid-out text is aligned inside it, so the node's own target differs
  // from the given point.
  if (!text || !cache) return;
  const engine::Size content = text->GetLaidOutSize();
  const engine::Vec2 to =
      GetAdjustAlignPos(target.x, target.y, cache->width, cache->height, content.width, content.height, cache->align);
  text->RunAction(engine::MoveTo::Create(seconds > 0 ? seconds : 0, to));
}

void Story::MoveEffect(engine::Node* node, engine::Vec2 target, double seconds) {
  if (!node) return;
  const engine::Vec2 d = target - node->GetPosition();
  // Turns the effect towards its target before it sets off: a target straight to the right gives
  // 90, one straight up gives 0.
  node->SetRotation(90 - GameMath::AngleOf(d.x, d.y));
  node->RunAction(engine::MoveTo::Create(seconds > 0 ? seconds : 0, target));
}

// ---- zoom, flying, fly ----

void Story::ActScale(const Fields& actor, const Fields& act) {
  if (Field(actor, 1) != ActorType::Camera || !Scene::Instance) return;
  std::optional<double> scale = Number(act, 1);
  if (!scale) return;
  // The time is 1 when the field is missing or empty, but 0 when it holds unreadable text.
  Scene::Instance->SetSceneCameraScaleTo(*scale, NumberOr(act, 2, 1, true));
}

void Story::ActFlying(int actor_id, std::string_view direction) {
  std::optional<StoryObj> obj = GetActorObj(actor_id);
  auto* c = obj && !obj->node && Scene::Instance
                ? dynamic_cast<Character*>(Scene::Instance->GetObjectByObjId(obj->obj_id))
                : nullptr;
  if (!c) return;
  // The camera zooms only if the character really began to fly; a refused start leaves the scale
  // alone. Landing brings it back to 1.
  if (direction == "up" && c->StartFlyingUp())
    Scene::Instance->SetSceneCameraScaleTo(COMMON_CONSTS::FLYING_CAMCERA_SCALE, COMMON_CONSTS::FLYING_UP_USE_TIME);
  else if (direction == "down" && c->StartFlyingDown())
    Scene::Instance->SetSceneCameraScaleTo(1, COMMON_CONSTS::FLYING_DOWN_USE_TIME);
}

// Puts the actor or the view on a tile at once, with no travel, and so can report the end itself.
// It shares old_pos with ActMove, so a fly back can also undo a move and the other way round.
void Story::ActFly(const Fields& actor, const Fields& act) {
  const std::string kind = Field(actor, 1);
  const std::optional<int> actor_id = Int(actor, 0);
  const bool back = Field(act, 0) == ActorAction::FlyBack;
  std::optional<TilePoint> target;
  if (back) {
    const StoryActor* cache = actor_id ? GetActor(*actor_id) : nullptr;
    if (!cache || !cache->old_pos) return;
    target = cache->old_pos;
  } else {
    // Int drops the fraction, so 12.9 lands on tile 12. If either number is missing nobody is
    // placed, but the act is still reported as ended.
    std::optional<int> x = Int(act, 1), y = Int(act, 2);
    if (x && y) target = TilePoint{*x, *y};
  }
  std::optional<TilePoint> remembered;
  if (target && IsMover(kind)) {
    std::optional<StoryObj> obj = actor_id ? GetActorObj(*actor_id) : std::nullopt;
    SceneObj* o = obj && !obj->node && Scene::Instance ? Scene::Instance->GetObjectByObjId(obj->obj_id) : nullptr;
    if (o) {
      remembered = o->GetLogicPos();
      o->SetLogicPos(target->x, target->y);
    }
  } else if (target && kind == ActorType::Camera && HandleGameMapHandler::Instance && HandleRenderUnit::Instance) {
    if (MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr)
      remembered = HandleRenderUnit::Instance->WorldToLogic(role->GetViewCenterPos());
    const engine::Vec2 at = TileToWorld(target->x, target->y);
    HandleGameMapHandler::Instance->setViewCenterPoint(at.x, at.y);
    if (Scene::Instance) Scene::Instance->CheckClientObj();
  }
  if (!back && remembered && actor_id && *actor_id != 0) CacheActor(*actor_id).old_pos = remembered;
  ReportActEnd(act_serial_);
}

// ---- turn, reset, blows ----

void Story::ActTurnRound(const Fields& actor, int dir) {
  std::optional<int> actor_id = Int(actor, 0);
  std::optional<StoryObj> obj = actor_id ? GetActorObj(*actor_id) : std::nullopt;
  if (!obj || obj->node || !IsStander(Field(actor, 1)) || !Scene::Instance) return;
  if (SceneObj* o = Scene::Instance->GetObjectByObjId(obj->obj_id)) {
    // The direction is set first so that the stand that follows is taken in the new facing.
    o->SetDirNumber(dir);
    o->DoStand();
  }
}

void Story::ActResetPos(const Fields& actor, const Fields& act) {
  std::optional<int> actor_id = Int(actor, 0);
  std::optional<StoryObj> obj = actor_id ? GetActorObj(*actor_id) : std::nullopt;
  if (!obj || obj->node || !IsStander(Field(actor, 1)) || !Scene::Instance) return;
  SceneObj* o = Scene::Instance->GetObjectByObjId(obj->obj_id);
  if (!o) return;
  o->DoStand();
  // Mode 1 sends the position through the scene's skill reset handling, mode 2 sets the tile
  // directly. Any other mode, or none, needs no coordinates and just makes the actor stand.
  const int mode = Int(act, 1).value_or(0);
  std::optional<int> x = Int(act, 2), y = Int(act, 3);
  if ((mode == 1 || mode == 2) && !(x && y)) {
    if (engine::logging::FirstTime("story-coords:reset_pos"))
      Log("Story: act reset_pos without its coordinates does nothing");
    return;
  }
  if (mode == 1) ImitateResetByProtocol(obj->obj_id, *x, *y);
  else if (mode == 2) o->SetLogicPos(*x, *y);
}

void Story::ImitateResetByProtocol(std::int64_t obj_id, int x, int y) {
  if (!Scene::Instance) return;
  Scene::SkillResetPosInfo info;
  info.obj_id = obj_id;
  info.skill_id = 0;
  info.reset_pos_type = 0;
  info.pos_x = x;
  info.pos_y = y;
  Scene::Instance->OnSkillResetPos(info);
}

void Story::ActChangeBlood(const Fields& /*actor*/, const Fields& act) {
  std::optional<int> target_id = Int(act, 1), attacker_id = Int(act, 2);
  std::optional<StoryObj> target = target_id ? GetActorObj(*target_id) : std::nullopt;
  std::optional<StoryObj> attacker = attacker_id ? GetActorObj(*attacker_id) : std::nullopt;
  if (!target || !attacker || target->node || attacker->node || !Scene::Instance) return;
  HitRecord hit;
  hit.obj_id = target->obj_id;
  hit.deliverer = attacker->obj_id;
  hit.skill = Int(act, 3).value_or(0);
  hit.fighttype = Int(act, 4).value_or(0);
  hit.product_method = 0;
  hit.real_blood = static_cast<std::int64_t>(NumberOr(act, 5, 0, false));
  hit.blood = hit.real_blood;
  MainRole* role = Scene::Instance->GetMainRole();
  SceneObj* t = Scene::Instance->GetObjectByObjId(hit.obj_id);
  // The main role swings here because ImitateFightByProtocol skips the attack for it; doing it in
  // both places would play the blow twice.
  if (role && t && role->GetObjId() == hit.deliverer) {
    const TilePoint at = t->GetLogicPos();
    role->SetDirNumberByXY(at.x, at.y);
    role->DoAttack(hit.skill, at.x, at.y, t->GetObjId(), t->GetType());
  }
  ImitateFightByProtocol(hit);
}

void Story::ImitateFightByProtocol(const HitRecord& hit) {
  if (!Scene::Instance) return;
  auto* target = dynamic_cast<Character*>(Scene::Instance->GetObjectByObjId(hit.obj_id));
  auto* attacker = dynamic_cast<Character*>(Scene::Instance->GetObjectByObjId(hit.deliverer));
  if (!target || !attacker) return;
  // The key counts downwards, one step for each blow struck here: from -5 the next is -6. Blows by
  // the main role and area skills do not take a new key, and their hp change goes out under the
  // current one.
  if (attacker->GetType() != SceneObjType::MainRole && !ConfigManager::IsAoeSkill(hit.skill)) {
    --imitate_atk_key_;
    const TilePoint at = target->GetLogicPos();
    attacker->SetDirNumberByXY(at.x, at.y);
    attacker->DoAttack(hit.skill, at.x, at.y, target->GetObjId(), target->GetType());
  }
  target->DoHpChange(imitate_atk_key_, hit.skill, hit.real_blood, hit.blood, hit.fighttype, hit.deliverer, true);
}

// ---- shake, gathering, scene ----

void Story::ActShake(int pattern) {
  // A shake asked for while one is running is ignored, so the first keeps its pattern, centre and
  // serial.
  if (shake_cache_.shaking) return;
  shake_cache_.cur_shake_step = 1;
  shake_cache_.shaking = true;
  shake_cache_.shake_strength = pattern;
  shake_cache_.shake_center = GetCoreScenePos();
  shake_cache_.prve_shake_time = now_time_;
  shake_cache_.serial = act_serial_;
}

void Story::UpdateShake(double /*now*/, double /*elapsed*/) {
  const Offsets* offsets = ShakePattern(shake_cache_.shake_strength);
  const int serial = shake_cache_.serial;
  // Steps count from 1 and each call uses one offset, so the length depends on how often this is
  // called. Pattern 1 has 9 offsets: calls 1 to 9 place the scene, and the tenth finishes. An
  // unknown pattern finishes on the first call without moving anything.
  if (!offsets || shake_cache_.cur_shake_step > static_cast<int>(offsets->size())) {
    if (offsets) SetCoreScenePos({0, 0});
    // Cleared before the report, because ActShake refuses a new shake while the flag is set.
    ClearShakeCache();
    ReportActEnd(serial);
    return;
  }
  const engine::Vec2 o = (*offsets)[static_cast<std::size_t>(shake_cache_.cur_shake_step - 1)];
  SetCoreScenePos({shake_cache_.shake_center.x + o.x, shake_cache_.shake_center.y + o.y});
  ++shake_cache_.cur_shake_step;
}

void Story::ClearShakeCache() {
  shake_cache_.shaking = false;
  shake_cache_.cur_shake_step = 1;
}

void Story::ActGathring(double seconds) {
  MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  GatherBar* bar = hud ? hud->GetGatherBar() : nullptr;
  if (!bar) return;
  bar->Open();
  bar->SetGatherTime(seconds);
}

void Story::ActCreateScene(int scene_id) {
  if (!Scene::Instance) return;
  Scene::Instance->ChangeScene(scene_id);
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->OnLoadingSceneQuit();
  // Comes last, so that it works on the scene just changed to.
  Scene::Instance->CheckClientObj();
}
