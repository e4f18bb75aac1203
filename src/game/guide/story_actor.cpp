// The story acts that make the actors and show or hide them, with their fades.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/config_manager.h"
#include "config/table.h"
#include "core/game_math.h"
#include "core/render_group.h"
#include "core/stage_consts.h"
#include "engine/anim_sprite.h"
#include "engine/log.h"
#include "engine/platform/random.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/guide/story.h"
#include "game/guide/story_fields.h"
#include "game/scene/scene.h"

using story_fields::Field;
using story_fields::Int;
using story_fields::Number;
using story_fields::NumberOr;

namespace {

// Null until the render unit exists; ActBornCurtain then makes nothing.
engine::Node* UiRoot() { return HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetUiRoot() : nullptr; }

// Null when the render unit or its core scene is absent. The makers that hang plain nodes in the
// scene test for this before they create anything.
engine::Node* CoreGroup(int group) {
  engine::GameScene* scene = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetCoreScene() : nullptr;
  return scene ? scene->GetGroup(group) : nullptr;
}

engine::Vec2 TileToWorld(int x, int y) {
  return HandleRenderUnit::Instance ? HandleRenderUnit::Instance->LogicToWorldXY(x, y) : engine::Vec2{};
}

int RandomDir() { return engine::Random::Int(0, 3); }

// Tiles of an act: both given as numbers, or nothing (logged once per act).
std::optional<TilePoint> Tile(const Story::Fields& act, std::size_t x_at) {
  // The coordinates sit side by side, so x_at names x and the next field is y. The bound keeps the
  // cast to int in range and also turns away NaN, since a comparison with NaN is false. Fractions
  // are cut towards zero: 12.7 becomes tile 12.
  std::optional<double> x = Number(act, x_at), y = Number(act, x_at + 1);
  if (x && y && std::abs(*x) < 1e6 && std::abs(*y) < 1e6) return TilePoint{static_cast<int>(*x), static_cast<int>(*y)};
  // The key holds only the act's name, so further acts of the same name with bad coordinates stay
  // silent.
  if (engine::logging::FirstTime("story-coords:" + Field(act, 0)))
    Log("Story: act ", Field(act, 0), " without its coordinates does nothing");
  return std::nullopt;
}

}  // namespace

// Two kinds of "no name" are kept apart: a row without a string show_name gives an empty name, and
// the npc is still born, while a missing table or row gives nullopt, and ActBorn then makes no
// npc.
std::optional<std::string> Story::GetNpcShowName(int npc_id) {
  TablePtr table = ConfigManager::Instance ? ConfigManager::Instance->GetAutoConfig("npc_auto") : nullptr;
  if (table && table->is_object())
    if (auto rows = table->find("npc_list"); rows != table->end() && rows->is_array())
      for (const nlohmann::json& row : *rows)
        if (row.is_object() && FieldInt<int>(row, "id") == npc_id) {
          auto name = row.find("show_name");
          return name != row.end() && name->is_string() ? name->get<std::string>() : std::string();
        }
  if (engine::logging::FirstTime("story-npc:" + std::to_string(npc_id))) Log("Story: npc ", npc_id, " not in npc_auto");
  return std::nullopt;
}

std::optional<int> Story::GetMountResId(int image_id) { return Role::GetMountResIdByImage(image_id); }

// ---- born ----

void Story::ActBorn(const Fields& actor, const Fields& act) {
  // The actor row gives the id and kind; the act row gives the parameters from field 1 on, field 0
  // being the act's name. Each branch reads the fields in its own layout and leaves `made` empty
  // when something it must have is missing.
  const std::string kind = Field(actor, 1);
  const std::optional<int> actor_id = Int(actor, 0);
  std::optional<StoryObj> made;
  // The main role already stands in the scene, so it is only shown. The early return keeps it out
  // of the new-born list and the actor cache.
  if (kind == ActorType::MainRole) {
    if (Scene::Instance)
      if (MainRole* role = Scene::Instance->GetMainRole()) role->GetDrawObj().SetAllVisible(true);
    return;
  }
  if (kind == ActorType::Role) {
    made = ActBornRole(act);
  } else if (kind == ActorType::Monster) {
    // Only the tile is required here. A missing monster id or hp becomes 0, and a missing
    // direction is passed on as nullopt so that the maker picks one.
    if (std::optional<TilePoint> at = Tile(act, 1))
      made = ActBornMonster(Int(act, 3).value_or(0), at->x, at->y, Int(act, 4).value_or(0), Int(act, 5));
  } else if (kind == ActorType::Npc) {
    std::optional<TilePoint> at = Tile(act, 1);
    const int npc_id = Int(act, 3).value_or(0);
    if (at)
      if (std::optional<std::string> name = GetNpcShowName(npc_id)) made = ActBornNpc(npc_id, *name, at->x, at->y);
  } else if (kind == ActorType::JingLing) {
    if (std::optional<TilePoint> at = Tile(act, 1))
      made = ActBornJingLing(Int(act, 3).value_or(0), at->x, at->y, Int(act, 4));
  } else if (kind == ActorType::Gather) {
    if (std::optional<TilePoint> at = Tile(act, 1)) made = ActBornGather(Int(act, 3).value_or(0), at->x, at->y);
  } else if (kind == ActorType::Mount) {
    std::optional<TilePoint> at = Tile(act, 1);
    // A mount needs an actor id, unlike most other kinds, because ActBornMount writes its resource
    // number into that actor's cache entry. Subtitles need one for the same reason.
    if (at && actor_id)
      if (std::optional<int> res = GetMountResId(Int(act, 3).value_or(0)))
        made = ActBornMount(*res, at->x, at->y, *actor_id);
  } else if (kind == ActorType::Curtain) {
    // Every field has a fallback, so an act with no numbers gives a fully opaque curtain at 0, 0
    // with the screen's size. The fallbacks go through the same adapting calls as given values.
    made = ActBornCurtain(GetAdaptePosX(NumberOr(act, 1, 0, true)), GetAdapterPosY(NumberOr(act, 2, 0, true)),
                          GetAdapterWidth(NumberOr(act, 3, ScreenW(), true)),
                          GetAdapterHeight(NumberOr(act, 4, ScreenH(), true)),
                          static_cast<int>(NumberOr(act, 5, 255, true)));
  } else if (kind == ActorType::Patting) {
    std::optional<double> x = Number(act, 1), y = Number(act, 2);
    if (x && y) made = ActBornPatting(GetAdaptePosX(*x), GetAdapterPosY(*y), act);
  } else if (kind == ActorType::Subtitle) {
    std::optional<double> x = Number(act, 1), y = Number(act, 2);
    if (x && y && actor_id) made = ActBornSubtitle(GetAdaptePosX(*x), GetAdapterPosY(*y), act, *actor_id);
  } else if (kind == ActorType::Effect) {
    std::optional<TilePoint> at = Tile(act, 1);
    if (at)
      made = ActBornEffect(at->x, at->y, Field(act, 3), static_cast<int>(NumberOr(act, 4, 1, true)),
                           NumberOr(act, 5, 0.1, true), Number(act, 6));
  }
  // An unknown kind or a maker that failed ends here, with nothing registered. Otherwise the same
  // handle goes to the new-born list and to the actor's cache entry, which is how later acts find
  // the object by its id.
  if (!made) return;
  AddNewBorn(*made);
  CacheActorObj(actor_id, *made);
}

// Fields 1 and 2 are the tile, 3 the hp, 4 the speed, 5 the profession, 6 the direction and 7 to
// 10 the look and the mount. Fields 3 to 10 have fallbacks; only the tile and a scene are
// required.
std::optional<StoryObj> Story::ActBornRole(const Fields& act) {
  Scene* scene = Scene::Instance;
  std::optional<TilePoint> at = Tile(act, 1);
  if (!scene || !at) return std::nullopt;
  RoleVo vo = GameVoManager::CreateVo<RoleVo>();
  vo.obj_id = scene->GetClientObjId();
  vo.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  vo.pos_x = at->x;
  vo.pos_y = at->y;
  // One number fills both current and maximum hp, so the role starts at full health: 500 in the
  // field gives 500 of 500.
  const std::int64_t hp = static_cast<std::int64_t>(NumberOr(act, 3, 100, false));
  vo.SetAttr(OBJ_ATTR::CREATURE_HP, hp);
  vo.SetAttr(OBJ_ATTR::CREATURE_MAX_HP, hp);
  vo.move_speed = static_cast<int>(NumberOr(act, 4, 100, false));
  vo.SetAttr(OBJ_ATTR::ACTOR_PROF, static_cast<std::int64_t>(NumberOr(act, 5, 1, false)));
  const int dir = static_cast<int>(NumberOr(act, 6, 1, false));
  vo.appearance.wuqi_id = static_cast<int>(NumberOr(act, 7, 0, false));
  vo.appearance.wing_jinhua_grade = static_cast<int>(NumberOr(act, 8, 0, false));
  vo.appearance.xianjian_id = -1;
  vo.appearance.wing_special_imageid = static_cast<int>(NumberOr(act, 9, -1, false));
  vo.appearance.footprint_effect_id = 0;
  vo.appearance.fashion_wuqi = 0;
  vo.appearance.fashion_body = 0;
  vo.appearance.fashion_foot = 0;
  vo.appearance.fashion_guanghuan = 0;
  vo.mount_appeid = static_cast<int>(NumberOr(act, 10, 0, false));
  vo.footprint_effect_id = -1;
  Role* role = scene->CreateRole(vo);
  if (!role) return std::nullopt;
  role->SetDirNumber(dir);
  role->DoStand();
  // A StoryObj has two forms: a scene object carries its id and a null node, a plain widget or
  // sprite carries id 0 and its node. The opacity, visibility and position helpers below choose
  // their path by testing the node, so a maker must keep to one of these forms.
  return StoryObj{role->GetObjId(), nullptr};
}

std::optional<StoryObj> Story::ActBornMonster(int monster_id, int x, int y, std::int64_t hp, std::optional<int> dir) {
  Scene* scene = Scene::Instance;
  if (!scene) return std::nullopt;
  MonsterVo vo = GameVoManager::CreateVo<MonsterVo>();
  vo.obj_id = scene->GetClientObjId();
  vo.monster_id = monster_id;
  vo.pos_x = x;
  vo.pos_y = y;
  vo.hp = hp;
  vo.max_hp = hp;
  vo.move_speed = 100;
  Monster* monster = scene->CreateMonster(vo);
  if (!monster) return std::nullopt;
  // The argument of value_or is worked out before the call, so a random number is drawn even when
  // the act gives a direction.
  monster->SetDirNumber(dir.value_or(RandomDir()));
  monster->DoStand();
  return StoryObj{monster->GetObjId(), nullptr};
}

// The caller looks up the name first, as the name shown comes from the npc table and not from the
// act. No direction is set on the npc.
std::optional<StoryObj> Story::ActBornNpc(int npc_id, const std::string& name, int x, int y) {
  Scene* scene = Scene::Instance;
  if (!scene) return std::nullopt;
  NpcVo vo = GameVoManager::CreateVo<NpcVo>();
  vo.obj_id = scene->GetClientObjId();
  vo.npc_id = npc_id;
  vo.name = name;
  vo.pos_x = x;
  vo.pos_y = y;
  Npc* npc = scene->CreateNpc(vo);
  if (!npc) return std::nullopt;
  npc->SetTaskState(GameEnum::TASK_STATUS_NONE);
  return StoryObj{npc->GetObjId(), nullptr};
}

// Works like the monster maker, with a random direction when none is given, but sets no hp and
// does not call DoStand.
std::optional<StoryObj> Story::ActBornJingLing(int sprite_id, int x, int y, std::optional<int> dir) {
  Scene* scene = Scene::Instance;
  if (!scene) return std::nullopt;
  SpriteObjVo vo = GameVoManager::CreateVo<SpriteObjVo>();
  vo.sprite_id = sprite_id;
  vo.obj_id = scene->GetClientObjId();
  vo.pos_x = x;
  vo.pos_y = y;
  vo.move_speed = 100;
  SpriteObj* sprite = scene->CreateSpriteObj(vo);
  if (!sprite) return std::nullopt;
  sprite->SetDirNumber(dir.value_or(RandomDir()));
  return StoryObj{sprite->GetObjId(), nullptr};
}

std::optional<StoryObj> Story::ActBornGather(int gather_id, int x, int y) {
  Scene* scene = Scene::Instance;
  if (!scene) return std::nullopt;
  GatherVo vo = GameVoManager::CreateVo<GatherVo>();
  vo.obj_id = scene->GetClientObjId();
  vo.gather_id = gather_id;
  vo.pos_x = x;
  vo.pos_y = y;
  Gather* gather = scene->CreateGather(vo);
  if (!gather) return std::nullopt;
  return StoryObj{gather->GetObjId(), nullptr};
}

// The mount is a bare sprite in the scene object group, not an object of the scene, so it is
// moved, faded and hidden through its node.
std::optional<StoryObj> Story::ActBornMount(int res_id, int x, int y, int actor_id) {
  engine::Node* group = CoreGroup(GRQ_SCENE_OBJ);
  if (!group) return std::nullopt;
  auto node = engine::AnimSprite::Create();
  node->SetPosition(TileToWorld(x, y));
  SetMountStateAction(node.get(), res_id, "stand", GameMath::DirRight);
  // The returned handle has no room for the resource number, yet SetMountStateAction needs it for
  // every change of state or direction, so it is kept with the actor.
  CacheActor(actor_id).res_id = res_id;
  // The sprite goes 300 below the main role's z order: a role at 1000 puts it at 700. Without a
  // main role it gets -300.
  int z = 0;
  if (Scene::Instance)
    if (MainRole* role = Scene::Instance->GetMainRole()) z = role->GetDrawObj().GetLocalZOrder();
  group->AddChild(node, z - 300);
  return StoryObj{0, node};
}

std::optional<StoryObj> Story::ActBornCurtain(double x, double y, double w, double h, int opacity) {
  engine::Node* root = UiRoot();
  if (!root) return std::nullopt;
  auto curtain = engine::Layout::Create();
  curtain->SetName(kCurtainName);
  curtain->SetAnchorPoint({0, 0});
  curtain->SetPosition(x, y);
  curtain->SetContentSize({w, h});
  // The solid type matters beyond the colour: GetActorOpacity and SetActorOpacity recognise it and
  // then work on the background's opacity instead of the node's, so fades act on the black fill.
  curtain->SetBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
  curtain->SetBackGroundColor({0, 0, 0});
  curtain->SetBackGroundColorOpacity(opacity);
  root->AddChild(curtain, COMMON_CONSTS::ZORDER_CURTAIN, COMMON_CONSTS::ZORDER_CURTAIN);
  return StoryObj{0, curtain};
}

// The position arrives already adapted to the screen; the rest is read from the act: 3 the file
// below res/, 4 the scale, 5 to 8 a part of the picture as x, y, width and height.
std::optional<StoryObj> Story::ActBornPatting(double x, double y, const Fields& act) {
  engine::Node* group = CoreGroup(GRQ_UI_UP);
  const std::string file = Field(act, 3);
  if (!group || file.empty()) return std::nullopt;
  auto image = engine::ImageView::Create("res/" + file);
  image->SetPosition(x, y);
  image->SetScale(NumberOr(act, 4, 1, false));
  const double rw = NumberOr(act, 7, 0, false), rh = NumberOr(act, 8, 0, false);
  // The cut-out is applied only when both width and height are non-zero. Fields 10, 20, 64, 32
  // show a 64 by 32 piece starting at 10, 20; leaving them out shows the whole picture.
  if (rw != 0 && rh != 0) image->SetTextureRect({NumberOr(act, 5, 0, false), NumberOr(act, 6, 0, false), rw, rh});
  group->AddChild(image);
  return StoryObj{0, image};
}

std::optional<StoryObj> Story::ActBornSubtitle(double x, double y, const Fields& act, int actor_id) {
  engine::Node* group = CoreGroup(GRQ_UI_UP);
  if (!group) return std::nullopt;
  const double w = GetAdapterWidth(NumberOr(act, 3, 0, false));
  const double h = GetAdapterHeight(NumberOr(act, 4, 0, false));
  // Box size and alignment are stored with the actor because the returned handle carries only the
  // node, and the place of the text inside its box depends on all three.
  StoryActor& cache = CacheActor(actor_id);
  cache.width = w;
  cache.height = h;
  cache.align = Field(act, 5);
  auto text = engine::RichText::Create();
  text->SetAnchorPoint({0, 0});
  text->SetContentSize({w, h});
  text->SetWrapWidth(w);
  RichTextUtil::ParseRichText(text.get(), Field(act, 6));
  group->AddChild(text);
  // The position has to come last: the alignment compares the box with the size the text really
  // takes, which is known only after the markup is parsed and wrapped at the box width.
  const engine::Size content = text->GetLaidOutSize();
  text->SetPosition(GetAdjustAlignPos(x, y, w, h, content.width, content.height, cache.align));
  return StoryObj{0, text};
}

std::optional<StoryObj> Story::ActBornEffect(int x, int y, const std::string& effect_id, int loops, double frame_time,
                                             std::optional<double> scale) {
  // The id comes as text. An empty field, text that does not begin with a number, a number too
  // large for int, or 0 gives no effect.
  int id = 0;
  const auto [p, ec] = std::from_chars(effect_id.data(), effect_id.data() + effect_id.size(), id);
  if (effect_id.empty() || ec != std::errc() || id == 0) return std::nullopt;
  engine::Node* group = CoreGroup(GRQ_SCENE_OBJ);
  if (!group) return std::nullopt;
  const AnimPath path = ResPath::GetEffectAnimPath(id);
  // Ten or more loops stand for the MAX_LOOPS constant, so 9 plays nine times while 10 switches to
  // that limit. A frame time of zero or less, or NaN, becomes 0.1.
  const int plays = loops >= 10 ? COMMON_CONSTS::MAX_LOOPS : loops;
  auto effect = engine::AnimSprite::Create(path.path, path.name, plays, frame_time > 0 ? frame_time : 0.1);
  effect->SetPosition(TileToWorld(x, y));
  if (scale) effect->SetScale(*scale);
  group->AddChild(effect);
  return StoryObj{0, effect};
}

// ---- copy, look, appear ----

void Story::ActCloneMainRole(std::optional<int> actor_id) {
  // Makes a second role from the main role's data and registers it as ActBorn does, so later acts
  // can steer the copy by its actor id while the main role stays untouched.
  Scene* scene = Scene::Instance;
  MainRole* role = scene ? scene->GetMainRole() : nullptr;
  MainRoleVo* vo = role ? role->GetVo() : nullptr;
  if (!vo) return;
  RoleVo copy = *vo;
  // The copied data still holds the main role's object id, so a new one is needed before the scene
  // creates the clone. The tile is likewise taken from where the role stands now rather than from
  // the copied data.
  copy.obj_id = scene->GetClientObjId();
  const TilePoint at = role->GetLogicPos();
  copy.pos_x = at.x;
  copy.pos_y = at.y;
  Role* clone = scene->CreateRole(copy);
  if (!clone) return;
  clone->DoStand();
  const StoryObj made{clone->GetObjId(), nullptr};
  AddNewBorn(made);
  CacheActorObj(actor_id, made);
}

// Works only on actors that are roles of the scene: plain nodes are turned away by the node test,
// monsters, npcs and the like by the cast.
void Story::ActChangeAppearance(const Fields& actor, const Fields& act) {
  std::optional<int> id = Int(actor, 0);
  std::optional<StoryObj> obj = id ? GetActorObj(*id) : std::nullopt;
  if (!obj || obj->node || !Scene::Instance) return;
  auto* role = dynamic_cast<Role*>(Scene::Instance->GetObjectByObjId(obj->obj_id));
  if (!role) return;
  RoleAppearance& look = role->GetAppearance();
  // A field that is missing or not a number leaves that part of the look as it was, so an act can
  // change the wings alone. The updates below run in either case.
  if (std::optional<int> v = Int(act, 1)) look.wuqi_id = *v;
  if (std::optional<int> v = Int(act, 2)) look.wing_jinhua_grade = *v;
  if (std::optional<int> v = Int(act, 3)) role->GetMountAppeId() = *v;
  role->UpdateMountResId();
  role->UpdateAppearance();
  role->RefreshAnimation();
}

// Mode 1 shows the actor at once, mode 2 fades it in and plays an effect on its tile. With another
// mode, or none, nothing happens.
void Story::ActAppear(const Fields& actor, const Fields& act) {
  std::optional<int> id = Int(actor, 0);
  std::optional<StoryObj> obj = id ? GetActorObj(*id) : std::nullopt;
  if (!obj) return;
  const int mode = Int(act, 1).value_or(0);
  if (mode == 1) {
    // A finished fade-out leaves the opacity at 0, so making the actor visible would not be enough
    // to bring it back.
    SetActorOpacity(*obj, 255);
    SetActorVisible(*obj, true);
  } else if (mode == 2) {
    FadeIn(*obj, NumberOr(act, 3, 0.5, true));
    // The effect is entered as new-born but under no actor id, so no later act can address it. An
    // empty or zero effect field just gives the fade without an effect.
    if (std::optional<TilePoint> at = GetActorLogicPos(*obj))
      if (std::optional<StoryObj> effect = ActBornEffect(at->x, at->y, Field(act, 2), 1, 0.1, std::nullopt))
        AddNewBorn(*effect);
  }
}

// Counterpart of ActAppear with the same fields and modes: 1 hides at once, 2 fades out over field
// 3 seconds, half a second if it is not given, with the effect of field 2.
void Story::ActDisappar(const Fields& actor, const Fields& act) {
  std::optional<int> id = Int(actor, 0);
  std::optional<StoryObj> obj = id ? GetActorObj(*id) : std::nullopt;
  if (!obj) return;
  const int mode = Int(act, 1).value_or(0);
  if (mode == 1) {
    SetActorVisible(*obj, false);
  } else if (mode == 2) {
    FadeOut(*obj, NumberOr(act, 3, 0.5, true));
    if (std::optional<TilePoint> at = GetActorLogicPos(*obj))
      if (std::optional<StoryObj> effect = ActBornEffect(at->x, at->y, Field(act, 2), 1, 0.1, std::nullopt))
        AddNewBorn(*effect);
  }
}

// ---- fades ----

void Story::FadeIn(const StoryObj& obj, std::optional<double> seconds) {
  double s = seconds.value_or(0.5);
  // Written as a negated test so that NaN is caught too. Zero, negative, NaN and infinite times
  // all become one second, unlike in FadeOut, where they end the fade at the next update.
  if (!(s > 0) || !std::isfinite(s)) s = 1;
  SetActorOpacity(obj, 0);
  SetActorVisible(obj, true);
  // An object may be in the two lists only once in all. With a second entry, both would write its
  // opacity in the same frame and the actor would flicker between two levels.
  RemoveFromFadeInOut(obj);
  // The speed is opacity per second: 0.5 seconds gives 510, so a frame of 0.1 seconds adds 51 and
  // the fade is done after five such frames.
  fadein_list_.push_back({obj, 255 / s, 0});
}

// A fade of 0 seconds (or less) ends on the next frame.
void Story::FadeOut(const StoryObj& obj, std::optional<double> seconds) {
  const double s = seconds.value_or(0.5);
  SetActorOpacity(obj, 255);
  SetActorVisible(obj, true);
  RemoveFromFadeInOut(obj);
  // The huge speed stands in for a division by zero: even a frame of 0.001 seconds takes off 1e9,
  // far more than 255, so the level falls to 0 in one step.
  const double speed = s > 0 && std::isfinite(s) ? 255 / s : 1e12;
  fadeout_list_.push_back({obj, speed, 255});
}

void Story::RemoveFromFadeInOut(const StoryObj& obj) {
  std::erase_if(fadein_list_, [&](const Fade& f) { return f.obj == obj; });
  std::erase_if(fadeout_list_, [&](const Fade& f) { return f.obj == obj; });
}

void Story::UpdateFadeInOut(double /*now*/, double elapsed) {
  if (fadein_list_.empty() && fadeout_list_.empty()) return;
  // Both lists are walked from the back, so erasing an entry moves only entries already handled
  // and the index stays right for the rest.
  for (std::size_t i = fadein_list_.size(); i-- > 0;) {
    Fade& f = fadein_list_[i];
    f.level += f.speed * elapsed;
    // Copied before the erase, which would leave the reference f pointing at another entry or past
    // the end. The level stays a double between frames, so small steps add up: 10.2 is shown as
    // 10, and the next 10.2 makes 20.4.
    const StoryObj obj = f.obj;
    const double level = std::min(f.level, 255.0);
    if (level >= 255) fadein_list_.erase(fadein_list_.begin() + static_cast<std::ptrdiff_t>(i));
    SetActorOpacity(obj, static_cast<int>(std::lround(level)));
  }
  for (std::size_t i = fadeout_list_.size(); i-- > 0;) {
    Fade& f = fadeout_list_[i];
    f.level -= f.speed * elapsed;
    const StoryObj obj = f.obj;
    const double level = std::max(f.level, 0.0);
    if (level <= 0) {
      // The actor is hidden when its fade ends and its opacity is still set to 0 afterwards, so
      // showing it again needs the opacity raised as well.
      SetActorVisible(obj, false);
      fadeout_list_.erase(fadeout_list_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    SetActorOpacity(obj, static_cast<int>(std::lround(level)));
  }
}

// Plain nodes have no tile of their own, so their world position is converted back, the reverse of
// TileToWorld. Nothing is returned when the scene object can no longer be found.
std::optional<TilePoint> Story::GetActorLogicPos(const StoryObj& obj) const {
  if (obj.node) {
    if (!HandleRenderUnit::Instance) return std::nullopt;
    return HandleRenderUnit::Instance->WorldToLogic(obj.node->GetPosition());
  }
  SceneObj* o = Scene::Instance ? Scene::Instance->GetObjectByObjId(obj.obj_id) : nullptr;
  if (!o) return std::nullopt;
  return o->GetLogicPos();
}

// Must make the same choice as SetActorOpacity, or the value read would not be the one written. A
// scene object that is gone reads as 0.
int Story::GetActorOpacity(const StoryObj& obj) {
  if (obj.node) {
    if (auto* layout = dynamic_cast<engine::Layout*>(obj.node.get());
        layout && layout->GetBackGroundColorType() == engine::Layout::BackGroundColorType::Solid)
      return layout->GetBackGroundColorOpacity();
    return obj.node->GetOpacity();
  }
  SceneObj* o = Scene::Instance ? Scene::Instance->GetObjectByObjId(obj.obj_id) : nullptr;
  return o ? o->GetDrawObj().GetOpacity() : 0;
}

// Values outside 0 to 255 are clamped, so 300 is stored as 255. A scene object that has left the
// scene is skipped silently, which lets a fade on it run out without further checks.
void Story::SetActorOpacity(const StoryObj& obj, int value) {
  value = std::clamp(value, 0, 255);
  if (obj.node) {
    if (auto* layout = dynamic_cast<engine::Layout*>(obj.node.get());
        layout && layout->GetBackGroundColorType() == engine::Layout::BackGroundColorType::Solid)
      layout->SetBackGroundColorOpacity(value);
    else obj.node->SetOpacity(value);
    return;
  }
  if (SceneObj* o = Scene::Instance ? Scene::Instance->GetObjectByObjId(obj.obj_id) : nullptr)
    o->GetDrawObj().SetOpacity(value);
}

// Visibility and opacity are separate states: hiding here does not touch the opacity, and neither
// call stops a running fade.
void Story::SetActorVisible(const StoryObj& obj, bool flag) {
  if (obj.node) {
    obj.node->SetVisible(flag);
    return;
  }
  if (SceneObj* o = Scene::Instance ? Scene::Instance->GetObjectByObjId(obj.obj_id) : nullptr)
    o->GetDrawObj().SetAllVisible(flag);
}

// Left has no path of its own: it loads the animation for right and passes true as the last
// argument, while the other directions load their own with false. A node that is not an
// AnimSprite, or resource 0, keeps the animation it has.
void Story::SetMountStateAction(engine::Node* node, int res_id, std::string_view state, int dir) {
  auto* sprite = dynamic_cast<engine::AnimSprite*>(node);
  if (!sprite || res_id == 0) return;
  const bool left = dir == GameMath::DirLeft;
  const AnimPath path = ResPath::GetMountAnimPath(res_id, state, left ? GameMath::DirRight : dir);
  sprite->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, 0.1, left);
}
