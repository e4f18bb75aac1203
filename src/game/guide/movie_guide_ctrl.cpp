/*
 * Runs one movie guide at a time, from the server's message to the report of its end. StartGuide
 * copies the entry, clears the screen and shows the first step; the view then calls OnClick for a
 * tap or an elapsed timer, and OnClick shows the next step or finishes. cur_guide_ marks a guide
 * as playing, and report_id_ tells whether the server is owed a report.
 */
#include "game/guide/movie_guide_ctrl.h"

#include "engine/log.h"
#include "game/common/view_manager.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/movie_guide_data.h"
#include "game/guide/movie_guide_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "movieguide.pb.h"

MovieGuideCtrl::MovieGuideCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<MovieGuideData>();
  view_ = std::make_unique<MovieGuideView>([this] { OnClick(); });
  REGISTER_PROTOCOL(SCBeginMovieGuide, OnBeginMovieGuide);
}

MovieGuideCtrl::~MovieGuideCtrl() {
  if (Instance != this) return;
  cur_guide_.reset();
  view_.reset();
  data_.reset();
}

void MovieGuideCtrl::OnBeginMovieGuide(const SCBeginMovieGuide& msg) {
  if (IsGuiding()) return;
  if (!StartGuide(msg.guide_id())) {
    // Nothing to play: the server is told at once so it does not wait for an end.
    SendEndMovieGuide(msg.guide_id());
    return;
  }
  // Set only for a guide the server began. A direct call of StartGuide leaves -1, which OnClick
  // takes as nothing to report.
  report_id_ = msg.guide_id();
}

bool MovieGuideCtrl::StartGuide(int guide_id) {
  if (IsGuiding()) return false;
  const MovieGuideEntry* entry = data_ ? data_->GetGuideById(guide_id) : nullptr;
  if (!entry || entry->steps.empty()) {
    Log("MovieGuideCtrl: no steps for movie guide ", guide_id);
    return false;
  }
  Log("MovieGuideCtrl: start ", guide_id);
  // A copy, because MovieGuideData clears its entries when the table is replaced, and a kept
  // pointer would then dangle.
  cur_guide_ = *entry;
  step_index_ = 1;
  if (ViewManager::Instance) ViewManager::Instance->CloseAllView();
  SetHudVisible(false);
  view_->Open();
  DoStep(step_index_);
  return true;
}

void MovieGuideCtrl::DoStep(int index) {
  // Steps count from 1, so step 1 is steps[0].
  if (!cur_guide_ || index < 1 || index > static_cast<int>(cur_guide_->steps.size())) return;
  view_->DoStep(cur_guide_->steps[static_cast<std::size_t>(index - 1)]);
}

void MovieGuideCtrl::OnClick() {
  if (!cur_guide_) return;
  // With three steps the index goes 1, 2, 3, and the call that makes it 4 ends the guide.
  ++step_index_;
  if (step_index_ <= static_cast<int>(cur_guide_->steps.size())) {
    DoStep(step_index_);
    return;
  }
  Log("MovieGuideCtrl: end ", cur_guide_->id);
  // The exchange resets the id as it is sent, so a later silent guide cannot report it again.
  if (report_id_ != -1) SendEndMovieGuide(std::exchange(report_id_, -1));
  // Cleared after the log line has read its id and before GuideCtrl is called, so IsGuiding() is
  // already false there.
  cur_guide_.reset();
  step_index_ = 1;
  view_->Close();
  SetHudVisible(true);
  if (GuideCtrl::Instance) GuideCtrl::Instance->KeyEquipViewCloseCallBack();
}

void MovieGuideCtrl::SendEndMovieGuide(int guide_id) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSEndMovieGuideReq>();
  req.set_guide_id(guide_id);
  Instance->SendProtocol(req);
}

void MovieGuideCtrl::SetHudVisible(bool flag) {
  MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (MainuiMultiLayout* root = hud ? hud->GetRootLayout() : nullptr) root->setVisible(flag);
}
