/*
 * Stages the search for an opponent as a chain of timed steps. A flush carrying "all" fills in the
 * player, blanks the opponent and starts the roll; RollHeadImage then runs on a repeating timer
 * until roll_end_time_, reveals the opponent and arms a one-shot timer that swaps this window for
 * the fight scene. playing_ is true only while the heads roll and keeps a second flush from
 * restarting them. Closing or releasing the window cancels both timers.
 */
#include "game/arena/arena_find_match_view.h"

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/arena/arena_data.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"
#include "runtime/status.h"

namespace {

using node_util::SetText;

void SetImage(XuiBaseView& v, std::string_view name, const std::string& path) {
  if (auto* img = v.GetNode<engine::ImageView>(name)) img->LoadTexture(path);
}

}  // namespace

ArenaFindMatchView::ArenaFindMatchView() : XuiBaseView(ViewName::ArenaFindMatch) {
  is_modal = true;
  is_any_click_close = false;
  texture_path_list = {"res/xui/arena.png", "res/xui/personalization_head_qipao.png"};
  config_tab = {XuiConfigEntry{"arena_ui_cfg", 3, {0}}};
}

ArenaFindMatchView::~ArenaFindMatchView() = default;

std::string ArenaFindMatchView::HeadPath(std::int64_t avatar, std::int64_t sex) {
  return ResPath::GetHeadQiPaoPath("small_head_" + std::to_string(avatar + sex));
}

// The two rolling images are made once and put inside the clipping layout, which hides whatever
// part lies outside it.
void ArenaFindMatchView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  if (engine::Node* head = GetNode("img_oppos_head")) head->SetVisible(false);
  auto* clip = GetNode<engine::Layout>("layout_clip");
  if (clip) clip->SetClippingEnabled(true);
  roll_1_ = engine::ImageView::Create(ResPath::GetArena("head_0"));
  roll_2_ = engine::ImageView::Create(ResPath::GetArena("head_1"));
  roll_1_->SetName("img_roll_1");
  roll_2_->SetName("img_roll_2");
  for (auto* img : {roll_1_.get(), roll_2_.get()}) {
    img->SetAnchorPoint({0, 0});
    if (clip) clip->AddChild(img, 10);
  }
  ResetRollImages();
  XUI::AddClickEventListener(GetNode("btn_match_close"), [this](engine::Node*) { OnCloseHandler(); });
}

// One image fills the window while the other waits 75 units above, ready to follow it down.
void ArenaFindMatchView::ResetRollImages() {
  if (roll_1_) roll_1_->SetPosition(0, 0);
  if (roll_2_) roll_2_->SetPosition(0, kTop);
}

void ArenaFindMatchView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ArenaFindMatchView::ShowIndexCallBack(int tab) { Flush(tab); }

// Flushes without the "all" key are ignored, so they cannot start a search.
void ArenaFindMatchView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  if (!param_t.is_object() || !param_t.contains("all")) return;
  FlushSelfInfo();
  FlushEnemyInfo(false);
  PlaySearchEffec();
}

void ArenaFindMatchView::FlushSelfInfo() {
  const RoleData* role = RoleData::Instance;
  SetText(*this, "txt_name_1", role ? role->GetName() : "");
  SetText(*this, "txt_lv_1", "Lv." + std::to_string(role ? role->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0));
  SetImage(
      *this, "img_self_head",
      HeadPath(role ? role->GetAttr(OBJ_ATTR::ENTITY_AVATAR_ID) : 0, role ? role->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0));
}

// Asking for the reveal without ArenaData falls through to the blank opponent below.
void ArenaFindMatchView::FlushEnemyInfo(bool revealed) {
  const ArenaData* data = ArenaData::Instance;
  if (revealed && data) {
    SetText(*this, "txt_name_2", data->GetArenaEnemyVoData().name);
    SetText(*this, "txt_lv_2", "Lv." + std::to_string(data->GetEnemyAttr(OBJ_ATTR::CREATURE_LEVEL)));
    SetImage(*this, "img_oppos_head",
             HeadPath(data->GetEnemyAttr(OBJ_ATTR::ENTITY_AVATAR_ID), data->GetEnemyAttr(OBJ_ATTR::ACTOR_SEX)));
    return;
  }
  SetText(*this, "txt_name_2", "");
  SetText(*this, "txt_lv_2", "");
  // The stand-by head is "small_head_1", from avatar 0 plus sex 1.
  SetImage(*this, "img_oppos_head", HeadPath(0, 1));
}

// While a roll is running a new call returns at once, so the end time is not pushed back.
void ArenaFindMatchView::PlaySearchEffec() {
  if (playing_) return;
  playing_ = true;
  if (engine::Node* head = GetNode("img_oppos_head")) head->SetVisible(false);
  ResetRollImages();
  if (engine::Node* clip = GetNode("layout_clip")) clip->SetVisible(true);
  roll_end_time_ = Status::NowTime + kRollSeconds;
  RollHeadImage();
  // The direct call above may already have ended the roll and cancelled the timer; starting one
  // then would leave it running with nothing to do.
  if (playing_) roll_timer_ = GlobalTimerQuest::AddRunQuest([this] { RollHeadImage(); }, 0);
}

// Moves both heads while time is left; the first call after that ends the roll and reveals the
// opponent.
void ArenaFindMatchView::RollHeadImage() {
  if (Status::NowTime < roll_end_time_) {
    for (auto* img : {roll_1_.get(), roll_2_.get()}) {
      if (!img) continue;
      const double y = img->GetPosition().y - kStep;
      // An image at or below the bottom jumps back to the top. From 0 it steps to -70, and the
      // next step, -80, becomes 75; from 75 a full pass takes 15 steps, as -75 itself wraps.
      img->SetPosition(0, y <= kBottom ? kTop : y);
    }
    return;
  }
  playing_ = false;
  FlushEnemyInfo(true);
  if (engine::Node* head = GetNode("img_oppos_head")) head->SetVisible(true);
  if (engine::Node* clip = GetNode("layout_clip")) clip->SetVisible(false);
  ResetRollImages();
  roll_timer_.Cancel();
  // A hand-over already waiting is kept, so the fight scene is not opened twice.
  if (!hand_over_timer_.Active()) {
    hand_over_timer_ = GlobalTimerQuest::AddDelayTimer(
        [this] {
          // The handle is emptied before the windows change, so HasHandOver no longer reports a
          // wait that is over.
          hand_over_timer_ = TimerHandle();
          if (!ViewManager::Instance) return;
          ViewManager::Instance->Open(ViewName::ArenaFightSceneView);
          ViewManager::Instance->Close(ViewName::ArenaFindMatch);
        },
        kHandOver);
  }
}

void ArenaFindMatchView::OnCloseHandler() { Close(); }

// Cancelling the hand-over matters most here: a player who closes the window early must not be
// taken to the fight. Clearing playing_ lets the next opening roll again.
void ArenaFindMatchView::CloseCallBack() {
  roll_timer_.Cancel();
  hand_over_timer_.Cancel();
  playing_ = false;
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ArenaFindMatchView::ReleaseCallBack() {
  roll_timer_.Cancel();
  hand_over_timer_.Cancel();
  playing_ = false;
  roll_1_.reset();
  roll_2_.reset();
}
