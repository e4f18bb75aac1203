// The combat side of Character: its action queue, hit reactions and buffs.
#include <algorithm>
#include <set>

#include "core/render_unit.h"
#include "game/scene/obj/character.h"
#include "runtime/status.h"

namespace {
// Keeps the newest kRecordSize entries: at the limit the oldest is dropped before the new one is
// pushed.
template <class T>
void Remember(std::deque<T>& record, T value) {
  if (record.size() >= SceneObj::kRecordSize) record.pop_front();
  record.push_back(std::move(value));
}
}  // namespace

const char* ObjActionKind::Name(int kind) {
  switch (kind) {
    case Stand:
      return "Stand";
    case Spell:
      return "Spell";
    case Atk:
      return "Atk";
    case Dir:
      return "Dir";
    case Sprint:
      return "Sprint";
    case Dead:
      return "Dead";
    default:
      return "?";
  }
}

void Character::RecordKind(int kind) { Remember(action_record_, kind); }

void Character::AppendMainAction(int kind, std::pair<int, int> param, int sound_id, int dir) {
  ObjAction a;
  a.kind = kind;
  a.param1 = param.first;
  a.param2 = param.second;
  a.sound_id = sound_id;
  a.dir = dir;
  AppendMainAction(a);
}

void Character::AppendMainAction(const ObjAction& action) {
  // Starting directly needs both conditions; otherwise the new action would overtake ones already
  // waiting.
  if (cur_.kind == ObjActionKind::Stand && queue_.empty()) {
    StartAction(action, Status::NowTime);
    return;
  }
  queue_.push_back(action);
}

// Leaves the queue alone, so actions queued earlier still follow this one. Call BreakAllAction
// first to drop them.
void Character::DoAction(int kind, engine::Vec2 dest, double duration) {
  ObjAction a;
  a.kind = kind;
  a.dest = dest;
  a.duration = duration;
  StartAction(a, Status::NowTime);
}

void Character::BreakAllAction(bool stand) {
  queue_.clear();
  // The queue is cleared even when standing, but returning here avoids a second Stand entry in the
  // record.
  if (cur_.kind == ObjActionKind::Stand) return;
  cur_ = ObjAction{};
  if (stand && !IsDead()) RecordKind(ObjActionKind::Stand);
}

int Character::GetCurActionKind() const { return IsDead() ? ObjActionKind::Dead : cur_.kind; }

void Character::StartAction(ObjAction action, double now) {
  if (IsDead()) return;  // a dead body takes no action
  cur_ = action;
  cur_start_ = now;
  // A direction outside the valid range keeps the current facing.
  if (action.dir >= 0 && action.dir < ObjDir::Count) SetDirNumber(action.dir);
  if (action.kind == ObjActionKind::Sprint) {
    // The walk is stopped first so that it does not compete with the sprint for the position, and
    // the start point is then frozen for UpdateAction to interpolate from.
    StopMove();
    sprint_from_ = GetRealPos();
  }
  RecordKind(action.kind);
}

bool Character::UpdateAction(double now) {
  if (cur_.kind == ObjActionKind::Stand) return false;
  // Client time is in seconds and action lengths are in milliseconds.
  const double elapsed_ms = (now - cur_start_) * 1000;
  double length = cur_.duration;
  // Without a length, a Dir ends on its first update, while every other kind, Sprint included,
  // lasts 600 ms.
  if (length <= 0) length = cur_.kind == ObjActionKind::Dir ? 0 : kStrikeMs;
  if (cur_.kind == ObjActionKind::Sprint) {
    const double t = length > 0 ? std::min(1.0, elapsed_ms / length) : 1.0;
    // The position is computed from the fixed start, not the last frame, so frame rate does not
    // affect the path: 150 ms into a 600 ms sprint is a quarter of the way. The cap at 1 prevents
    // overshooting.
    SetRealPos(sprint_from_ + (cur_.dest - sprint_from_) * t);
  }
  if (elapsed_ms < length) return true;
  if (cur_.kind == ObjActionKind::Sprint) {
    if (const HandleRenderUnit* stage = HandleRenderUnit::Instance) {
      // The tile is updated only on landing; during the sprint just the drawn position moves.
      const TilePoint tile = stage->WorldToLogic(cur_.dest);
      SetLogicPos(tile.x, tile.y);
    }
  }
  cur_ = ObjAction{};
  if (!queue_.empty()) {
    ObjAction next = queue_.front();
    queue_.pop_front();
    // The next action is timed from now, so if the previous one ended 20 ms late, the rest of the
    // queue shifts by 20 ms.
    StartAction(next, now);
    return true;
  }
  RecordKind(ObjActionKind::Stand);
  return false;
}

void Character::OnBeHit(std::int64_t attacker_id) {
  // Recorded before OnHit, so an override already finds this hit in the record.
  Remember(hit_record_, attacker_id);
  OnHit(attacker_id);
}

// A replacement keeps its place in the list. Type and group must both match: type 2 in group 1 and
// type 2 in group 3 are separate entries.
void Character::AddBuff(const BuffRecord& buff) {
  auto same = [&](const BuffRecord& b) { return b.buff_type == buff.buff_type && b.buff_group == buff.buff_group; };
  auto it = std::find_if(buff_list_.begin(), buff_list_.end(), same);
  if (it != buff_list_.end()) {
    *it = buff;
    return;
  }
  buff_list_.push_back(buff);
}

void Character::DelBuff(int buff_type, int buff_group) {
  std::erase_if(buff_list_,
                [&](const BuffRecord& b) { return b.buff_type == buff_type && b.buff_group == buff_group; });
}

void Character::DelBuffByType(int buff_type) {
  std::erase_if(buff_list_, [&](const BuffRecord& b) { return b.buff_type == buff_type; });
}

// Counts distinct groups: buffs in groups 4, 4 and 7 give 2.
int Character::GetBuffGroupCount() const {
  std::set<int> groups;
  for (const BuffRecord& b : buff_list_) groups.insert(b.buff_group);
  return static_cast<int>(groups.size());
}

std::int64_t Character::GetNamedValue(const std::string& name) const {
  // Uses find because operator[] would insert the missing name and cannot be called on a const
  // map.
  auto it = named_values_.find(name);
  return it == named_values_.end() ? 0 : it->second;
}
