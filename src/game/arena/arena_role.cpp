/*
 * Draws one fighter and keeps its HP, facing and life state for the replay. InItRoleData must come
 * first, since the record it stores supplies the looks, the maximum HP and the boards that later
 * calls build on. SetRoleAction restarts the body, weapon and wing together, and SetHp and SetDead
 * both lead into Fall, after which actions are ignored until the next InItRoleData. Floating texts
 * and control tints run on short timers that hold pointers into the figure, so their handles
 * belong to it.
 */
#include "game/arena/arena_role.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/action_type.h"
#include "core/game_math.h"
#include "core/stage_consts.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/fight/atk_type.h"
#include "game/fight/fight_text.h"
#include "runtime/saturating.h"

namespace {

// The cap is well inside the 64-bit range, so a capped value can also be negated for the floating
// text.
constexpr std::int64_t kMaxHit = std::int64_t{1} << 62;

engine::Color3B Engine(COLOR3B c) { return {c.r, c.g, c.b}; }

// Zero, negative and too large ids all fall back to the default look, 10.
int Appearance(std::int64_t v) {
  return v > 0 && v <= std::numeric_limits<int>::max() ? static_cast<int>(v) : ArenaRole::kAppearanceDefault;
}

// Limits the value instead of letting the cast change it: anything above the int range becomes the
// int maximum.
int ClampInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// The child nodes hang under view_, so moving or removing that one layout carries the whole
// figure.
ArenaRole::ArenaRole() : view_(engine::MakeRef<engine::Layout>()) {
  view_->SetName("arena_role");
  view_->SetContentSize({75, 105});
  view_->SetPosition(0, 0);
  shadow_ = engine::Sprite::Create(ResPath::GetOther("shadow"));
  shadow_->SetName("arena_role_shadow");
  body_ = engine::AnimSprite::Create();
  body_->SetName("arena_role_body");
  weapon_ = engine::AnimSprite::Create();
  weapon_->SetName("arena_role_weapon");
  wing_ = engine::AnimSprite::Create();
  wing_->SetName("arena_role_wing");
  name_board_ = std::make_unique<RoleNameBoard>();
  hp_board_ = std::make_unique<HpMpBoard>();
  title_board_ = std::make_unique<RoleTitleBoard>();
  view_->AddChild(shadow_);
  view_->AddChild(body_);
  view_->AddChild(weapon_);
  view_->AddChild(wing_);
  view_->AddChild(engine::RefPtr<engine::Node>(name_board_->GetRootNode()));
  name_board_->GetRootNode()->SetPosition(0, 140);
  view_->AddChild(engine::RefPtr<engine::Node>(hp_board_->GetRootNode()));
  hp_board_->GetRootNode()->SetPosition(0, 120);
  view_->AddChild(engine::RefPtr<engine::Node>(title_board_->GetRootNode()));
}

ArenaRole::~ArenaRole() {
  // The timers are dealt with first, as their callbacks hold raw pointers to this figure or its
  // view.
  state_timer_.Cancel();
  texts_.clear();
  for (engine::AnimSprite* s : {body_.get(), weapon_.get(), wing_.get()}) s->Stop();
  name_board_.reset();
  hp_board_.reset();
  title_board_.reset();
  view_->RemoveFromParent();
}

void ArenaRole::InItRoleData(int dir, const ArenaRoleRecord& record, bool own) {
  // This has to precede SetRoleAction below, which does nothing on a dead figure.
  is_dead_ = false;
  record_ = record;
  dir_ = dir;
  own_ = own;
  hp_board_->SetHpPercent(1, own_);
  RoleNameRecord name;
  name.vip = ClampInt(record.Attr(OBJ_ATTR::ACTOR_VIP_GRADE));
  name.name = record.name;
  name.name_color = 16777215;
  name.guild_name = record.guild_name;
  name.merit_level = ClampInt(record.Attr(OBJ_ATTR::ACTOR_MERITORIOUS_LEVEL));
  name.head_title = ClampInt(record.Attr(OBJ_ATTR::ACTOR_CURRENT_HEAD_TITLE));
  name_board_->SetNameRecord(name);
  title_board_->SetTitle(name.head_title);
  title_board_->SetTitleListOffsetY(180);
  const std::int64_t max_hp = record.Attr(OBJ_ATTR::CREATURE_MAX_HP);
  if (own_) {
    // Only the own figure's maximum is scaled and rounded down: 1001 with a power of 1.5 gives
    // 1501. The clamp keeps the value where a double still holds whole numbers exactly and the
    // cast is defined; a result that is not finite becomes 0.
    const double scaled = std::floor(static_cast<double>(max_hp) * ArenaData::HpAndMpPower());
    max_hp_ = std::isfinite(scaled) ? static_cast<std::int64_t>(std::clamp(scaled, -9.0e15, 9.0e15)) : 0;
  } else {
    max_hp_ = max_hp;
  }
  cur_hp_ = max_hp_;
  SetRoleAction(ActionType::Stand);
  // Layer order by facing: body, weapon, wing.
  int body = 1, weapon = 2, wing = 0;
  // Seen from behind, the wing covers the body, and for these two facings the weapon as well.
  // Facing up-right, the weapon lies on top.
  if (dir == GameMath::DirUp || dir == GameMath::DirUpLeft) {
    body = 0, weapon = 1, wing = 2;
  } else if (dir == GameMath::DirUpRight) {
    body = 0, weapon = 2, wing = 1;
  }
  body_->SetLocalZOrder(body);
  weapon_->SetLocalZOrder(weapon);
  wing_->SetLocalZOrder(wing);
}

const char* ArenaRole::GetAniPrefixByActionType(int action) {
  switch (action) {
    case ActionType::Stand:
      return "stand";
    case ActionType::Move:
    case ActionType::Run:
      return "run";
    case ActionType::Atk:
    case ActionType::Sprint:
    case ActionType::Mining:
      return "atk1";
    case ActionType::Spell:
      return "atk2";
    case ActionType::ReadyDead:
    case ActionType::Dead:
      return "dead";
    case ActionType::AtkWait:
      return "hit";
    default:
      return "stand";
  }
}

// Stand and Move loop; every other action plays once. Apart from Dead, which has its own frame
// time, such an action is spread over 0.33 s whatever its frame count. Run shares its prefix with
// Move but plays once.
std::pair<double, int> ArenaRole::GetPlayTime(int action) {
  if (action == ActionType::Stand) return {FrameTime::Stand, COMMON_CONSTS::MAX_LOOPS};
  if (action == ActionType::Move) return {FrameTime::Move, COMMON_CONSTS::MAX_LOOPS};
  if (action == ActionType::Dead) return {FrameTime::Dead, 1};
  return {0.33 / RoleDirFrame::Of(action), 1};
}

// Restarts every layer with the same timing, direction and flip, so that they stay in step.
void ArenaRole::SetRoleAction(int action) {
  if (is_dead_) return;
  action_ = action;
  const std::string prefix = GetAniPrefixByActionType(action);
  const std::pair<double, int> play_time = GetPlayTime(action);
  const double spf = play_time.first;
  const int loops = play_time.second;
  const int res_dir = GetResDirNumAndFlipFlag(dir_).first;
  // Directions from 5 up are drawn mirrored from the sheet chosen by res_dir.
  const bool flip = dir_ >= 5;
  const bool once = loops < COMMON_CONSTS::MAX_LOOPS;
  const int sex = std::clamp(ClampInt(record_.Attr(OBJ_ATTR::ACTOR_SEX)), 0, 1);
  const std::int64_t model = record_.Attr(OBJ_ATTR::ENTITY_MODEL_ID);
  auto play = [&](engine::AnimSprite* s, const AnimPath& p) {
    // A one-time animation holds its last frame until the next action, so a fallen figure stays
    // down.
    s->SetPauseOnLastFrame(once);
    s->SetAnimation(p.path, p.name, loops, spf, flip);
  };
  // The sex, limited to 0 or 1, selects the sheet next to the model: model 20 with sex 1 gives 21,
  // and a missing model gives 10 or 11. The sum is made in 64 bits, so the largest int plus 1 does
  // not overflow.
  play(body_.get(), ResPath::GetRoleAnimPath(ClampInt(std::int64_t{Appearance(model)} + sex), prefix, res_dir));
  play(weapon_.get(),
       ResPath::GetWuqiAnimPath(Appearance(record_.Attr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE)), prefix, res_dir));
  if (action == ActionType::Dead) {
    wing_->Stop();
  } else {
    play(wing_.get(),
         ResPath::GetChibangAnimPath(Appearance(record_.Attr(OBJ_ATTR::ACTOR_WING_APPEARANCE)), prefix, res_dir));
  }
}

void ArenaRole::ShowHpPercent(std::int64_t hp) {
  // A figure without a maximum shows an empty bar.
  const double fraction = max_hp_ > 0 ? static_cast<double>(hp) / static_cast<double>(max_hp_) : 0;
  hp_board_->SetHpPercent(fraction, own_);
}

void ArenaRole::Later(std::function<void()> fn) {
  // Handles of finished texts are dropped before a new one is added, so the list does not grow
  // through a long fight.
  std::erase_if(texts_, [](const TimerHandle& t) { return !t.Active(); });
  texts_.emplace_back(GlobalTimerQuest::AddDelayTimer(std::move(fn), kTextDelay));
}

// The bar moves at once and the number follows after kTextDelay. With 100 HP, a loss of 30 leaves
// 70 and shows -30; a negative loss raises HP, so -20 then gives 90. The subtraction stops at the
// 64-bit limits instead of wrapping.
void ArenaRole::SetHp(std::int64_t lost, int atk_type) {
  // A hit past any figure's hit points is capped, so the arithmetic below stays in range.
  lost = std::clamp<std::int64_t>(lost, -kMaxHit, kMaxHit);
  ShowHpPercent(SaturatingSub(cur_hp_, lost));
  engine::Node* parent = view_.get();
  const bool own = own_;
  Later([parent, lost, atk_type, own] { FightTextMgr::OnChangeHpUnder(parent, 0, 100, -lost, atk_type, own); });
  cur_hp_ = SaturatingSub(cur_hp_, lost);
  if (cur_hp_ <= 0) Fall();
}

void ArenaRole::Fall() {
  if (is_dead_) return;
  dir_ = 0;
  // The direction must be set before this call, which reads it, and the dead flag after it, as the
  // flag would block the falling animation.
  SetRoleAction(ActionType::Dead);
  is_dead_ = true;
}

// Fells a figure whatever HP it has left, with no floating number. One that a hit has already
// felled does not fall again.
void ArenaRole::SetDead() {
  hp_board_->SetHpPercent(0, own_);
  cur_hp_ = 0;
  Fall();
}

void ArenaRole::Tint(engine::Color3B colour) {
  for (engine::AnimSprite* s : {body_.get(), weapon_.get(), wing_.get()}) s->SetColor(colour);
}

// A positive kind marks the figure after kTextDelay, and zero or less takes the mark off. Kind 1
// tints it grey and 2 cyan, each with a floating text; higher kinds set plain white without text.
void ArenaRole::SetState(int kind) {
  if (kind > 0) {
    // The flag is set before the tint shows, so a SetState(0) during the delay still gets past the
    // check below and cancels the waiting mark.
    is_tint_ = true;
    engine::Node* parent = view_.get();
    const bool own = own_;
    state_timer_ = GlobalTimerQuest::AddDelayTimer(
        [this, parent, kind, own] {
          state_timer_ = TimerHandle();
          if (kind == 1) {
            Tint({0xb1, 0xb1, 0xb1});
            FightTextMgr::OnChangeHpUnder(parent, 0, 100, 0, ATK_TYPE::DIZZY, own);
          } else if (kind == 2) {
            Tint({0x00, 0xff, 0xff});
            FightTextMgr::OnChangeHpUnder(parent, 0, 100, 0, ATK_TYPE::FROZEN, own);
          } else {
            Tint(Engine(COLOR3B::WHITE));
          }
        },
        kTextDelay);
    return;
  }
  if (!is_tint_) return;
  is_tint_ = false;
  // A mark still waiting would tint a figure that has already acted.
  state_timer_.Cancel();
  Tint(Engine(COLOR3B::WHITE));
}
