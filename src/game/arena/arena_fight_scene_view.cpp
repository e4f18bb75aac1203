/*
 * Plays back a stored list of fight actions between two ArenaRole figures. A flush restarts the
 * replay: StartReplay resets both figures, copies the action list and sends them walking, and the
 * walk's callback starts the polling timer that drives FlushTime. FlushTime, the counter-blow
 * timer and DoAction share index_, a position counted from 1; once At finds no action there,
 * PlayEnd fells the loser and opens the result window. OnSkip reaches the same end by making the
 * index invalid. LoadCallBack must have built the figures before a replay can start.
 */
#include "game/arena/arena_fight_scene_view.h"

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "core/action_type.h"
#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "game/arena/arena_role.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"
#include "game/skill/skill_data.h"
#include "runtime/status.h"

namespace {

// Flying effects show the sheet four ids on.
bool IsFlying(int effect) { return effect == 10150 || effect == 10200; }

// Without RoleData the record stays empty. An attribute that ArenaRole reads must be in this key
// list, or the own figure is drawn without it.
ArenaRoleRecord OwnRecord() {
  ArenaRoleRecord r;
  if (!RoleData::Instance) return r;
  r.name = RoleData::Instance->GetName();
  r.guild_name = RoleData::Instance->role_vo().guild_name;
  using namespace OBJ_ATTR;
  for (int key : {ACTOR_VIP_GRADE, ACTOR_MERITORIOUS_LEVEL, ACTOR_CURRENT_HEAD_TITLE, CREATURE_MAX_HP, CREATURE_LEVEL,
                  ENTITY_MODEL_ID, ACTOR_WEAPON_APPEARANCE, ACTOR_WING_APPEARANCE, ACTOR_SEX, ENTITY_AVATAR_ID})
    r.attrs[key] = RoleData::Instance->GetAttr(key);
  return r;
}

}  // namespace

ArenaFightSceneView::ArenaFightSceneView() : XuiBaseView(ViewName::ArenaFightSceneView) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/role.png"};
  config_tab = {XuiConfigEntry{"arena_fight_scene_ui_cfg", 1, {0}}};
}

ArenaFightSceneView::~ArenaFightSceneView() = default;

// Only the first load builds the figures, so a repeated call cannot add a second pair to the pane.
void ArenaFightSceneView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  role_pane_ = GetNode("rolePane");
  left_ = std::make_unique<ArenaRole>();
  right_ = std::make_unique<ArenaRole>();
  left_->GetView()->SetName("arena_role_left");
  right_->GetView()->SetName("arena_role_right");
  if (role_pane_) {
    role_pane_->AddChild(left_->GetView());
    role_pane_->AddChild(right_->GetView());
  }
  XUI::AddClickEventListener(GetNode("btn_skip"), [this](engine::Node*) { OnSkip(); });
}

void ArenaFightSceneView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ArenaFightSceneView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ArenaFightSceneView::ShowIndexCallBack(int tab) { Flush(tab); }

void ArenaFightSceneView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { StartReplay(); }

// A restart must undo whatever the last replay left: timers, a half-finished walk and dead
// figures. Stopping the old walk also drops its callback, which would otherwise start the beats
// early.
void ArenaFightSceneView::StartReplay() {
  if (!left_ || !right_) return;
  beat_timer_.Cancel();
  counter_timer_.Cancel();
  skipped_ = false;
  engine::Layout* lv = left_->GetView();
  engine::Layout* rv = right_->GetView();
  lv->StopAllActions();
  rv->StopAllActions();
  lv->SetPosition(kLeftStart.x, kLeftStart.y);
  rv->SetPosition(kRightStart.x, kRightStart.y);
  // InItRoleData revives a figure and puts it in the Stand pose, so it has to come before the Move
  // action below.
  left_->InItRoleData(GameMath::DirRight, OwnRecord(), true);
  const ArenaData* data = ArenaData::Instance;
  right_->InItRoleData(GameMath::DirLeft, data ? data->GetArenaEnemyVoData() : ArenaRoleRecord{}, false);
  actions_ = data ? data->GetArenaFightActionList() : std::vector<ArenaFightAction>{};
  win_state_ = data ? data->GetWinState() : 0;
  index_ = 1;
  // Zero makes the first poll after the walk play an action without waiting a beat.
  next_beat_time_ = 0;
  left_->SetRoleAction(ActionType::Move);
  right_->SetRoleAction(ActionType::Move);
  // Both figures cover 330 units (300 to 630 and 1150 to 820) in the same time, so one callback on
  // the left walk serves for both.
  lv->RunAction(engine::Sequence::Create(
      {engine::MoveTo::Create(kWalkSeconds, kLeftEnd), engine::CallFunc::Create([this] { OnWalkInDone(); })}));
  rv->RunAction(engine::MoveTo::Create(kWalkSeconds, kRightEnd));
}

void ArenaFightSceneView::OnWalkInDone() {
  if (!left_ || !right_) return;
  left_->SetRoleAction(ActionType::Stand);
  right_->SetRoleAction(ActionType::Stand);
  beat_timer_.Cancel();
  // A skip already played the end; a second end would open the result again.
  if (skipped_) return;
  beat_timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, kBeatPoll);
}

// Turns the 1-based index into an element: 1 gives actions_[0]. Zero, -1 and anything past the end
// give null, which callers take as no action to play.
const ArenaFightAction* ArenaFightSceneView::At(int index) const {
  if (index < 1 || static_cast<std::size_t>(index) > actions_.size()) return nullptr;
  return &actions_[static_cast<std::size_t>(index - 1)];
}

// The timer polls more often than a beat lasts, and polls before next_beat_time_ do nothing. A
// beat plays one action, plus the next one shortly after if the other side strikes. With sides 1,
// 2, 1 the first beat plays action 1 at once and action 2 after 0.1 s, and the next beat plays
// action 3.
void ArenaFightSceneView::FlushTime() {
  const double now = Status::NowTime;
  if (now < next_beat_time_) return;
  if (const ArenaFightAction* a = At(index_)) {
    const int side = a->atk_side;
    DoAction();
    ++index_;
    const ArenaFightAction* next = At(index_);
    if (next && next->atk_side != side) {
      counter_timer_ = GlobalTimerQuest::AddDelayTimer(
          [this] {
            // The counter-blow advances index_ itself. Its delay is shorter than a beat, so the
            // next beat normally finds the index already past it.
            counter_timer_ = TimerHandle();
            DoAction();
            ++index_;
          },
          kCounterDelay);
    }
  } else {
    PlayEnd();
  }
  next_beat_time_ = now + kBeat;
}

// A win_state_ of 0 means the left figure falls, any other value the right one. Cancelling the
// beat timer keeps later polls from opening the result window again.
void ArenaFightSceneView::PlayEnd() {
  if (left_ && right_) {
    ArenaRole* loser = win_state_ == 0 ? left_.get() : right_.get();
    ArenaRole* winner = win_state_ == 0 ? right_.get() : left_.get();
    loser->SetDead();
    winner->SetRoleAction(ActionType::Stand);
  }
  beat_timer_.Cancel();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ArenaWinResult);
}

// Plays the action at index_ but leaves the index alone, as the caller advances it. The attacker
// is on the left when atk_side is 1, otherwise on the right.
void ArenaFightSceneView::DoAction() {
  const ArenaFightAction* a = At(index_);
  if (!a || !left_ || !right_) return;
  const bool left_acts = a->atk_side == 1;
  ArenaRole* attacker = left_acts ? left_.get() : right_.get();
  ArenaRole* target = left_acts ? right_.get() : left_.get();
  const engine::Vec2 target_point = left_acts ? kRightEnd : kLeftEnd;
  // A control mark lasts until the marked figure acts, so it is cleared here first.
  attacker->SetState(0);
  if (a->skill_id > 0) {
    const std::vector<ArenaSkillEff> effs = GetSkillEffId(a->skill_id, a->skill_lv);
    for (std::size_t i = 0; i < effs.size(); ++i) {
      const ArenaSkillEff& e = effs[i];
      const double frame = GetEffTime(e.effect);
      const bool flying = IsFlying(e.effect);
      // The sheet shown may differ from the id that sets the timing: 10150 is timed as 10150 but
      // shows 10154.
      const int shown = flying ? e.effect + 4 : e.effect;
      const AnimPath path = ResPath::GetEffectAnimPath(shown);
      engine::Node* parent = attacker->GetView();
      if (e.act == 1) {
        // Only the first effect sets the pose, so further effects do not restart the attacker's
        // animation.
        if (i == 0) attacker->SetRoleAction(ActionType::Atk);
      } else {
        if (i == 0) attacker->SetRoleAction(ActionType::Spell);
        // A flying effect stays a child of the attacker and travels from there; other effects with
        // an act other than 1 play on the target.
        if (!flying) parent = target->GetView();
      }
      auto sprite = engine::AnimSprite::Create();
      sprite->SetName("arena_effect_" + std::to_string(shown));
      parent->AddChild(sprite, 99);
      sprite->SetAnimation(path.path, path.name, 1, frame, !left_acts);
      effects_.push_back(sprite);
      if (flying && role_pane_) {
        // target_point is in role_pane_ coordinates while MoveTo works in those of the sprite's
        // parent, so the point goes through world space.
        const engine::Vec2 to = parent->ConvertToNodeSpace(role_pane_->ConvertToWorldSpace(target_point));
        sprite->RunAction(engine::MoveTo::Create(kFlySeconds, to));
      }
    }
  } else {
    attacker->SetRoleAction(ActionType::Atk);
  }
  // Damage comes before the control mark, so a figure killed by this hit ignores the Stand action
  // below.
  if (a->hp_lost) target->SetHp(*a->hp_lost, a->atk_type);
  if (a->frozen_type > 0) {
    target->SetRoleAction(ActionType::Stand);
    target->SetState(a->frozen_type);
  }
}

// The skill's first action comes first in the list, which DoAction relies on for the pose. With
// act 1 its id moves on by two, so effect 100 becomes 102; range effects keep their id and are
// added only if they have a type.
std::vector<ArenaSkillEff> ArenaFightSceneView::GetSkillEffId(int skill_id, int skill_lv) {
  std::vector<ArenaSkillEff> out;
  const std::optional<SkillLvCfg> cfg = SkillData::GetSkillLvCfg(skill_id, skill_lv);
  if (!cfg || cfg->actions.empty()) return out;
  ArenaSkillEff first{cfg->actions.front().effect, cfg->actions.front().act};
  if (first.act == 1) first.effect += 2;
  out.push_back(first);
  for (const SkillActRange& range : cfg->actRange)
    if (range.specialEffect && range.specialEffect->type)
      out.push_back({range.specialEffect->id, *range.specialEffect->type});
  return out;
}

// Gives seconds per frame such that the whole animation lasts 0.33 s: 11 frames give 0.03 s each.
double ArenaFightSceneView::GetEffTime(int effect_id) {
  TablePtr cfg = NamedTables::Get("EffectAnimateCfg");
  if (cfg && cfg->is_object()) {
    auto it = cfg->find(std::to_string(effect_id));
    if (it != cfg->end()) {
      // A row without a positive frame count counts as no row.
      const auto frames = FieldInt<int>(*it, "totalframe");
      if (frames && *frames > 0) return 0.33 / *frames;
    }
  }
  return FrameTime::Effect;
}

void ArenaFightSceneView::OnSkip() {
  skipped_ = true;
  // A time of -1 passes the beat check at once and an index of -1 has no action, so FlushTime goes
  // straight to PlayEnd. A counter-blow still waiting then finds no action either.
  next_beat_time_ = -1;
  index_ = -1;
  FlushTime();
}

// The timers go first because their callbacks use the figures. The figures take their views out of
// the pane before the pointer to it is cleared.
void ArenaFightSceneView::ReleaseCallBack() {
  beat_timer_.Cancel();
  counter_timer_.Cancel();
  left_.reset();
  right_.reset();
  role_pane_ = nullptr;
  for (const auto& sprite : effects_) sprite->Stop();
  effects_.clear();
}
