// The chat window's bubble list: a full channel of 100 rows refreshed after one new message
// (the oldest dropped) and the frame drawn; raw: the widget library alone parsing that one
// message into a rich text, laying the 100 rows out again and drawing the same frame.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "hud_bench_stage.h"
#include "engine/action.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/game_scene.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "game/chat/chat_list_view.h"
#include "game/common/rich_text_util.h"

namespace {

ChatMsgPtr Message(std::int64_t id) {
  auto m = std::make_shared<ChatMsgInfo>();
  m->msg_id = id;
  m->channel_type = CHANNEL_TYPE::WORLD;
  m->username = "s1.路人";
  m->vip_lv = 3;
  m->content = "看{face;05}和大家好，今天一起去打首领吧" + std::to_string(id);
  return m;
}

void BM_BubbleListOneNewMessage(benchmark::State& state) {
  bench::CurrentActions actions;
  engine::GameScene scene;
  engine::HeadlessBackend backend{scene};
  backend.Renderer().SetRecording(false);
  engine::GameScene raw_scene;
  engine::HeadlessBackend raw_backend{raw_scene};
  raw_backend.Renderer().SetRecording(false);
  ChatListView list;
  engine::ListView* view = list.Create(300, 300, 580, 490);
  scene.GetGroup(100)->AddChild(engine::RefPtr<engine::Node>(view));
  std::deque<ChatMsgPtr> channel;
  for (std::int64_t id = 1; id <= 100; ++id) channel.push_back(Message(id));
  list.SetDataList(std::vector<ChatMsgPtr>(channel.begin(), channel.end()));

  // The raw column: the same number of laid-out rich texts in a list of the library.
  auto raw = engine::ListView::Create();
  raw->SetContentSize({580, 490});
  std::vector<engine::RefPtr<engine::RichText>> rows;
  for (const ChatMsgPtr& m : channel) {
    auto row = engine::RichText::Create();
    row->SetWrapWidth(399);
    RichTextUtil::ParseRichText(row.get(), m->content, CHAT_FONT_SIZE);
    raw->PushBackCustomItem(row);
    rows.push_back(row);
  }
  raw_scene.GetGroup(100)->AddChild(raw);

  std::int64_t next = 101;
  bench::Paired pair(state);
  for (auto _ : state) {
    channel.pop_front();
    channel.push_back(Message(next++));
    const std::vector<ChatMsgPtr> window(channel.begin(), channel.end());
    const double t0 = bench::Now();
    list.SetDataList(window);
    backend.RenderFrame();
    const double t1 = bench::Now();
    raw->MoveFirstToEnd();
    auto* last = static_cast<engine::RichText*>(raw->GetItems().back().get());
    RichTextUtil::ParseRichText(last, window.back()->content, CHAT_FONT_SIZE);
    raw->DoLayout();
    raw->JumpToBottom();
    raw_backend.RenderFrame();
    const double t2 = bench::Now();
    pair.Ours(t1 - t0);
    pair.Raw(t2 - t1);
  }
}
CLIENT_BENCHMARK(BM_BubbleListOneNewMessage)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
