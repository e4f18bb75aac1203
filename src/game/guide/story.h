#pragma once
// The story scene player. Accepting certain tasks (or the opening of the login road) plays a
// story: the HUD goes, the other scene objects hide, and a sequence of shows runs in which the
// story's actors speak in the dialog, appear, move, fight, fly or shake the screen. The last show
// or the skip button gives the world back under a curtain that fades out in 2 seconds.
//
// GuideCtrl makes the one player before anything else it owns. The acts that make and show
// actors sit in story_actor.cpp, those that move them and the camera in story_motion.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/render_unit.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "game/common/view_ptr.h"
#include "game/task/task_data.h"
#include "runtime/event_system.h"
#include "runtime/runner.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class StoryDialog;
class SceneObj;

// Our codes for the two trigger kinds no shipped story uses; the tutorial's own kinds are 1-4.
namespace StoryTrigger {
inline constexpr int Opening = 5;
inline constexpr int Born = 6;
}  // namespace StoryTrigger

// The actor kinds as the story table writes them.
namespace ActorType {
inline constexpr std::string_view MainRole = "mainrole";
inline constexpr std::string_view Role = "role";
inline constexpr std::string_view Monster = "monster";
inline constexpr std::string_view Npc = "npc";
inline constexpr std::string_view JingLing = "jingling";
inline constexpr std::string_view Gather = "gather";
inline constexpr std::string_view Mount = "mount";
inline constexpr std::string_view Curtain = "curtain";
inline constexpr std::string_view Patting = "patting";
inline constexpr std::string_view Subtitle = "subtitle";
inline constexpr std::string_view Effect = "effect";
inline constexpr std::string_view Camera = "camera";
}  // namespace ActorType

// Per run of the game layer: Globals().Slot<StoryGlobals>(). The developer's auto-collect in
// scene 104, switched only by the console ("zhuagui 0|1") or a test.
struct StoryGlobals {
  bool guajizhuagui = false;
};

struct StoryShowCfg {
  int show_id = 0;
  std::string actor;
  std::string action;
  std::string audio;
  std::string next_show;
  std::string next_time;  // as text: empty, or a number of seconds
  bool unuseful = false;
};

struct StoryCfg {
  int id = 0;
  int trigger_type = 0;
  int trigger_param = 0;
  std::vector<StoryShowCfg> show_list;
};

// What the story remembers of one actor. A scene object is kept by id, a screen node by
// reference; the main role (actor 999) is never stored.
struct StoryActor {
  std::optional<std::int64_t> obj_id;
  engine::RefPtr<engine::Node> node;
  std::optional<TilePoint> old_pos;
  std::optional<int> res_id;
  double width = 0;
  double height = 0;
  std::string align;
};

// Something the story made: a scene object by its id, or a screen node.
struct StoryObj {
  std::int64_t obj_id = 0;
  engine::RefPtr<engine::Node> node;
  bool operator==(const StoryObj& o) const { return obj_id == o.obj_id && node == o.node; }
};

class Story : public RunObj, public Singleton<Story, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[Story] attempt to create singleton twice!";
  static constexpr int kMainRoleActor = 999;
  static constexpr double kCurtainSeconds = 2;
  static constexpr double kShakeFrequency = 0.03;
  static constexpr int kRunnerPriority = 4;
  static constexpr int kZhuaguiScene = 104;
  static constexpr const char* kCurtainName = "story_curtain";

  using Fields = std::vector<std::string>;

  Story();
  ~Story() override;
  Story(const Story&) = delete;
  Story& operator=(const Story&) = delete;

  // ---- starting ----
  // "add" starts an AddTask story of the task, "finish" a FinishTask one; other reasons nothing.
  void OnOneTaskDataChange(std::string_view reason, int task_id);
  void StartOpeningAnimation();
  void StartMainRoleBornAnimation();
  void StartStory(const StoryCfg* story);
  const StoryCfg* GetSoryByTaskTrigger(int kind, int param) const;
  const std::vector<StoryCfg>& GetStoryList() const { return story_list_; }

  // ---- running ----
  void StartShow(const StoryShowCfg* show);
  void DoShow(const StoryShowCfg& show);
  void DoAct(const Fields& actor, const std::vector<Fields>& acts);
  void ActDialog(int portrait, const std::string& text);
  void OnOneShowEnd();
  void NextShow();
  void ClearDelayNextShow();
  void PlayShowAudio(const StoryShowCfg& show);
  void StopShowAudio();
  void EndStory();
  void PlayEndCurtain();
  void RemoveEndCurtain();
  void Update(double now, double elapsed) override;
  // An act that finished: it ends the show it was started in, and only when that show waits
  // for its acts (empty next_time).
  void ReportActEnd(int serial);
  // The serial of the show whose acts run now; act callbacks carry it.
  int GetActSerial() const { return act_serial_; }

  // ---- parsing ----
  static std::vector<Fields> GetActorCfgList(const StoryShowCfg& show);
  std::vector<std::vector<Fields>> GetActCfgList(const StoryShowCfg& show) const;
  std::string FilterContent(const std::string& text) const;

  // ---- actor cache ----
  StoryActor& CacheActor(int actor_id) { return actor_cache_list_[actor_id]; }
  const StoryActor* GetActor(int actor_id) const;
  // The actor's object: the main role for 999, else what its born act made; nothing when none.
  std::optional<StoryObj> GetActorObj(int actor_id) const;
  void ClearActorCache() { actor_cache_list_.clear(); }

  // ---- queries ----
  bool GetIsStoring() const { return is_storing_; }
  bool GetIsOpeningAnimatino() const;
  const StoryShowCfg* GetShow(int number) const;
  bool GetIsStoryActorObj(std::int64_t obj_id) const;
  const StoryCfg* GetCurStory() const { return cur_story_; }
  const StoryShowCfg* GetCurShow() const { return cur_show_; }
  const std::vector<int>& GetPlayedList() const { return story_played_list_; }
  const std::vector<StoryObj>& GetNewBornList() const { return new_born_list_; }
  engine::Node* GetEndCurtain() const { return end_curtain_.get(); }
  StoryDialog* GetDialog() const { return dialog_view_.get(); }
  const std::vector<std::string>& GetAudioPathList() const { return audio_path_list_; }
  bool HasFade(engine::Node* node) const;

  // ---- screen-relative values ----
  static double ScreenW();
  static double ScreenH();
  static double GetAdaptePosX(double v);
  static double GetAdapterPosY(double v);
  static double GetAdapterWidth(double v);
  static double GetAdapterHeight(double v);
  static engine::Vec2 GetAdjustAlignPos(double x, double y, double bw, double bh, double cw, double ch,
                                        std::string_view align);

  // ---- world hiding ----
  void SetOtherOpenViewVisible(bool visible);
  void SetOtherSceneObjsVisible(bool visible);
  void RemoveAllActor();

  // ---- actors (story_actor.cpp) ----
  void ActBorn(const Fields& actor, const Fields& act);
  std::optional<StoryObj> ActBornRole(const Fields& act);
  std::optional<StoryObj> ActBornMonster(int monster_id, int x, int y, std::int64_t hp, std::optional<int> dir);
  std::optional<StoryObj> ActBornNpc(int npc_id, const std::string& name, int x, int y);
  std::optional<StoryObj> ActBornJingLing(int sprite_id, int x, int y, std::optional<int> dir);
  std::optional<StoryObj> ActBornGather(int gather_id, int x, int y);
  std::optional<StoryObj> ActBornMount(int res_id, int x, int y, int actor_id);
  std::optional<StoryObj> ActBornCurtain(double x, double y, double w, double h, int opacity);
  std::optional<StoryObj> ActBornPatting(double x, double y, const Fields& act);
  std::optional<StoryObj> ActBornSubtitle(double x, double y, const Fields& act, int actor_id);
  std::optional<StoryObj> ActBornEffect(int x, int y, const std::string& effect_id, int loops, double frame_time,
                                        std::optional<double> scale);
  void ActCloneMainRole(std::optional<int> actor_id);
  void ActChangeAppearance(const Fields& actor, const Fields& act);
  void ActAppear(const Fields& actor, const Fields& act);
  void ActDisappar(const Fields& actor, const Fields& act);
  void FadeIn(const StoryObj& obj, std::optional<double> seconds);
  void FadeOut(const StoryObj& obj, std::optional<double> seconds);
  void RemoveFromFadeInOut(const StoryObj& obj);
  void UpdateFadeInOut(double now, double elapsed);
  std::optional<TilePoint> GetActorLogicPos(const StoryObj& obj) const;
  static int GetActorOpacity(const StoryObj& obj);
  static void SetActorOpacity(const StoryObj& obj, int value);
  static void SetActorVisible(const StoryObj& obj, bool flag);
  static void SetMountStateAction(engine::Node* node, int res_id, std::string_view state, int dir);
  // A mount record's resource id from "mount_auto", an NPC's name from "npc_auto"; nothing
  // (one log line) for an id the table lacks.
  static std::optional<int> GetMountResId(int image_id);
  static std::optional<std::string> GetNpcShowName(int npc_id);

  // ---- motion (story_motion.cpp) ----
  void ActMove(const Fields& actor, const Fields& act);
  void MoveMainRole(int x, int y);
  void MoveMount(int actor_id, engine::Vec2 target, double seconds);
  void MoveMountEnd(engine::Node* node, int res_id, int dir, int serial);
  void MoveCamera(engine::Vec2 target, std::optional<double> speed, bool back);
  void MovePatting(int actor_id, engine::Vec2 target, double seconds);
  void MoveSubtitle(int actor_id, engine::Vec2 target, double seconds);
  void MoveEffect(engine::Node* node, engine::Vec2 target, double seconds);
  void ActScale(const Fields& actor, const Fields& act);
  void ActFlying(int actor_id, std::string_view direction);
  void ActFly(const Fields& actor, const Fields& act);
  void ActTurnRound(const Fields& actor, int dir);
  void ActResetPos(const Fields& actor, const Fields& act);
  void ActChangeBlood(const Fields& actor, const Fields& act);
  void ActShake(int pattern);
  void ActGathring(double seconds);
  void ActCreateScene(int scene_id);
  void ImitateResetByProtocol(std::int64_t obj_id, int x, int y);
  struct HitRecord {
    std::int64_t obj_id = 0;
    std::int64_t deliverer = 0;
    int skill = 0;
    int fighttype = 0;
    int product_method = 0;
    std::int64_t real_blood = 0;
    std::int64_t blood = 0;
  };
  void ImitateFightByProtocol(const HitRecord& hit);
  void UpdateShake(double now, double elapsed);
  void UpdateMoveCamera(double now, double elapsed);
  void ClearMoveCameraCache();
  void ClearShakeCache();
  static const std::vector<engine::Vec2>* ShakePattern(int pattern);
  // Where the world is drawn: the world groups all stand at this offset (shakes move it).
  static void SetCoreScenePos(engine::Vec2 p);
  static engine::Vec2 GetCoreScenePos();

  struct MoveCameraCache {
    bool moving = false;
    double speed = 0;
    std::optional<engine::Vec2> pos;
    double end_x = 0;
    double end_y = 0;
    double pass_distance = 0;
    double total_distance = 0;
    engine::Vec2 move_dir;
    int serial = 0;
  };
  struct ShakeCache {
    bool shaking = false;
    int cur_shake_step = 1;
    int shake_strength = 0;
    engine::Vec2 shake_center;
    double prve_shake_time = 0;
    int serial = 0;
  };
  const MoveCameraCache& GetMoveCameraCache() const { return move_camera_cache_; }
  const ShakeCache& GetShakeCache() const { return shake_cache_; }
  int GetImitateAtkKey() const { return imitate_atk_key_; }

  // ---- the developer's auto-collect of scene 104 ----
  static const std::vector<TilePoint>& ZhuaguiPos();
  void autozhuagui(double now);

 private:
  struct Fade {
    StoryObj obj;
    double speed = 0;
    double level = 0;  // the opacity reached, kept with its fraction
  };
  void LoadStoryList();
  void AddNewBorn(const StoryObj& obj);
  void CacheActorObj(std::optional<int> actor_id, const StoryObj& obj);

  std::vector<StoryCfg> story_list_;
  bool is_storing_ = false;
  const StoryCfg* cur_story_ = nullptr;
  const StoryShowCfg* cur_show_ = nullptr;
  std::vector<int> story_played_list_;
  bool show_waits_acts_ = false;  // the current show ends on a completion report
  int show_serial_ = 0;
  int act_serial_ = 0;
  TimerHandle delay_next_timer_;
  std::map<int, StoryActor> actor_cache_list_;
  std::vector<StoryObj> new_born_list_;
  std::unordered_set<std::int64_t> new_born_ids_;
  std::unordered_set<std::int64_t> hidden_ids_;  // other objects the story hid
  std::vector<Fade> fadein_list_;
  std::vector<Fade> fadeout_list_;
  MoveCameraCache move_camera_cache_;
  ShakeCache shake_cache_;
  int imitate_atk_key_ = 0;
  std::vector<std::string> audio_path_list_;
  engine::RefPtr<engine::Layout> end_curtain_;
  TimerHandle delay_remove_end_curtain_;
  ViewPtr<StoryDialog> dialog_view_;
  double now_time_ = 0;
  double zhuagui_time_ = -1;
  std::size_t zhuagui_index_ = 1;
  TimerHandle zhuagui_touch_timer_;
  ScopedNotify task_token_;
  ScopedBinding opening_binding_;
};

// Null-safe form for readers that must not care whether the player exists.
inline bool IsStoryPlaying() { return Story::Instance && Story::Instance->GetIsStoring(); }

// The story player's reason text of a task change ("add", "finish", "complete"; "" for others).
std::string_view StoryTaskReason(TaskChangeReason reason);
