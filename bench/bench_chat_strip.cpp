// The HUD chat strip: 100 all-channel messages arrive one per frame and the strip refreshes its
// thirty compact lines after each (the frame drawn); raw: the thirty compact lines built once in
// a fresh list and drawn. The strip reuses its rows, so a message costs about one new line:
// the budget is 3x the raw build per message. `parses_per_message` counts the lines parsed per
// message once the strip is full: 1 means no row of a message already shown was rebuilt.
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "hud_bench_stage.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/game_scene.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_list_view.h"
#include "game/mainui/mainui_chat.h"

namespace {

constexpr int kMessages = 100;

ChatMsgInfo Message(std::int64_t id) {
  ChatMsgInfo m;
  m.msg_id = id;
  m.channel_type = CHANNEL_TYPE::WORLD;
  m.username = "s1.路人" + std::to_string(id % 7);
  m.content = "今天一起去打首领吧，集合点在王城" + std::to_string(id);
  return m;
}

int Parses(const ChatListView& list) {
  int n = 0;
  for (const auto& row : list.GetAllItems()) n += row->GetParseCount();
  return n;
}

void BM_ChatStripHundredMessages(benchmark::State& state) {
  bench::HudBenchStage stage;
  engine::GameScene scene;
  engine::HeadlessBackend backend{scene};
  backend.Renderer().SetRecording(false);
  scene.GetGroup(100)->AddChild(stage.holder);
  engine::GameScene raw_scene;
  engine::HeadlessBackend raw_backend{raw_scene};
  raw_backend.Renderer().SetRecording(false);
  ChatData data;
  MainuiChat strip(nullptr);
  strip.Init(&stage.root);
  // The strip starts full, so every message drops its oldest line.
  std::int64_t next = 1;
  for (; next <= MainuiChat::kLines; ++next) data.AddChannelMsg(Message(next));
  strip.UpdateWorldChatContent();

  double parses = 0, messages = 0, ours = 0, raw_time = 0;
  for (auto _ : state) {
    const int before = Parses(*strip.GetLines());
    const double t0 = bench::Now();
    for (int k = 0; k < kMessages; ++k) {
      data.AddChannelMsg(Message(next++));
      strip.UpdateWorldChatContent();
      backend.RenderFrame();
    }
    const double t1 = bench::Now();
    parses += Parses(*strip.GetLines()) - before;
    messages += kMessages;

    const ChatChannel* all = data.GetChannel(CHANNEL_TYPE::ALL);
    const std::vector<ChatMsgPtr> last(all->msg_list.end() - MainuiChat::kLines, all->msg_list.end());
    const double t2 = bench::Now();
    {
      ChatListView raw;
      engine::ListView* view = raw.Create(255, 44, 478, 78);
      raw_scene.GetGroup(100)->AddChild(engine::RefPtr<engine::Node>(view));
      raw.SetDataList(last, ChatListView::kOneLine);
      raw_backend.RenderFrame();
    }
    const double t3 = bench::Now();
    state.SetIterationTime(t1 - t0);
    ours += t1 - t0;
    raw_time += t3 - t2;
  }
  // Per message against one build of the thirty lines.
  const double n = static_cast<double>(state.iterations());
  if (n > 0 && raw_time > 0) {
    state.counters["ours_per_message_ns"] = ours / messages * 1e9;
    state.counters["raw_build_ns"] = raw_time / n * 1e9;
    state.counters["ratio"] = (ours / messages) / (raw_time / n);
  }
  state.counters["parses_per_message"] = messages > 0 ? parses / messages : 0;
  strip.DeleteMe();
}
CLIENT_BENCHMARK(BM_ChatStripHundredMessages)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
