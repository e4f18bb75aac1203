/*
 * Plays a configured story as a chain of numbered shows. The constructor loads the story table and
 * hooks task changes and the opening event, which lead to StartStory; from there StartShow, DoShow
 * and DoAct run a show, and NextShow picks the following one until EndStory gives the scene back.
 * A show ends through its timer, the dialog's callback, an act without a name or an act's report,
 * and the show serial keeps out reports from earlier shows. Update drives hiding, fades, shakes
 * and camera moves frame by frame; fades go on after the story has ended.
 */
#include "game/guide/story.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "audio/audio_manager.h"
#include "config/config_manager.h"
#include "config/table.h"
#include "core/game_map_helper.h"
#include "core/login_event_type.h"
#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guide/guide_data.h"
#include "game/guide/story_dialog.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"

namespace {

constexpr const char* kStoryTable = "story_auto";
constexpr int kOpeningMusic = 1006;

// Splits at every separator; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view sep) {
  // Empty pieces are kept: "a||b" gives a and b, "a||" gives a and an empty piece. The separator
  // must not be empty, since the search would then stay at the same place.
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(sep, from);
    if (at == std::string_view::npos) {
      out.emplace_back(text.substr(from));
      return out;
    }
    out.emplace_back(text.substr(from, at - from));
    from = at + sep.size();
  }
}

// A table field that may be a number or text, as text ("" when absent).
std::string TextOf(const nlohmann::json& row, const char* key) {
  // An integer prints without a fraction, so a 1 in the table reads the same as the text "1".
  // Booleans and nested values read as empty.
  auto it = row.find(key);
  if (it == row.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
  if (it->is_number()) {
    std::string s = it->dump();
    return s;
  }
  return {};
}

// Accepts the text only when the whole of it is one finite number: "2.5" gives 2.5, while "", "2s"
// and " 2" give nothing.
std::optional<double> NumberOf(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The text between <name> and </name>, or nothing.
std::optional<std::string> ElementContent(std::string_view text, std::string_view name) {
  // The closing bracket belongs to the searched tag, so the name "prof1" does not match <prof10>.
  const std::string open = "<" + std::string(name) + ">";
  const std::string close = "</" + std::string(name) + ">";
  const std::size_t at = text.find(open);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t from = at + open.size();
  const std::size_t to = text.find(close, from);
  if (to == std::string_view::npos) return std::nullopt;
  return std::string(text.substr(from, to - from));
}

}  // namespace

// Gives the words that OnOneTaskDataChange compares with; of these only "add" and "finish" start a
// story there.
std::string_view StoryTaskReason(TaskChangeReason reason) {
  switch (reason) {
    case TaskChangeReason::Add:
      return "add";
    case TaskChangeReason::Finish:
      return "finish";
    case TaskChangeReason::Complete:
      return "complete";
    default:
      return "";
  }
}

Story::Story() {
  // A second player is not Instance and stays without stories, hooks and frame updates; the
  // destructor makes the same test before it cleans up.
  if (Instance != this) return;
  LoadStoryList();
  dialog_view_ = MakeView<StoryDialog>();
  if (TaskData::Instance)
    task_token_ = TaskData::Instance->ListenerTaskChange(
        [this](TaskChangeReason reason, int task_id) { OnOneTaskDataChange(StoryTaskReason(reason), task_id); });
  opening_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(LoginEventType::START_OPENING_ANIMATION, [this] { StartOpeningAnimation(); }));
  Runner::AddRunObj(this, kRunnerPriority);
}

Story::~Story() {
  if (Instance != this) return;
  // Teardown removes nothing from the scene: the layer goes with it.
  delay_next_timer_.Cancel();
  delay_remove_end_curtain_.Cancel();
  zhuagui_touch_timer_.Cancel();
  if (end_curtain_) end_curtain_->RemoveFromParent();
  story_list_.clear();
  dialog_view_.reset();
}

void Story::LoadStoryList() {
  TablePtr table = ConfigManager::Instance ? ConfigManager::Instance->GetAutoConfig(kStoryTable) : nullptr;
  if (!table || !table->is_object()) return;
  auto list = table->find("story_list");
  if (list == table->end() || !list->is_array()) return;
  for (const nlohmann::json& row : *list) {
    if (!row.is_object()) continue;
    StoryCfg story;
    story.id = FieldInt<int>(row, "id").value_or(0);
    story.trigger_type = FieldInt<int>(row, "trigger_type").value_or(0);
    story.trigger_param = FieldInt<int>(row, "trigger_param").value_or(0);
    if (auto shows = row.find("show_list"); shows != row.end() && shows->is_array()) {
      for (const nlohmann::json& s : *shows) {
        if (!s.is_object()) continue;
        StoryShowCfg show;
        // Shows are numbered from 1 by their place among the accepted entries, which is what
        // GetShow relies on. If the second of three entries is not an object, the other two become
        // 1 and 2.
        show.show_id = static_cast<int>(story.show_list.size()) + 1;
        show.actor = TextOf(s, "actor");
        show.action = TextOf(s, "action");
        show.audio = TextOf(s, "audio");
        show.next_show = TextOf(s, "next_show");
        show.next_time = TextOf(s, "next_time");
        show.unuseful = TextOf(s, "unuseful") == "1";
        story.show_list.push_back(std::move(show));
      }
    }
    // cur_story_ and cur_show_ point into this list, so it must not change while a story plays. It
    // is filled once, in the constructor.
    story_list_.push_back(std::move(story));
  }
}

// ---- starting ----

void Story::OnOneTaskDataChange(std::string_view reason, int task_id) {
  int kind = 0;
  if (reason == "add") kind = FuncGuideTriggerType::AddTask;
  else if (reason == "finish") kind = FuncGuideTriggerType::FinishTask;
  else return;
  // Only the first fitting story in table order is considered; if it has been played already,
  // StartStory drops it and no other is tried.
  if (const StoryCfg* story = GetSoryByTaskTrigger(kind, task_id)) StartStory(story);
}

void Story::StartOpeningAnimation() {
  for (const StoryCfg& story : story_list_) {
    if (story.trigger_type != StoryTrigger::Opening) continue;
    StartStory(&story);
    if (AudioManager::Instance) AudioManager::Instance->PlayMusic(AudioManager::GetAudioBgResPath(kOpeningMusic));
    return;
  }
}

void Story::StartMainRoleBornAnimation() {
  // A role past level 1, or role data that is not there yet, starts nothing.
  if (!RoleData::Instance || RoleData::Instance->role_vo().level() != 1) return;
  for (const StoryCfg& story : story_list_)
    if (story.trigger_type == StoryTrigger::Born) return StartStory(&story);
}

const StoryCfg* Story::GetSoryByTaskTrigger(int kind, int param) const {
  for (const StoryCfg& story : story_list_)
    if (story.trigger_type == kind && story.trigger_param == param) return &story;
  return nullptr;
}

void Story::StartStory(const StoryCfg* story) {
  if (!story) return;
  // Each story id plays at most once in the life of this player, even when it was cut short.
  for (int id : story_played_list_)
    if (id == story->id) return;
  // Noted before EndStory runs, because ending an opening story fires an event, and a handler that
  // asked for this same story again would be turned away by the check above.
  story_played_list_.push_back(story->id);
  EndStory();
  // EndStory may just have put up a curtain for the story it cut off; it must not lie over the new
  // one.
  RemoveEndCurtain();
  is_storing_ = true;
  Log("Story: start ", story->id);
  if (Scene::Instance)
    if (MainRole* role = Scene::Instance->GetMainRole()) role->ChangeToCommonState();
  SetOtherOpenViewVisible(false);
  cur_story_ = story;
  // GetShow reads cur_story_, so that has to be set first. A story with an empty show list gives
  // null here, and StartShow ends it at once.
  StartShow(GetShow(1));
}

// ---- running ----

void Story::StartShow(const StoryShowCfg* show) {
  if (!show) return EndStory();
  cur_show_ = show;
  DoShow(*show);
}

void Story::DoShow(const StoryShowCfg& show) {
  // The previous show may have ended before its timer, for instance through the dialog; a timer
  // left running would cut this show short.
  ClearDelayNextShow();
  show_waits_acts_ = false;
  // Every show gets a fresh serial. Acts carry it in their callbacks, and the comparison at the
  // end of this method uses it to see whether the story has moved on.
  const int serial = ++show_serial_;
  const std::vector<Fields> actors = GetActorCfgList(show);
  const std::vector<std::vector<Fields>> acts = GetActCfgList(show);
  const std::string next_time = FilterContent(show.next_time);
  std::optional<double> seconds;
  if (!next_time.empty()) {
    seconds = NumberOf(next_time);
    if (!seconds && engine::logging::FirstTime("story-next-time:" + next_time))
      Log("Story: next_time \"", next_time, "\" is not a number; the show waits for its acts");
  }
  // Three ways to end: "2.5" sets a timer of 2.5 seconds, "0" ends the show right after its acts
  // have been started, and an empty or unreadable text leaves the end to ReportActEnd.
  if (!seconds) show_waits_acts_ = true;
  else if (*seconds > 0) delay_next_timer_ = GlobalTimerQuest::AddDelayTimer([this] { OnOneShowEnd(); }, *seconds);
  // Actors and act groups pair up by position, and a surplus on either side is ignored: two actors
  // with one group run only the first actor.
  for (std::size_t i = 0; i < actors.size() && i < acts.size(); ++i) {
    // Set again for each actor, because an act can start the next show from inside DoAct, and that
    // nested DoShow leaves its own serial here.
    act_serial_ = serial;
    DoAct(actors[i], acts[i]);
  }
  PlayShowAudio(show);
  // A report inside the acts may have moved on already: only this show's own end goes on.
  if (seconds && *seconds == 0 && serial == show_serial_) OnOneShowEnd();
}

void Story::DoAct(const Fields& actor, const std::vector<Fields>& acts) {
  for (const Fields& act : acts) {
    const std::string& name = act.empty() ? std::string() : act[0];
    if (name == ActorAction::Dialog) {
      const int portrait = actor.size() > 2 ? static_cast<int>(NumberOf(actor[2]).value_or(0)) : 0;
      ActDialog(portrait, act.size() > 1 ? act[1] : std::string());
    } else if (name.empty()) {
      // An empty action column still parses to one act with an empty name, so such a show passes
      // straight on to the next. The same happens when FilterContent finds no variant for the
      // profession.
      NextShow();
    } else if (name == ActorAction::Born) {
      ActBorn(actor, act);
    } else if (name == ActorAction::CloneMainRole) {
      std::optional<int> id;
      if (!actor.empty())
        if (auto v = NumberOf(actor[0])) id = static_cast<int>(*v);
      ActCloneMainRole(id);
    } else if (name == ActorAction::ChangeAppearance) {
      ActChangeAppearance(actor, act);
    } else if (name == ActorAction::Appear) {
      ActAppear(actor, act);
    } else if (name == ActorAction::Disappear) {
      ActDisappar(actor, act);
    } else if (name == ActorAction::Move || name == ActorAction::MoveBack) {
      ActMove(actor, act);
    } else if (name == ActorAction::Scale) {
      ActScale(actor, act);
    } else if (name == ActorAction::Flying) {
      if (!actor.empty())
        if (auto id = NumberOf(actor[0])) ActFlying(static_cast<int>(*id), act.size() > 1 ? act[1] : "");
    } else if (name == ActorAction::Fly || name == ActorAction::FlyBack) {
      ActFly(actor, act);
    } else if (name == ActorAction::TurnRound) {
      if (act.size() > 1)
        if (auto dir = NumberOf(act[1])) ActTurnRound(actor, static_cast<int>(*dir));
    } else if (name == ActorAction::ResetPos) {
      ActResetPos(actor, act);
    } else if (name == ActorAction::ChangeBlood) {
      ActChangeBlood(actor, act);
    } else if (name == ActorAction::Shake) {
      ActShake(act.size() > 1 ? static_cast<int>(NumberOf(act[1]).value_or(0)) : 0);
    } else if (name == ActorAction::Gathering) {
      ActGathring(act.size() > 1 ? NumberOf(act[1]).value_or(0) : 0);
    } else if (name == ActorAction::CreateScene) {
      if (act.size() > 1)
        if (auto id = NumberOf(act[1])) ActCreateScene(static_cast<int>(*id));
    }
    // "talk", "donothing" and unknown names do nothing.
  }
}

void Story::ActDialog(int portrait, const std::string& text) {
  if (!dialog_view_) return;
  dialog_view_->Open();
  dialog_view_->DoDialog(
      portrait, text, [this] { NextShow(); }, [this] { EndStory(); });
}

void Story::OnOneShowEnd() {
  // A timed show can end while its dialog is still up, so the dialog is closed before the next
  // show decides whether to open it again.
  if (dialog_view_ && dialog_view_->IsOpen()) dialog_view_->Close();
  NextShow();
}

void Story::ReportActEnd(int serial) {
  // With several acts in one waiting show, the first report ends it. That raises the serial, so
  // reports of the remaining acts fail this test.
  if (!cur_show_ || serial != show_serial_ || !show_waits_acts_) return;
  OnOneShowEnd();
}

void Story::NextShow() {
  if (!cur_show_ || !cur_story_) return;
  int next = cur_show_->show_id + 1;
  // A jump to another show is followed; the skip of unuseful shows applies after it.
  if (!cur_show_->next_show.empty()) {
    // The bounds keep the cast to int in range. A target that is no number, lies outside them or
    // names the current show is ignored, and the following number is used instead.
    if (auto target = NumberOf(cur_show_->next_show); target && *target >= 1 && *target <= 1e6) {
      if (static_cast<int>(*target) != cur_show_->show_id) next = static_cast<int>(*target);
    }
  }
  // Example: show 3 has next_show "7" and show 7 is unuseful, so show 8 starts. Running past the
  // last show ends the story.
  while (true) {
    const StoryShowCfg* show = GetShow(next);
    if (!show) return EndStory();
    if (!show->unuseful) return StartShow(show);
    ++next;
  }
}

void Story::ClearDelayNextShow() { delay_next_timer_.Cancel(); }

void Story::PlayShowAudio(const StoryShowCfg& show) {
  if (show.audio.empty()) return;
  const std::string path = "res/" + show.audio;
  if (AudioManager::Instance) AudioManager::Instance->PlayEffect(path);
  // Remembered until StopShowAudio, which EndStory calls, so an effect may sound on through later
  // shows but is stopped with the story.
  audio_path_list_.push_back(path);
}

void Story::StopShowAudio() {
  if (AudioManager::Instance)
    for (const std::string& path : audio_path_list_) AudioManager::Instance->StopEffect(path);
  audio_path_list_.clear();
}

void Story::EndStory() {
  if (!is_storing_) return;
  // Both values are read before cur_story_ is cleared, since the log line and the choice of ending
  // below still need them.
  const bool opening = cur_story_ && cur_story_->trigger_type == StoryTrigger::Opening;
  const int id = cur_story_ ? cur_story_->id : 0;
  // Cleared before the rest, so a call to EndStory that arrives during the cleanup returns at the
  // top, and Update stops hiding objects.
  is_storing_ = false;
  cur_story_ = nullptr;
  cur_show_ = nullptr;
  ++show_serial_;  // no report of the story's acts reaches anything now
  ClearActorCache();
  ClearMoveCameraCache();
  ClearShakeCache();
  // Needs new_born_list_, so the actors are removed before that list is emptied below.
  RemoveAllActor();
  ClearDelayNextShow();
  StopShowAudio();
  new_born_list_.clear();
  new_born_ids_.clear();
  fadeout_list_.clear();
  fadein_list_.clear();
  SetOtherOpenViewVisible(true);
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (role && HandleGameMapHandler::Instance) {
    // The story may have moved the view, so it is centred on the main role again before the shake
    // offset is set back to zero.
    const engine::Vec2 centre = role->GetViewCenterPos();
    HandleGameMapHandler::Instance->setViewCenterPoint(centre.x, centre.y);
  }
  SetCoreScenePos({0, 0});
  SetOtherSceneObjsVisible(true);
  if (role) role->ChangeToCommonState();
  if (Scene::Instance) {
    Scene::Instance->CheckClientObj();
    Scene::Instance->SetSceneCameraScaleTo(1, 0.5);
  }
  // SetOtherSceneObjsVisible leaves the main role out of its set of hidden objects, so the role
  // has to be shown here by itself.
  if (role) role->GetDrawObj().SetAllVisible(true);
  Log("Story: end ", id);
  // The opening hands over to the login road through an event and clears its scene; other stories
  // return to the world under the curtain.
  if (opening) {
    if (Scene::Instance) Scene::Instance->ClearScene();
    GlobalEventSystem::Fire(LoginEventType::END_OPENING_ANIMATION);
  } else {
    PlayEndCurtain();
  }
}

void Story::PlayEndCurtain() {
  RemoveEndCurtain();
  // Covers the whole screen at full opacity. The fade and the removal timer both take
  // kCurtainSeconds, so the node goes when the fade is due to finish.
  std::optional<StoryObj> curtain = ActBornCurtain(0, 0, ScreenW(), ScreenH(), 255);
  if (!curtain) return;
  end_curtain_ = engine::RefPtr<engine::Layout>(dynamic_cast<engine::Layout*>(curtain->node.get()));
  FadeOut(*curtain, kCurtainSeconds);
  delay_remove_end_curtain_ = GlobalTimerQuest::AddDelayTimer([this] { RemoveEndCurtain(); }, kCurtainSeconds);
}

void Story::RemoveEndCurtain() {
  delay_remove_end_curtain_.Cancel();
  if (!end_curtain_) return;
  // The fade entry holds its own reference to the node, so it is dropped as well; otherwise the
  // fade would keep working on a curtain already taken off the screen.
  RemoveFromFadeInOut(StoryObj{0, end_curtain_});
  end_curtain_->RemoveFromParent();
  end_curtain_.reset();
}

void Story::Update(double now, double elapsed) {
  now_time_ = now;
  // Repeated every frame because objects can enter the scene while the story runs.
  if (is_storing_) SetOtherSceneObjsVisible(false);
  // Not tied to is_storing_: the end curtain starts its fade after the story is over.
  UpdateFadeInOut(now, elapsed);
  // Steps are more than 0.03 seconds apart whatever the frame rate. At 60 frames a second, 0.017
  // is too early and 0.033 is enough, so every second frame shakes.
  if (shake_cache_.shaking && now - shake_cache_.prve_shake_time > kShakeFrequency) {
    shake_cache_.prve_shake_time = now;
    UpdateShake(now, elapsed);
  }
  if (move_camera_cache_.moving) UpdateMoveCamera(now, elapsed);
  if (Globals().Slot<StoryGlobals>().guajizhuagui) autozhuagui(now);
}

// ---- parsing ----

std::vector<Story::Fields> Story::GetActorCfgList(const StoryShowCfg& show) {
  std::vector<Fields> out;
  // "1##a##7||2##b" gives two actors, the first with the fields 1, a and 7. DoAct reads field 0 as
  // the actor id and field 2 as the dialog portrait.
  for (const std::string& entry : Split(show.actor, "||")) out.push_back(Split(entry, "##"));
  return out;
}

// "x##1&&y||z" gives the first actor the acts x (with parameter 1) and y, and the second actor z.
// The text is split before professions are filtered, so a <prof> element has to fit inside one act
// and cannot contain "||" or "&&".
std::vector<std::vector<Story::Fields>> Story::GetActCfgList(const StoryShowCfg& show) const {
  std::vector<std::vector<Fields>> out;
  for (const std::string& group : Split(show.action, "||")) {
    std::vector<Fields> acts;
    for (const std::string& act : Split(group, "&&")) acts.push_back(Split(FilterContent(act), "##"));
    out.push_back(std::move(acts));
  }
  return out;
}

std::string Story::FilterContent(const std::string& text) const {
  if (text.empty() || text.find("<prof") == std::string::npos) return text;
  const int prof = GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().prof() : 0;
  // Only the content of the matching element survives; text around it is dropped. Without a
  // GameVoManager the profession counts as 0.
  std::optional<std::string> content = ElementContent(text, "prof" + std::to_string(prof));
  if (!content && engine::logging::FirstTime("story-prof:" + std::to_string(prof)))
    Log("Story: an act has no variant for profession ", prof);
  return content.value_or("");
}

// ---- actor cache ----

const StoryActor* Story::GetActor(int actor_id) const {
  auto it = actor_cache_list_.find(actor_id);
  return it == actor_cache_list_.end() ? nullptr : &it->second;
}

std::optional<StoryObj> Story::GetActorObj(int actor_id) const {
  if (actor_id == kMainRoleActor) {
    MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
    if (!role) return std::nullopt;
    return StoryObj{role->GetObjId(), nullptr};
  }
  const StoryActor* actor = GetActor(actor_id);
  if (!actor) return std::nullopt;
  if (actor->node) return StoryObj{0, actor->node};
  // The id is looked up afresh because the object may have left the scene since it was cached;
  // then the actor counts as having none.
  if (actor->obj_id && Scene::Instance && Scene::Instance->GetObjectByObjId(*actor->obj_id))
    return StoryObj{*actor->obj_id, nullptr};
  return std::nullopt;
}

void Story::CacheActorObj(std::optional<int> actor_id, const StoryObj& obj) {
  // Actors without an id, or with id 0, are not remembered, so later acts cannot address them.
  if (!actor_id || *actor_id == 0) return;
  StoryActor& actor = CacheActor(*actor_id);
  actor.node = obj.node;
  // Exactly one of node and obj_id is set, which is what GetActorObj relies on to tell the two
  // kinds apart.
  actor.obj_id = obj.node ? std::nullopt : std::optional<std::int64_t>(obj.obj_id);
}

void Story::AddNewBorn(const StoryObj& obj) {
  new_born_list_.push_back(obj);
  // Screen nodes stay out of the id set. The set spares scene objects from hiding and answers
  // GetIsStoryActorObj.
  if (!obj.node) new_born_ids_.insert(obj.obj_id);
}

// ---- queries ----

bool Story::GetIsOpeningAnimatino() const {
  return is_storing_ && cur_story_ && cur_story_->trigger_type == StoryTrigger::Opening;
}

const StoryShowCfg* Story::GetShow(int number) const {
  if (!cur_story_ || number < 1 || number > static_cast<int>(cur_story_->show_list.size())) return nullptr;
  return &cur_story_->show_list[number - 1];
}

bool Story::GetIsStoryActorObj(std::int64_t obj_id) const {
  if (!is_storing_) return false;
  // The main role counts as an actor during any story, though it is not among the new-born ids.
  if (Scene::Instance)
    if (MainRole* role = Scene::Instance->GetMainRole(); role && role->GetObjId() == obj_id) return true;
  return new_born_ids_.count(obj_id) > 0;
}

bool Story::HasFade(engine::Node* node) const {
  for (const Fade& f : fadein_list_)
    if (f.obj.node.get() == node) return true;
  for (const Fade& f : fadeout_list_)
    if (f.obj.node.get() == node) return true;
  return false;
}

// ---- screen-relative values ----

double Story::ScreenW() {
  const engine::GameScene* scene = engine::GameScene::Current();
  return scene ? scene->GetScreenSize().width : 0;
}

double Story::ScreenH() {
  const engine::GameScene* scene = engine::GameScene::Current();
  return scene ? scene->GetScreenSize().height : 0;
}

double Story::GetAdaptePosX(double v) { return v >= -2 && v <= 2 ? std::floor(ScreenW() * v) : v; }
double Story::GetAdapterPosY(double v) { return v >= -2 && v <= 2 ? std::floor(ScreenH() * v) : v; }
// Sizes use a narrower range than positions: 1 means the full width, while 0 and 1.5 are taken as
// they are.
double Story::GetAdapterWidth(double v) { return v > 0 && v <= 1 ? std::floor(ScreenW() * v) : v; }
double Story::GetAdapterHeight(double v) { return v > 0 && v <= 1 ? std::floor(ScreenH() * v) : v; }

engine::Vec2 Story::GetAdjustAlignPos(double x, double y, double bw, double bh, double cw, double ch,
                                      std::string_view align) {
  // Places content of size cw by ch in a box of size bw by bh at (x, y). With x 100, bw 200 and cw
  // 50, "right" gives 250 and "center" 175. The three names also centre vertically; any other
  // align keeps the corner.
  if (align == "left") return {x, y + (bh - ch) / 2};
  if (align == "center") return {x + (bw - cw) / 2, y + (bh - ch) / 2};
  if (align == "right") return {x + bw - cw, y + (bh - ch) / 2};
  return {x, y};
}

// ---- world hiding ----

void Story::SetOtherOpenViewVisible(bool visible) {
  if (!ViewManager::Instance) return;
  if (visible) ViewManager::Instance->Open(ViewName::MainUi);
  else ViewManager::Instance->Close(ViewName::MainUi);
}

void Story::SetOtherSceneObjsVisible(bool visible) {
  Scene* scene = Scene::Instance;
  if (!scene) return;
  const MainRole* role = scene->GetMainRole();
  if (visible) {
    // Shows only what the story itself hid; ids whose object has left the scene in the meantime
    // are skipped.
    for (std::int64_t id : hidden_ids_)
      if (SceneObj* obj = scene->GetObjectByObjId(id)) obj->GetDrawObj().SetAllVisible(true);
    hidden_ids_.clear();
    return;
  }
  // Every frame of a story: only objects not hidden yet cost more than a lookup.
  for (const auto& [id, obj] : scene->GetObjList()) {
    // The order matters: the role and the actors are passed over before the insert, so they do not
    // enter the set. A failed insert means the object is hidden already.
    if (obj.get() == role || new_born_ids_.count(id) || !hidden_ids_.insert(id).second) continue;
    obj->GetDrawObj().SetAllVisible(false);
  }
}

void Story::RemoveAllActor() {
  for (const StoryObj& obj : new_born_list_) {
    if (obj.node) {
      obj.node->RemoveFromParent();
    } else if (Scene::Instance) {
      // The id alone does not tell which kind of scene object it is, so both removals are called.
      // The list itself is left for the caller to clear.
      Scene::Instance->DeleteObj(obj.obj_id);
      Scene::Instance->DeleteClientObj(obj.obj_id);
    }
  }
}

// ---- the developer's auto-collect ----

const std::vector<TilePoint>& Story::ZhuaguiPos() {
  static const std::vector<TilePoint> kPos = {{73, 218}, {77, 212},  {166, 222}, {192, 222}, {116, 162}, {117, 148},
                                              {98, 154}, {143, 133}, {153, 135}, {138, 120}, {93, 107},  {75, 114},
                                              {79, 124}, {87, 86},   {96, 76},   {192, 84},  {196, 73},  {243, 64},
                                              {236, 58}, {253, 43},  {203, 10},  {200, 35},  {192, 36},  {160, 34},
                                              {39, 26},  {157, 58},  {88, 49},   {106, 117}, {72, 210}};
  return kPos;
}

void Story::autozhuagui(double now) {
  Scene* scene = Scene::Instance;
  if (!scene || scene->GetSceneId() != kZhuaguiScene) return;
  // The start value of -1 lets the first call through at once; after that, hops are more than one
  // second apart.
  if (zhuagui_time_ >= 0 && now - zhuagui_time_ <= 1) return;
  zhuagui_time_ = now;
  const std::vector<TilePoint>& pos = ZhuaguiPos();
  // The index counts from 1. With 29 points it reaches 30 after the last hop, and the next call
  // starts over at the first.
  if (zhuagui_index_ > pos.size()) zhuagui_index_ = 1;
  const TilePoint at = pos[zhuagui_index_ - 1];
  scene->FlyToPos(at.x, at.y, scene->GetSceneId());
  ++zhuagui_index_;
  // The touch comes half a second after the hop, before the next hop can happen. It looks the
  // scene up again, because the scene may have gone by then.
  zhuagui_touch_timer_ = GlobalTimerQuest::AddDelayTimer(
      [] {
        if (Scene* s = Scene::Instance)
          for (std::int64_t id : s->GetEventlist()) s->SendWorldEventObjTouch(id);
      },
      0.5);
}
