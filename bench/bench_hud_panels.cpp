// The HUD's left panels: one fill of the guide panel with twenty lines of which four count down
// (the panel rebuilds its text block every second), and a tracker rebuild over sixty quests
// (sorted, the main row and the side list refilled, the frame drawn). Raw: the same rich texts
// parsed into fresh nodes and drawn, in the same run. Budget: each under 5x its raw build.
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "hud_bench_stage.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/common/rich_text_util.h"
#include "game/mainui/mainui_fb_act_guide.h"
#include "game/mainui/mainui_task.h"
#include "game/task/task_data.h"
#include "runtime/status.h"

namespace {

// Each benchmark drives one HUD panel on a stage with its own scene and headless backend, and
// draws a frame after every change. RawBuild then parses comparable texts into a second scene with
// a second backend, so neither side draws the other's nodes. The loops add up both durations, and
// Report turns the sums into counters. Only the panel's share goes to SetIterationTime, so the
// benchmark's main figure leaves out the raw build.
constexpr int kLines = 20;
constexpr int kCountDowns = 4;
constexpr int kQuests = 60;

// The first four lines are bare numbers, 30 to 33, which are the ones that count down. The other
// sixteen carry two coloured parts each, a name and a progress such as 4/20.
std::vector<std::string> GuideLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < kLines; ++i) {
    if (i < kCountDowns) lines.push_back(std::to_string(30 + i));
    else
      lines.push_back("击杀{color;00ff00;守卫" + std::to_string(i) + "}：{color;ff0000;" + std::to_string(i) + "/20}");
  }
  return lines;
}

ActivityGuidePanelRecord GuideRecord() {
  ActivityGuidePanelRecord r;
  r.type = 1;
  r.actId = 73;
  r.title = "押镖";
  r.remainTitle = "剩余时间：";
  // An end time on the client clock, not a duration: 600 seconds ahead, which the raw texts spell
  // as 00:10:00.
  r.remainTime = Status::NowTime + 600;
  r.contentList = GuideLines();
  r.awardTitle = "奖励";
  r.awardList = {{101, 1, 0, 0, 1}, {102, 2, 0, 0, 1}};
  r.btnsTypeT = {{5, 0}, {7, 0}, {1, 0}};
  return r;
}

// Draws `n` rich texts parsed fresh from `texts` into a scene of their own.
void RawBuild(engine::GameScene& scene, engine::HeadlessBackend& backend, const std::vector<std::string>& texts) {
  auto holder = engine::Node::Create();
  scene.GetGroup(100)->AddChild(holder);
  for (const std::string& t : texts) {
    auto rich = engine::RichText::Create();
    // The wrap width is set before parsing, so the text is laid out for 280 from the start.
    rich->SetWrapWidth(280);
    RichTextUtil::ParseRichText(rich.get(), t, 18);
    holder->AddChild(rich);
  }
  backend.RenderFrame();
  // Empties the group for the next call. Without it the holders would pile up and each later frame
  // would draw more than the one before. The removal counts as raw time.
  holder->RemoveFromParent();
}

// The ratio is taken from the two sums, not averaged over rounds. With 0.002 s against 0.001 s
// over 100 rounds, the counters read 20000 ns, 10000 ns and 2. The test skips the division when no
// round ran or no raw time was gathered.
void Report(benchmark::State& state, double ours, double raw) {
  const double n = static_cast<double>(state.iterations());
  if (n > 0 && raw > 0) {
    state.counters["ours_ns"] = ours / n * 1e9;
    state.counters["raw_build_ns"] = raw / n * 1e9;
    state.counters["ratio"] = ours / raw;
  }
}

void BM_HudGuidePanelFill(benchmark::State& state) {
  bench::HudBenchStage stage;
  engine::GameScene scene;
  engine::HeadlessBackend backend{scene};
  backend.Renderer().SetRecording(false);
  scene.GetGroup(100)->AddChild(stage.holder);
  engine::GameScene raw_scene;
  engine::HeadlessBackend raw_backend{raw_scene};
  raw_backend.Renderer().SetRecording(false);
  MainuiFbActGuide guide(nullptr);
  guide.Init(&stage.root);
  const ActivityGuidePanelRecord record = GuideRecord();
  std::vector<std::string> raw_texts = record.contentList;
  // With this line the raw side has 21 texts. The panel's title, awards and buttons have no raw
  // counterpart, so their cost shows up in the ratio.
  raw_texts.push_back(record.remainTitle + "00:10:00");
  double ours = 0, raw = 0;
  for (auto _ : state) {
    const double t0 = bench::Now();
    guide.InitShowData(record);
    backend.RenderFrame();
    const double t1 = bench::Now();
    RawBuild(raw_scene, raw_backend, raw_texts);
    const double t2 = bench::Now();
    state.SetIterationTime(t1 - t0);
    ours += t1 - t0;
    raw += t2 - t1;
  }
  Report(state, ours, raw);
  // Torn down while the stage and scene still exist, since both are destroyed only when the
  // function returns.
  guide.DeleteMe();
}
CLIENT_BENCHMARK(BM_HudGuidePanelFill)->UseManualTime()->Unit(benchmark::kMicrosecond);

std::vector<TaskInfo> Quests() {
  std::vector<TaskInfo> list;
  for (int i = 0; i < kQuests; ++i) {
    TaskInfo t;
    t.task_id = 5000 + i;
    t.task_state = i % 3;
    StdTask cfg;
    cfg.id = t.task_id;
    // Quest 0 is the only main quest; the other 59 are daily ones. States cycle through 0, 1 and
    // 2, so the list is not already grouped by state.
    cfg.type = i == 0 ? TaskType::Main : TaskType::Day;
    cfg.name = "任务" + std::to_string(i);
    TaskTargetCfg target;
    target.type = 1;
    target.id = 100 + i;
    target.count = 10;
    target.name = "野狼" + std::to_string(i);
    cfg.target = {target};
    t.std_task = cfg;
    t.progress_list = {{1, i % 11}};
    t.title = cfg.name;
    list.push_back(std::move(t));
  }
  return list;
}

void BM_HudTrackerRebuild(benchmark::State& state) {
  bench::HudBenchStage stage;
  engine::GameScene scene;
  engine::HeadlessBackend backend{scene};
  backend.Renderer().SetRecording(false);
  scene.GetGroup(100)->AddChild(stage.holder);
  engine::GameScene raw_scene;
  engine::HeadlessBackend raw_backend{raw_scene};
  raw_backend.Renderer().SetRecording(false);
  TaskData data;
  MainuiTask task(nullptr);
  task.Init(&stage.root);
  std::vector<TaskInfo> quests = Quests();
  std::vector<std::string> raw_texts;
  // Two texts per quest, 120 in all. Reading std_task and the first target and progress entry
  // needs no test, because Quests fills them for every quest.
  for (const TaskInfo& t : quests) {
    raw_texts.push_back("{color;ffff00;" + t.title + "}");
    raw_texts.push_back("击杀{color;00ff00;" + t.std_task->target[0].name + "}{color;ff0000;(" +
                        std::to_string(t.progress_list[0].cur_value) + "/10)}");
  }
  data.SetTaskList(quests);
  double ours = 0, raw = 0;
  // Picks the quest to change: 1 + round % 59 runs from 1 to 59 and then starts again, so the main
  // quest at index 0 is left alone.
  int round = 0;
  for (auto _ : state) {
    // One quest's progress moves, as a kill does.
    TaskInfo changed = quests[static_cast<std::size_t>(1 + round++ % (kQuests - 1))];
    // Works on a copy made before the clock starts, so the source list stays as built. The
    // remainder keeps progress within 0 to 10: 4 becomes 5, and 10 wraps to 0.
    changed.progress_list[0].cur_value = (changed.progress_list[0].cur_value + 1) % 11;
    const double t0 = bench::Now();
    // The change and the frame after it are timed together, so rebuilding counts whether it
    // happens at once or during the draw.
    data.ChangeTask(TaskChangeReason::Update, changed);
    backend.RenderFrame();
    const double t1 = bench::Now();
    RawBuild(raw_scene, raw_backend, raw_texts);
    const double t2 = bench::Now();
    state.SetIterationTime(t1 - t0);
    ours += t1 - t0;
    raw += t2 - t1;
  }
  Report(state, ours, raw);
  task.DeleteMe();
}
CLIENT_BENCHMARK(BM_HudTrackerRebuild)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
