/*
 * Builds a hidden bubble under a given text layer and, on request, fills it with an offer chosen
 * from first-charge and pet-gift state. SetShow stores the choice in gotoType, and OnClickBtn
 * later reads the same number to pick the view to open, which ties the text to its destination.
 * Init has to come first, because SetShow does nothing without root_. Closing by button or by
 * timer goes through OnClickCloseBtn, which clears isCanShow and starts the timer that sets it
 * again.
 */
#include "game/mainui/mainui_hero_gift_tips.h"

#include <nlohmann/json.hpp>

#include "game/charge/charge_first_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/pet/pet_data.h"

void MainuiHeroGiftTips::Init(engine::Node* text_layer) {
  // A repeated call is ignored until DeleteMe clears root_, so one object never adds two bubbles.
  if (root_ || !text_layer) return;
  root_ = engine::Layout::Create();
  root_->SetName("hero_gift_tips");
  root_->SetContentSize(kSize);
  root_->SetAnchorPoint({0.5, 0.5});
  auto bg = engine::ImageView::Create(ResPath::GetCommon("chat_tips_bg"));
  bg->SetName("hero_gift_tips_bg");
  bg->SetScale9Enabled(true);
  bg->SetAnchorPoint({0.5, 0.5});
  bg->SetContentSize(kSize);
  // Flips the background upside down. Text and button are children of root_, not of bg, so they
  // stay upright.
  bg->SetScaleY(-1);
  bg->SetPosition(kSize.width / 2, kSize.height / 2);
  root_->AddChild(bg, -1);
  msg_ = engine::RichText::Create();
  msg_->SetName("hero_gift_tips_text");
  msg_->SetWrapWidth(210);
  msg_->SetPosition(kSize.width / 2, kSize.height - 34);
  root_->AddChild(msg_, 1);
  // Initial text only: SetShow replaces it before the bubble becomes visible.
  text_ = Language::Text("Pet", "BuyPetText");
  RichTextUtil::ParseRichText(msg_.get(), text_, 20);
  go_btn_ = engine::Button::Create(ResPath::GetCommon("btn_3"));
  go_btn_->SetName("hero_gift_tips_go");
  go_btn_->SetTitleText(Language::Text("Pet", "GoToText"));
  go_btn_->SetTitleFontSize(20);
  go_btn_->SetTitleColor({0xff, 0xec, 0xc2});
  go_btn_->SetPosition(kSize.width / 2, 30);
  go_btn_->AddClickEventListener([this](engine::Node*) { OnClickBtn(); });
  root_->AddChild(go_btn_, 2);
  root_->SetVisible(false);
  text_layer->AddChild(root_, 999);
}

void MainuiHeroGiftTips::DeleteMe() {
  // The timer callbacks capture this, so the timers are dealt with before the nodes and the object
  // go away.
  close_timer_.Cancel();
  rest_timers_.clear();
  if (root_) root_->RemoveFromParent();
  root_ = nullptr;
  msg_ = nullptr;
  go_btn_ = nullptr;
}

void MainuiHeroGiftTips::SetPos(double x, double y) {
  if (root_) root_->SetPosition(x, y);
}

std::string MainuiHeroGiftTips::GetMessage() const { return text_; }

void MainuiHeroGiftTips::SetShow() {
  if (!root_ || !isCanShow) return;
  const ChargeFirstData* first = ChargeFirstData::Instance;
  // Missing charge data counts as gift 1 not yet taken and gives offer 1. With a result of 1, the
  // pet tab decides between offers 2 and 3.
  if (!first || first->CheckIsGetGiftByIndex(1) != 1) {
    gotoType = 1;
  } else if (PetData::Instance && PetData::Instance->GetPetPrettyGiftTabShow(TabIndex::pet_pretty_gift_1)) {
    gotoType = 2;
  } else {
    gotoType = 3;
  }
  // A missing language entry gives an empty text, and the bubble still appears.
  text_ = Language::Get("Pet", "BuyPetGiftGuanGao", gotoType).value_or("");
  RichTextUtil::ParseRichText(msg_.get(), text_, 20);
  root_->SetVisible(true);
  close_timer_ = GlobalTimerQuest::AddDelayTimer([this] { OnClickCloseBtn(); }, kShowTime);
}

void MainuiHeroGiftTips::OnClickCloseBtn() {
  if (root_) root_->SetVisible(false);
  isCanShow = false;
  // Ended rests are dropped so the list holds only the running ones.
  std::erase_if(rest_timers_, [](const TimerHandle& t) { return !t.Active(); });
  // Go pressed 10 seconds after showing starts a rest ending at 1810; the close at 60 adds one
  // ending at 1860, but isCanShow is already true from 1810.
  rest_timers_.emplace_back(GlobalTimerQuest::AddDelayTimer([this] { isCanShow = true; }, kBlockTime));
}

void MainuiHeroGiftTips::OnClickBtn() {
  // The minute's timer stays pending: it closes once more and starts a second rest.
  OnClickCloseBtn();
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  switch (gotoType) {
    case 1:
      vm->Open(ViewName::ChargeFirst, TabIndex::charge_first_shenbingtehui);
      break;
    case 2:
      vm->Open(ViewName::PetPrettyGift, TabIndex::pet_pretty_gift_1);
      vm->FlushView(ViewName::PetPrettyGift, 0, "show_skill_buy",
                    nlohmann::json{{"page", 1}, {"index", TabIndex::pet_pretty_gift_1}});
      break;
    case 3: {
      vm->Open(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page10);
      // The gift page selects by list position: the new-server ladder's place among those on
      // offer (0 selects nothing once it is bought out).
      const int position =
          OpenServiceAcitivityData::Instance ? OpenServiceAcitivityData::Instance->GetIndexByType(2) : 0;
      vm->FlushView(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page10, "SelectData",
                    nlohmann::json{{"key", position}});
      break;
    }
    // Before the first SetShow gotoType is 0, which closes the bubble and opens no view.
    default:
      break;
  }
}
