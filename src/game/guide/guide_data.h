#pragma once
// The tutorial's data model: the per-role set of finished guides (kept in the user defaults),
// the client tables of the tutorial, and the names the story player uses for its triggers and
// actors. Created by GuideCtrl.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/table.h"
#include "game/guide/client_guide_cfg.h"
#include "game/guide/func_note_data.h"
#include "runtime/singleton_slot.h"

// What starts a story.
namespace FuncGuideTriggerType {
inline constexpr int AddTask = 1;
inline constexpr int CompleteTask = 2;
inline constexpr int FinishTask = 3;
inline constexpr int UpLevel = 4;
}  // namespace FuncGuideTriggerType

// The actor id that stands for the player's own role in a story.
namespace ActorId {
inline constexpr int MainRole = 999;
}  // namespace ActorId

namespace FuncGuideOpen {
inline constexpr int OpenDay = 1;
inline constexpr int OpenCircle = 3;
}  // namespace FuncGuideOpen

// The story action words, as the story tables write them.
namespace ActorAction {
inline constexpr std::string_view Appear = "appear";
inline constexpr std::string_view Born = "born";
inline constexpr std::string_view ChangeAppearance = "change_appearance";
inline constexpr std::string_view ChangeBlood = "change_blood";
inline constexpr std::string_view CloneMainRole = "clone_mainrole";
inline constexpr std::string_view CreateScene = "create_scene";
inline constexpr std::string_view Dialog = "dialog";
inline constexpr std::string_view Disappear = "disappear";
inline constexpr std::string_view DoNothing = "donothing";
inline constexpr std::string_view Fly = "fly";
inline constexpr std::string_view FlyBack = "flyback";
inline constexpr std::string_view Flying = "flying";
inline constexpr std::string_view Gathering = "gathering";
inline constexpr std::string_view Move = "move";
inline constexpr std::string_view MoveBack = "moveback";
inline constexpr std::string_view ResetPos = "reset_pos";
inline constexpr std::string_view Scale = "scale";
inline constexpr std::string_view Shake = "shake";
inline constexpr std::string_view Talk = "talk";
inline constexpr std::string_view TurnRound = "turn_round";
inline constexpr std::array kAll = {Appear,    Born,      ChangeAppearance, ChangeBlood, CloneMainRole, CreateScene,
                                    Dialog,    Disappear, DoNothing,        Fly,         FlyBack,       Flying,
                                    Gathering, Move,      MoveBack,         ResetPos,    Scale,         Shake,
                                    Talk,      TurnRound};
constexpr bool IsKnown(std::string_view word) {
  for (std::string_view w : kAll)
    if (w == word) return true;
  return false;
}
}  // namespace ActorAction

// The fly-shoe prompt of the HUD: below `level`, a path walked for a listed task in a listed
// state counts down that many seconds and then flies.
struct TaskFlyCfg {
  int level = 0;
  std::map<int, std::map<int, double>> task_id;  // task id -> (task state -> seconds)

  // Nothing when the task or the state is not listed.
  std::optional<double> Seconds(int task, int state) const;
};

class GuideData : public Singleton<GuideData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuideData]:Attempt to create singleton twice!";
  static constexpr std::string_view kFinishSetKey = "guide_finish_set";
  // The achievement whose awards the welcome screen shows.
  static constexpr int WelcomeAchieveId = 868;
  // Three 32-bit words: guide n is bit n % 32 of word n / 32.
  static constexpr int kWordCount = 3;
  static constexpr int kBitsPerWord = 32;
  static constexpr int kMaxStoredId = kWordCount * kBitsPerWord - 1;

  GuideData() = default;

  // Loads the finish set of the current role, replacing all three words.
  void InitLocalData();
  // Stores the finish set under the current role's key.
  void RecordGuideFinish();
  // Sets or clears the mark of that guide, then stores the set. An id the words cannot hold is
  // kept in memory for this run only (logged once), so it never touches other ids' bits.
  void RecordGuideFinishById(int id, bool flag);
  bool GetRecoredGuideFinishByID(int id) const;

  const std::vector<ClientGuideRecord>& GetGuideCfg() const;
  // The first record with that id; null (one log line) when none.
  const ClientGuideRecord* GetGuideCfgById(int id) const;
  // Task id -> the rich-text panel of suggested activities.
  const std::map<int, std::string>& GetTaskGuideCfg();
  // Nothing (one log line) when the table is missing or not of its form.
  const std::optional<TaskFlyCfg>& GetTaskFlyCfg();
  // The next function to announce and the reward dot (func_note_data.cpp).
  static FuncNoteTipRecord GetNowFuncNoteTipData();

  // The stored form of the words: "w0|w1|w2".
  std::string FinishSetText() const;
  const std::array<std::uint32_t, kWordCount>& Words() const { return words_; }

 private:
  static std::string KeyOfCurrentRole();

  std::array<std::uint32_t, kWordCount> words_{};
  std::map<int, bool> outside_marks_;  // ids the words cannot hold, for this run
  TablePtr task_guide_doc_;
  std::map<int, std::string> task_guide_;
  TablePtr task_fly_doc_;
  bool task_fly_read_ = false;
  std::optional<TaskFlyCfg> task_fly_;
};
