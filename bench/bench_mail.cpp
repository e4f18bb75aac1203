// The mailbox. Budget (release build): a load of 200 mails decoded, dispatched and the open mail
// window refreshed with its 200 rows under 2 ms. The raw figure is protobuf alone decoding the
// same body, plus the same two frames with nothing to deliver.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_app.h"
#include "bench_support.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mail/mail_data.h"
#include "game/mail/mail_view.h"
#include "mail.pb.h"

namespace {

constexpr std::string_view kProgram = "bench-mail";

SCMailLoading Mails(int n, int round) {
  SCMailLoading msg;
  for (int i = 0; i < n; ++i) {
    MailRecord* r = msg.add_mail_tab();
    r->set_mailid(i + 1);
    r->set_state((i + round) % 3);
    r->set_title("邮件标题" + std::to_string(i));
    r->set_desc("{wordcolor;ffec85;勇士}，这是第" + std::to_string(i) + "封邮件的正文。");
    r->set_sendtime(1'700'000'000 - i * 3600);
    r->set_senderid(i % 4 == 0 ? 20002 : 0);
    r->set_is_can_get(i % 2);
    if (i % 2 == 0) {
      MailAward* a = r->add_awardlist();
      a->set_id(2001);
      a->set_count(2);
      r->add_itemlist()->set_item_id(1001);
    }
  }
  return msg;
}

void BM_MailLoad200AndRefresh(benchmark::State& state) {
  auto peer = std::make_shared<net::MemoryPeer>();
  std::unique_ptr<App> app = StartInScene(kProgram, peer);
  if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::Mail)) {
    state.SkipWithError("the mail window did not open");
    return;
  }
  for (int i = 0; i < 30; ++i) app->Step();
  auto* view = dynamic_cast<MailView*>(ViewManager::Instance->GetView(ViewName::Mail));
  if (!view || !view->IsOpen() || !view->GetMailList()) {
    state.SkipWithError("the mail window is not built");
    return;
  }
  int round = 0;
  bench::Paired paired(state);
  for (auto _ : state) {
    const SCMailLoading msg = Mails(200, ++round);
    const std::string frame = BenchFrame(msg);
    const std::string body = msg.SerializeAsString();
    const double t0 = bench::Now();
    peer->PushBytes(frame);
    app->Step();  // decoded and dispatched
    app->Step();  // the window's refresh
    const double t1 = bench::Now();
    SCMailLoading raw;
    benchmark::DoNotOptimize(raw.ParseFromString(body));
    app->Step();
    app->Step();
    paired.Raw(bench::Now() - t1);
    paired.Ours(t1 - t0);
    if (view->GetMailList()->GetCount() != 200) state.SkipWithError("the rows do not match the load");
  }
}
BENCHMARK(BM_MailLoad200AndRefresh)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchAppMain(argc, argv, kProgram); }
