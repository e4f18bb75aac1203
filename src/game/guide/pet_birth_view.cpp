/*
 * Shows a timed progress bar over a darkened screen and, when the time is up, changes the pet's
 * state. Open builds the nodes and starts a one-second timer; OnTick counts down and, at zero,
 * calls PetCtrl, shows the result text, closes the overlay and plays a sound. Close undoes
 * everything Open set up and is also run by the destructor.
 */
#include "game/guide/pet_birth_view.h"

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "game/pet/pet_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"

PetBirthView::~PetBirthView() { Close(); }

void PetBirthView::Open() {
  // An overlay already built is only shown again; its countdown goes on from where it is.
  if (root_) {
    root_->SetVisible(true);
    return;
  }
  engine::Node* ui = XuiBaseView::GetUiRoot();
  if (!ui) return;
  // The size used when there is no current scene.
  engine::Size screen{1136, 640};
  if (engine::GameScene* scene = engine::GameScene::Current()) screen = scene->GetScreenSize();
  const double w = screen.width, h = screen.height;
  root_ = engine::Node::Create();
  root_->SetName(kRootName);
  root_->SetContentSize({w, h});
  ui->AddChild(root_, COMMON_CONSTS::ZORDER_GUIDE);

  // A sibling of root_ under the UI root, not its child, so Close has to remove it separately.
  black_ = engine::Layout::Create();
  black_->SetContentSize({w, h});
  black_->SetAnchorPoint({0.5, 0.5});
  black_->SetPosition(w / 2, h / 2);
  black_->SetTouchEnabled(true);
  black_->SetBackGroundColor({0, 0, 0});
  black_->SetBackGroundColorOpacity(200);
  ui->AddChild(black_, 0);

  auto text = engine::Text::Create(Language::Text("Pet", "Birth"), 24);
  text->SetAnchorPoint({0, 0});
  text->SetContentSize({150, 24});
  text->SetPosition(w / 2 - 12, h / 2 + 34);
  const COLOR3B green = COLOR3B::GREEN;
  text->SetTextColor({green.r, green.g, green.b});
  // The z values, not the order of the calls, set the layers: track, bar, background, picture,
  // then text on top.
  root_->AddChild(text, 10010);
  auto pic = engine::ImageView::Create(ResPath::GetMainui("pet_pic"));
  pic->SetAnchorPoint({0, 0});
  pic->SetPosition(w / 2 - 38, h / 2 + 50);
  root_->AddChild(pic, 10009);
  auto bg = engine::ImageView::Create(ResPath::GetMainui("boss_bg"));
  bg->SetAnchorPoint({0, 0});
  bg->SetPosition(w / 2 - 100, h / 2 + 18);
  bg->SetScale(1.2);
  root_->AddChild(bg, 10008);
  auto track = engine::ImageView::Create(ResPath::GetCommon("prog_2"));
  track->SetScale9Enabled(true);
  track->SetCapInsets({7, 7, 2, 2});
  track->SetAnchorPoint({0, 0});
  track->SetContentSize({130, 16});
  track->SetPosition(w / 2 - 70, h / 2);
  root_->AddChild(track, 10000);
  // The 124 by 10 bar sits 3 in from each edge of the 130 by 16 track: 70 - 67 = 3 on the left and
  // 130 - 3 - 124 = 3 on the right.
  auto bar = engine::LoadingBar::Create(ResPath::GetCommon("prog_2_progress"));
  bar->SetAnchorPoint({0, 0});
  bar->SetContentSize({124, 10});
  bar->SetPosition(w / 2 - 67, h / 2 + 3);
  root_->AddChild(bar, 10001);

  // The bar and seconds_left_ both take kSeconds, but the count alone decides when the birth ends.
  progress_.SetView(bar.get());
  progress_.SetTotalTime(kSeconds);
  progress_.SetPercent(100, true);
  seconds_left_ = kSeconds;
  timer_ = GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1);
  root_->SetVisible(true);
}

void PetBirthView::OnTick() {
  // From a count of 3, the ticks that reach 2 and 1 return here, and the one that reaches 0 goes
  // on.
  if (--seconds_left_ > 0) return;
  PetCtrl::ChangePetState(1);
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Pet", "BirthResult"));
  Close();
  if (AudioManager::Instance) AudioManager::Instance->PlayEffectById(kPetFirstFight);
}

void PetBirthView::Close() {
  timer_.Cancel();
  progress_.StopTween();
  // progress_ was given a raw pointer to the bar, so it must let go before the nodes do.
  progress_.SetView(nullptr);
  engine::NodeCleaner* cleaner = engine::NodeCleaner::Current();
  // The list holds its own references, so both nodes stay alive through the loop. After an earlier
  // Close both are null and are skipped.
  for (engine::RefPtr<engine::Node> node : {root_, engine::RefPtr<engine::Node>(black_)}) {
    if (!node) continue;
    if (cleaner) cleaner->Add(node);
    else node->RemoveFromParent();
  }
  root_ = nullptr;
  black_ = nullptr;
}

// The countdown does not stop while root_ is hidden.
void PetBirthView::SetVisible(bool flag) {
  if (root_) root_->SetVisible(flag);
}
