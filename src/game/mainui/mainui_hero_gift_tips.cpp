#include "game/mainui/mainui_hero_gift_tips.h"

#include "game/charge/charge_first_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/mianui_sa_ba_ke_tips.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "runtime/status.h"

namespace {
constexpr engine::Size kSize{260, 80};
// The new-server ladder the offer points at.
constexpr int kGiftGroup = 2;

bool TabShows(std::string_view view, int tab) {
  return !ViewManager::Instance || ViewManager::Instance->CanShowUi(view, tab);
}
}  // namespace

void MainuiHeroGiftTips::Init(engine::Node* text_layer) {
  if (root_ || !text_layer) return;
  root_ = MakeHudBubble("hero_gift_tips", kSize);
  msg_ = engine::Text::Create({}, 18);
  msg_->SetPosition(kSize.width / 2, kSize.height - 24);
  root_->AddChild(msg_, 1);
  go_btn_ = engine::Button::Create(ResPath::GetMainui("common_btn_bg1"));
  go_btn_->SetName("hero_gift_tips_go");
  go_btn_->SetPosition(kSize.width / 2, 22);
  go_btn_->AddClickEventListener([this](engine::Node*) {
    Hide();
    if (!ViewManager::Instance || go_view_.empty()) return;
    ViewManager::Instance->Open(go_view_, go_tab_);
    if (go_view_ != ViewName::XinQuTeHuiView) return;
    // The gift page selects by list position: the ladder's place among those on offer (0 selects
    // nothing once it is bought out).
    const int position =
        OpenServiceAcitivityData::Instance ? OpenServiceAcitivityData::Instance->GetIndexByType(kGiftGroup) : 0;
    ViewManager::Instance->FlushView(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page10, "SelectData",
                                     nlohmann::json{{"key", position}});
  });
  root_->AddChild(go_btn_, 2);
  text_layer->AddChild(root_, 10);
}

void MainuiHeroGiftTips::DeleteMe() {
  hide_timer_.Cancel();
  if (root_) root_->RemoveFromParent();
  root_ = nullptr;
  msg_ = nullptr;
  go_btn_ = nullptr;
}

void MainuiHeroGiftTips::SetPos(double x, double y) {
  if (root_) root_->SetPosition(x, y);
}

void MainuiHeroGiftTips::SetShow() {
  if (!root_) return;
  if (hidden_at_ && Status::NowTime - *hidden_at_ < kBlockTime) return;
  const ChargeFirstData* first = ChargeFirstData::Instance;
  if (!first || first->CheckIsGetGiftByIndex(1) == 0) {
    msg_->SetString(Language::Text("Mainui", "HeroGiftFirstCharge"));
    go_view_ = std::string(ViewName::ChargeFirst);
    go_tab_ = TabIndex::charge_first_shenbingtehui;
  } else if (TabShows(ViewName::PetPrettyGift, TabIndex::pet_pretty_gift_1)) {
    msg_->SetString(Language::Text("Mainui", "HeroGiftPetPack"));
    go_view_ = std::string(ViewName::PetPrettyGift);
    go_tab_ = TabIndex::pet_pretty_gift_1;
  } else {
    msg_->SetString(Language::Text("Mainui", "HeroGiftNewServer"));
    go_view_ = std::string(ViewName::XinQuTeHuiView);
    go_tab_ = TabIndex::xinqutehui_page10;
  }
  root_->SetVisible(true);
  hide_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Hide(); }, kShowTime);
}

void MainuiHeroGiftTips::Hide() {
  hide_timer_.Cancel();
  if (root_) root_->SetVisible(false);
  hidden_at_ = Status::NowTime;
}
