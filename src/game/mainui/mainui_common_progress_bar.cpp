/*
 * Shows a timed activity bar driven by events: a show record makes the container visible, starts
 * the fill tween, sets the number and starts a one-second countdown, while a close record or a
 * login hides it again. Init builds the widgets once in a hidden container, and later records only
 * reuse them. The fill and the countdown run independently, one from the record's time and the
 * other from its countDown.
 */
#include "game/mainui/mainui_common_progress_bar.h"

#include "core/login_event_type.h"
#include "engine/game_scene.h"
#include "game/common/colours.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/hud_colour.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "runtime/time_util.h"

namespace {

engine::RefPtr<engine::ImageView> Slice(const std::string& path, engine::Size size) {
  auto img = Centred<engine::ImageView>(path);
  img->SetScale9Enabled(true);
  img->SetContentSize(size);
  return img;
}

}  // namespace

MainuiCommonProgressBar::MainuiCommonProgressBar(MainuiView* view) : MainuiPart(view) {
  // These are bound before Init has built anything, so a handler can run with no widgets and has
  // to test for them.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(ActivityEventType::Act_ProgressBar_Change, [this](const ActProgressBar& r) { OnShowProgressBar(r); });
  Bind(ActivityEventType::Act_ProgressBar_Close, [this](const ActProgressBarClose& r) { OnCloseProgressBar(r); });
}

// The qualified name picks this class's teardown explicitly. It may already have run through the
// owner, so its steps have to stand being repeated.
MainuiCommonProgressBar::~MainuiCommonProgressBar() { MainuiCommonProgressBar::DeleteMe(); }

void MainuiCommonProgressBar::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  engine::Node* layer = root ? root->TextureLayout() : nullptr;
  if (!layer) return;
  engine::GameScene* scene = engine::GameScene::Current();
  const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
  container_ = engine::Layout::Create();
  container_->SetName("progress_container");
  // The container is only 1 wide, so its children are placed around x = 0 and reach out to both
  // sides of it.
  container_->SetContentSize({1, 105});
  // On a 1136 x 640 screen this gives x = 568 and y = 320 - 120 = 200.
  container_->SetPosition(screen.width / 2, screen.height / 2 - kBelowCentre);
  container_->SetVisible(false);
  layer->AddChild(container_, -2);

  auto bg = Slice(ResPath::GetMainui("tgzf_bg_1"), {410, 32});
  bg->SetName("progress_bg");
  container_->AddChild(bg, 0);
  auto fill = Centred<engine::LoadingBar>(ResPath::GetCommon("prog_1_progress"), 0);
  fill->SetName("progress_fill");
  fill->SetScale9Enabled(true);
  fill->SetContentSize({350, 15});
  container_->AddChild(fill, 1);
  exp_prog_bar.SetView(fill.get());

  auto bg1 = Slice(ResPath::GetMainui("tgzf_bg_2"), {260, 30});
  bg1->SetName("progress_num_bg");
  bg1->SetPosition(0, 40);
  container_->AddChild(bg1, 0);
  auto bg2 = engine::ImageView::Create(ResPath::GetMainui("tgzf_bg_3"));
  bg2->SetName("progress_num_head");
  bg2->SetAnchorPoint({0, 0.5});
  // The plate behind is 260 wide and centred on 0, so -130 is its left edge; the left-middle
  // anchor makes this image start exactly there.
  bg2->SetPosition(-130, 40);
  container_->AddChild(bg2, 1);
  num_cap_ = NumberBar::Create();
  num_cap_->SetName("progress_num");
  num_cap_->SetRootPath(ResPath::GetCommonPath("num_102_"));
  num_cap_->SetSpace(-4);
  num_cap_->SetGravity(NumberBarGravity::Center);
  num_cap_->SetScale(0.8);
  num_cap_->SetPosition(0, 40);
  container_->AddChild(num_cap_, 2);

  auto bg3 = Slice(ResPath::GetMainui("tgzf_bg_2"), {260, 30});
  bg3->SetName("progress_time_bg");
  bg3->SetPosition(0, -40);
  container_->AddChild(bg3, 0);
  time_text_ = engine::Text::Create("", 20);
  time_text_->SetName("progress_time_text");
  time_text_->SetTextAreaSize({260, 30});
  time_text_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  time_text_->SetTextColor(HudColour(COLOR3B::GREEN));
  time_text_->SetPosition(0, -40);
  container_->AddChild(time_text_, 1);
}

void MainuiCommonProgressBar::DeleteMe() {
  timer.Cancel();
  exp_prog_bar.DeleteMe();
  num_cap_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiCommonProgressBar::OnShowProgressBar(const ActProgressBar& record) {
  // The container is null before Init and after an Init without a texture layer; the record is
  // then dropped.
  if (!container_) return;
  container_->SetVisible(true);
  cdTime = record.countDown;
  // A time of 0 or less has nothing to tween over: the bar is full at once.
  exp_prog_bar.StopTween();
  if (record.time > 0) {
    exp_prog_bar.SetTotalTime(record.time);
    // The jump to 0 comes first so that the tween to 100 starts from an empty bar and not from
    // where the last record left it.
    exp_prog_bar.SetPercent(0);
    exp_prog_bar.SetPercent(100, true);
  } else {
    exp_prog_bar.SetPercent(100);
  }
  num_cap_->SetNumber(record.data1);
  if (cdTime > 0) {
    timer = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
    // Called directly so the text matches this record at once, without waiting for the quest.
    FlushTime();
  } else {
    time_text_->SetString("");
  }
}

// Writes the current value and then lowers it: a countDown of 3 shows 3, 2 and 1 on successive
// calls, and the fourth call blanks the text.
void MainuiCommonProgressBar::FlushTime() {
  if (!time_text_) return;
  if (cdTime <= 0) {
    time_text_->SetString("");
    return;
  }
  time_text_->SetString(Language::Text("Common", "RemainTime") + TimeUtil::FormatSecond(cdTime));
  --cdTime;
}

// Stops the countdown but leaves the fill tween alone; OnShowProgressBar stops that before it
// starts another.
void MainuiCommonProgressBar::Hide() {
  timer.Cancel();
  if (container_) container_->SetVisible(false);
}

void MainuiCommonProgressBar::OnCloseProgressBar(const ActProgressBarClose& /*record*/) { Hide(); }

void MainuiCommonProgressBar::OnRecvMainRoleInfo() { Hide(); }
