// Chat costs against the plain library on the same input: masking a 50-character line over
// 5,000 words (against one std::string::find per word, the least any masking does), and
// decoding and storing 10,000 channel lines (against the protobuf decode alone).
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "chat.pb.h"
#include "engine/platform/utf8.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_filter.h"

namespace {

// Each benchmark runs the raw work and the game's work back to back in every iteration and gives
// both times to one bench::Paired. Words and Line build the masking input, where both sides use
// the same word list; the decoding benchmark parses one serialized message repeatedly, first alone
// and then with storing.
std::vector<std::string> Words(int n) {
  std::vector<std::string> words;
  words.reserve(n);
  for (int i = 0; i < n; ++i) words.push_back("词" + std::to_string(i) + "语");
  return words;
}

std::string Line() {
  std::string line;
  for (int i = 0; i < 10; ++i) line += "大家好词7语";  // 50 characters, one listed word repeated
  return line;
}

void BM_FilterLine(benchmark::State& state) {
  ChatFilter filter;
  filter.SetFilterList(Words(5000));
  const std::string line = Line();
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    std::size_t hits = 0;
    // The comparison adds 0 or 1, so hits counts words, not places: this line contains 词7语 ten
    // times, which adds 1.
    for (const std::string& w : filter.GetFilterList()) hits += line.find(w) != std::string::npos;
    benchmark::DoNotOptimize(hits);
    const double t1 = bench::Now();
    benchmark::DoNotOptimize(filter.Filter(line));
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
CLIENT_BENCHMARK(BM_FilterLine)->UseManualTime();

constexpr int kLines = 10000;

void BM_DecodeAndStoreChannelLines(benchmark::State& state) {
  SCChannelChatAck msg;
  msg.set_channel_type(0);
  msg.set_name("s1.路人");
  msg.set_content("看{face;05}和大家好");
  msg.set_vip_lv(3);
  const std::string bytes = msg.SerializeAsString();
  bench::Paired pair(state, kLines);
  for (auto _ : state) {
    SCChannelChatAck in;
    const double t0 = bench::Now();
    for (int i = 0; i < kLines; ++i) benchmark::DoNotOptimize(in.ParseFromString(bytes));
    const double t1 = bench::Now();
    // A new store per iteration keeps earlier lines out of the measurement. Its construction falls
    // after t1 and counts as ours; its destruction comes after t2 and does not.
    auto data = std::make_unique<ChatData>();
    for (int i = 0; i < kLines; ++i) {
      // The line is parsed again here, so our time includes the decoding as well as the conversion
      // and the store.
      in.ParseFromString(bytes);
      ChatMsgInfo r = ChatData::CreateMsgInfo();
      r.channel_type = in.channel_type();
      r.username = engine::utf8::Valid(in.name());
      r.content = engine::utf8::Valid(in.content());
      r.vip_lv = in.vip_lv();
      data->AddChannelMsg(std::move(r));
    }
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
}
CLIENT_BENCHMARK(BM_DecodeAndStoreChannelLines)->UseManualTime();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
