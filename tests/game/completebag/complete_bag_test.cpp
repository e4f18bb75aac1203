/*
 * Runs the resource download from file list to reward against a fake host, so that no network is
 * needed and each answer arrives when the test chooses. A list is registered over some frames,
 * Start and the following frames hand requests to the host, and an answer writes a body to the
 * given path before calling back. From there a file is stored, retried or given up, and the end
 * shows as one COMPLETE event and one report message to the server. Later tests open the window
 * over the same data and check its texts, button, award and sounds. The downloader has to be set
 * before Start, which the fixture does in SetUp.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "achieve.pb.h"
#include "audio/audio_manager.h"
#include "engine/audio.h"
#include "engine/file_system.h"
#include "engine/services.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/completebag/complete_bag_ctrl.h"
#include "game/completebag/complete_bag_data.h"
#include "game/completebag/complete_bag_event.h"
#include "game/completebag/complete_bag_view.h"
#include "login.pb.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"

namespace {
// A download that ends on a later frame: the body written (when given) and the status.
struct FakeHost {
  // One request waiting for its answer; the body belongs at path before cb is called.
  struct Call {
    std::string url;
    std::filesystem::path path;
    HttpClient::DownloadCallback cb;
  };
  std::vector<Call> calls;

  CompleteBagData::DownloadFn Fn() {
    // The lambda keeps a pointer to this host, so the host must stay in place while the downloader
    // can still be called. The returned request is an empty one.
    return [this](const std::string& url, const std::filesystem::path& path, HttpClient::DownloadCallback cb) {
      calls.push_back({url, path, std::move(cb)});
      return HttpRequest{};
    };
  }
  // Answers every pending call with a body of `bytes` (none for a failure).
  void AnswerAll(int status, std::optional<std::size_t> bytes) {
    // The pending calls are moved out first, because a callback may start another download and
    // push into calls, which would break a loop over it. Such new calls wait for the next answer.
    std::vector<Call> now = std::move(calls);
    calls.clear();
    for (Call& c : now) {
      // The body has to be on disk before the callback, which may check the file at once. A count
      // of 0 still writes an empty file; only a missing count writes none.
      if (bytes) {
        std::filesystem::create_directories(c.path.parent_path());
        std::ofstream(c.path) << std::string(*bytes, 'p');
      }
      // The success flag needs both a body and a 2xx status, so a short body with status 200 still
      // counts as a successful transfer.
      c.cb(status, bytes.has_value() && status >= 200 && status < 300);
    }
  }
};

engine::FileSystem& Files() { return *engine::Services::Get().files; }

// Finished downloads lie under main/ in the data folder, followed by the path used in the list.
bool Stored(const std::string& path) { return Files().DataExists("main/" + path); }
}  // namespace

class CompleteBagTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    data().update_url = "http://up1.test/";
    data().update_url2 = "http://up2.test/";
    data().SetDownloader(host.Fn());
    // Bound for the whole test, so each COMPLETE is counted and must carry equal done and total
    // figures.
    completes = GlobalEventSystem::Bind(CompleteBagEvent::COMPLETE, [this](int done, int total) {
      ++complete_count;
      EXPECT_EQ(done, total);
    });
  }
  void TearDown() override {
    // The handler captures this test, so it must be unbound before the object goes away.
    GlobalEventSystem::UnBind(completes);
    InGameTest::TearDown();
  }
  CompleteBagData& data() { return CompleteBagCtrl::Instance->Data(); }
  // The list is registered in frame slices; a loaded machine may need more than one.
  void Register(std::map<std::string, engine::ResVersion> list) {
    data().RegisterVersionList(std::move(list));
    // The limit of 100 frames turns a queue that does not empty into a failure instead of a hang.
    for (int i = 0; i < 100 && data().QueuedCount() > 0; ++i) h.Step();
    // A failed assert leaves only this helper; the calling test carries on.
    ASSERT_EQ(data().QueuedCount(), 0u);
  }
  // Counts the messages sent with bool_use 1, which tell the server that the download has ended.
  std::size_t Reports() {
    std::size_t n = 0;
    for (const auto& m : h.Sent<CSBoolUseLanderLoadingReq>()) n += m.bool_use() == 1;
    return n;
  }

  FakeHost host;
  EventHandle completes = 0;
  int complete_count = 0;
};

TEST_F(CompleteBagTest, StoredAndPackagedFilesAreDoneWithoutTraffic) {
  // Four bytes, the size given for this file in the list, so the stored copy is accepted as
  // complete.
  Files().WriteTextAtomic("main/data/res/stored.png", "1234");
  // The packaged file is looked up without the leading data/ that its list entry has.
  ASSERT_TRUE(Files().Exists("res/xui/login.png")) << "a packaged picture";
  Register({{"data/res/stored.png", {1, 4, 1}},
            {"data/res/xui/login.png", {1, 10, 1}},
            {"data/res/skip.png", {0, 10, 1}},
            {"data/res_ios/a.png", {1, 10, 1}},
            {"data/res/a.jpg", {1, 10, 1}}});
  // Of the five entries only the stored and the packaged one count; the zero first field, the
  // res_ios folder and the jpg are left out.
  EXPECT_EQ(data().total_file, 2);
  data().Start();
  h.Step(2);
  EXPECT_TRUE(host.calls.empty());
  // Files already present count as loaded, which lets the download finish without a request.
  EXPECT_EQ(data().has_loaded, 2);
  EXPECT_EQ(Reports(), 1u);
  EXPECT_EQ(complete_count, 1);
  // Further frames after the end must not send the report or the event again.
  h.Step(3);
  EXPECT_EQ(Reports(), 1u);
  EXPECT_EQ(complete_count, 1);
}

TEST_F(CompleteBagTest, ARetryGoesToTheSecondHostAndAShortFileIsNeverStored) {
  Register({{"data/res/a b.png", {1, 8, 3}}});
  data().Start();
  h.Step();
  ASSERT_EQ(host.calls.size(), 1u);
  // The space is escaped for the URL only, and the third field of the entry becomes v. The stored
  // path keeps its plain space.
  EXPECT_EQ(host.calls[0].url, "http://up1.test/data/res/a%20b.png?v=3");
  host.AnswerAll(200, 5);  // short body
  EXPECT_FALSE(Stored("data/res/a b.png"));
  h.Step();
  // Answering emptied the list, so the one call here is the retry.
  ASSERT_EQ(host.calls.size(), 1u);
  // A search that may match only at position 0, which makes it a test of the prefix.
  EXPECT_EQ(host.calls[0].url.rfind("http://up2.test/", 0), 0u) << host.calls[0].url;
  host.AnswerAll(200, 8);
  h.Step(2);
  EXPECT_TRUE(Stored("data/res/a b.png"));
  EXPECT_EQ(Reports(), 1u);
  EXPECT_EQ(complete_count, 1);
  EXPECT_FALSE(Files().DataExists("temp")) << "the temporary folder goes at the end";
}

TEST_F(CompleteBagTest, TwoFailuresGiveAFileUpAndTheDownloadStillEnds) {
  std::map<std::string, engine::ResVersion> list;
  // Thirty files that all fail, each with two tries, make 60 requests to get through.
  for (int i = 0; i < 30; ++i) list["data/res/f" + std::to_string(i) + ".png"] = {1, 4, 1};
  Register(list);
  data().Start();
  for (int pass = 0; pass < 40 && complete_count == 0; ++pass) {
    h.Step();
    // Checked before the answers go out, while the most downloads are pending.
    EXPECT_LE(data().LoadingCount(), CompleteBagData::kDownloadLimit);
    host.AnswerAll(0, std::nullopt);
  }
  EXPECT_EQ(complete_count, 1);
  // A file given up still counts as loaded; otherwise the total would not be reached and the end
  // would not be reported.
  EXPECT_EQ(data().has_loaded, 30);
  EXPECT_EQ(Reports(), 1u);
}

TEST_F(CompleteBagTest, BadPathsAndSizesAreSkipped) {
  // Paths that step up a folder and a negative size are dropped at registration. The one entry
  // kept lies outside data/res, so that folder is not required.
  Register({{"data/../x.png", {1, 4, 1}},
            {"../x.png", {1, 4, 1}},
            {"data/res/z.png", {1, -3, 1}},
            {"data/ok.png", {1, 4, 1}}});
  EXPECT_EQ(data().total_file, 1);
  EXPECT_EQ(data().AssetList().count("data/ok.png"), 1u);
}

TEST_F(CompleteBagTest, WindowShowsSizesProgressAndTheReward) {
  // The figures shown are half the sizes, with megabytes rounded up: 3 MB reads 2m and 25 MB reads
  // 13m, while 25 KB of speed keeps its fraction as 12.5k/s.
  EXPECT_EQ(CompleteBagView::SizeText(0, 0, 3 * 1024 * 1024), "速度:0k/s  加载进度:0m 总大小:2m(已存在文件不耗流量)");
  EXPECT_EQ(CompleteBagView::SizeText(25 * 1024, 25 * 1024 * 1024, 0),
            "速度:12.5k/s  加载进度:13m 总大小:0m(已存在文件不耗流量)");
  // An empty list: 100 % at once, no download button, no report.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CompleteBag));
  h.Step(4);
  CompleteBagView* view = h.Window<CompleteBagView>(ViewName::CompleteBag);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetNode<engine::Text>("txt_size")->GetString(), "100%");
  EXPECT_FALSE(view->GetNode("btn_download")->IsVisible());
  h.Step(3);
  EXPECT_EQ(Reports(), 0u);
  // Achievement 661 finished: the award button; rewarded: the stamp and no icon.
  SCAchieveInfo info;
  // The flags are packed four ids to a word. 661 / 4 is 165 with remainder 1, so 165 empty words
  // come first and the remainder selects bit 2 of the next one.
  for (int w = 0; w < 165; ++w) info.add_reward_flag_t(0);
  info.add_reward_flag_t(1u << 2);  // id 661 = 4 * 165 + 1: finished
  h.Push(info);
  h.Step();
  EXPECT_TRUE(view->GetNode("btn_award")->IsVisible());
  EXPECT_TRUE(data().IsShowCompleteBagIcon());
  // The click only sends the request; the button and the icon change once the result is pushed
  // below.
  ASSERT_TRUE(h.Click(view->GetNode("btn_award")));
  ASSERT_EQ(h.Sent<CSAchieveRewardReq>().size(), 1u);
  SCAchieveRewardResult got;
  got.set_achieve_id(661);
  got.set_result(1);
  h.Push(got);
  h.Step();
  EXPECT_FALSE(view->GetNode("btn_award")->IsVisible());
  EXPECT_TRUE(view->GetNode("img_award")->IsVisible());
  EXPECT_FALSE(data().IsShowCompleteBagIcon());
}

// The window's button starts the download; once a byte is in, it reads "正在下载" and is
// disabled, and the bar shows the loaded share.
TEST_F(CompleteBagTest, TheDownloadButtonStartsTheDownloadAndTheWindowFollowsIt) {
  // Two files of equal size, so one finished file is exactly half by count and by bytes.
  Register({{"data/res/one.png", {1, 8, 1}}, {"data/res/two.png", {1, 8, 1}}});
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CompleteBag));
  h.Step(4);
  CompleteBagView* view = h.Window<CompleteBagView>(ViewName::CompleteBag);
  ASSERT_NE(view, nullptr);
  auto* button = view->GetNode<engine::Button>("btn_download");
  auto* bar = view->GetNode<engine::LoadingBar>("progress_bar");
  auto* size = view->GetNode<engine::Text>("txt_size");
  ASSERT_TRUE(button && bar && size);
  EXPECT_TRUE(button->IsVisible());
  EXPECT_EQ(button->GetTitleText(), "立即下载");
  // Opening the window alone must not start any traffic.
  EXPECT_TRUE(host.calls.empty());

  ASSERT_TRUE(h.Click(button));
  h.Step();
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(button->GetTitleText(), "立即下载");  // nothing loaded yet
  EXPECT_TRUE(button->IsEnabled());

  // Taken out of the list before its callback runs, since that may add new calls. The second
  // request stays unanswered, which holds the download at half.
  FakeHost::Call first = std::move(host.calls.front());
  host.calls.erase(host.calls.begin());
  std::filesystem::create_directories(first.path.parent_path());
  std::ofstream(first.path) << std::string(8, 'p');
  first.cb(200, true);
  h.Advance(1.1);  // past the next progress notice
  EXPECT_EQ(data().has_loaded, 1);
  EXPECT_EQ(button->GetTitleText(), "正在下载");
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_DOUBLE_EQ(bar->GetPercent(), 50);
  // 8 of 16 bytes are in, and both round up to 1m. The speed at the front of the text is left
  // unchecked.
  EXPECT_NE(size->GetString().find("加载进度:1m 总大小:1m(已存在文件不耗流量)"), std::string::npos)
      << size->GetString();
}

TEST_F(CompleteBagTest, OpeningAndClosingPlayTheWindowSound) {
  const std::string sound = AudioManager::GetAudioEffectResPath(AudioEffect::CloseWindow);
  h.Advance(11);  // past any earlier play of the same sound
  // Drops the sounds recorded so far, so the counts below cover only this window.
  h.Audio().ClearCalls();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CompleteBag));
  h.Step(4);
  CompleteBagView* view = h.Window<CompleteBagView>(ViewName::CompleteBag);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, sound), 1u);
  // Closing plays the same sound as opening, so time has to pass or the second play could be held
  // back as a repeat. The count then goes from one to two.
  h.Advance(11);
  view->Close();
  EXPECT_EQ(h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, sound), 2u);
}

TEST_F(CompleteBagTest, FinishDownCommandOnlyForGameMasters) {
  // Kept and put back at the end, because the globals outlive this test.
  const bool debug = Globals().IS_DEBUG;
  // With debug off, the level of the role alone decides whether the command is accepted.
  Globals().IS_DEBUG = false;
  GameVoManager::Instance->GetMainRoleVo().gm_level = 0;
  EXPECT_FALSE(CompleteBagCtrl::Instance->OnFinishDownCommand());
  EXPECT_EQ(Reports(), 0u);
  GameVoManager::Instance->GetMainRoleVo().gm_level = 1;
  EXPECT_TRUE(CompleteBagCtrl::Instance->OnFinishDownCommand());
  // The report goes out from the command itself, with no list registered and no frame run.
  EXPECT_EQ(Reports(), 1u);
  Globals().IS_DEBUG = debug;
}
