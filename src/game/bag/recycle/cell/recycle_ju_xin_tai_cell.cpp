/*
 * Draws one target record as a card and lets the player ask for its reward. CreateChild builds the
 * fixed widgets, and each OnFlush looks up the record's table entry, derives look_ from state and
 * count, and shows the button, the progress text or the done picture accordingly. A click only
 * sends the request; the card changes when a later flush brings a new record.
 */
#include "game/bag/recycle/cell/recycle_ju_xin_tai_cell.h"

#include <string>

#include "game/bag/item_data.h"
#include "game/bag/recycle/ju_xin_tai_ctrl.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "runtime/format_text.h"

// The title texture, both messages and the reward stay unset here, because they depend on index
// and on the record, which OnFlush reads.
void RecycleJuXinTaiCell::CreateChild() {
  SetContentSize({kWidth, kHeight});
  bg_ = engine::ImageView::Create(ResPath::GetBag("juxintai_bg"));
  bg_->SetName("jxt_bg");
  bg_->SetScale9Enabled(true);
  bg_->SetAnchorPoint({0, 0});
  bg_->SetContentSize({kWidth - 10, kHeight});
  bg_->SetPosition(5, 0);
  AddChild(bg_, 0);
  title_ = engine::ImageView::Create();
  title_->SetName("jxt_title");
  title_->SetPosition(kWidth / 2, kHeight - 40);
  AddChild(title_, 1);
  message1_ = engine::RichText::Create();
  message1_->SetName("messageText1");
  message1_->SetWrapWidth(290);
  message1_->SetContentSize({290, 60});
  message1_->SetPosition(15, kHeight - 140);
  AddChild(message1_, 2);
  reward_ = engine::MakeRef<BaseCell>();
  reward_->SetName("jxt_reward_cell");
  reward_->SetPosition((kWidth - BaseCell::kSize) / 2, 150);
  AddChild(reward_, 2);
  message2_ = engine::RichText::Create();
  message2_->SetName("messageText2");
  message2_->SetContentSize({290, 30});
  message2_->SetPosition(15, 90);
  AddChild(message2_, 2);
  get_btn_ = engine::Button::Create(ResPath::GetCommon("btn_1"));
  get_btn_->SetName("getBtn");
  get_btn_->SetScale9Enabled(true);
  get_btn_->SetContentSize({130, 48});
  get_btn_->SetAnchorPoint({0.5, 0.5});
  get_btn_->SetPosition(kWidth / 2, 60);
  get_btn_->SetTitleText(Language::Text("Bag", "JuXinTaiGet"));
  AddChild(get_btn_, 3);
  XUI::AddClickEventListener(get_btn_.get(), [this](engine::Node*) { OnClickGet(); });
  done_pic_ = engine::ImageView::Create(ResPath::GetBag("dacheng"));
  done_pic_->SetName("dachengPic");
  done_pic_->SetPosition(kWidth - 70, kHeight - 120);
  AddChild(done_pic_, 4);
}

// Takes the flag rather than only greying, so that a cell given an unfetched record after a
// fetched one gets its colours back.
void RecycleJuXinTaiCell::SetGrey(bool grey) {
  XUI::SetLayoutImgsGrey(bg_.get(), grey);
  XUI::SetLayoutImgsGrey(title_.get(), grey);
  XUI::SetLayoutImgsGrey(reward_.get(), grey);
}

void RecycleJuXinTaiCell::OnFlush() {
  const TargetRecordData* r = Record();
  if (!r) return;
  title_->LoadTexture(ResPath::GetBag("juxintai_text" + std::to_string(index)));
  // The entry can be missing from the table. The card then has an empty name, no reward and a goal
  // of 0.
  const std::optional<TargetEntry> entry = JuXinTaiData::GetTargetEntry(r->targetId, r->index);
  if (entry && !entry->awards.empty()) reward_->SetData(ItemData::AwardToItem(entry->awards.front()));
  else reward_->ClearData();
  RichTextUtil::ParseRichText(message1_.get(), entry ? entry->name : std::string(), 25);
  XUI::RichTextSetCenter(message1_.get());
  const std::int64_t max_count = entry ? entry->maxCount : 0;
  // The state is tested first, so a fetched target stays Fetched whatever its count. With a goal
  // of 50 and state 0, a count of 50 gives Ready and 30 gives InProgress. Without an entry the
  // goal is unknown, and the look is InProgress rather than Ready, even though max_count is 0.
  if (r->state != 0) look_ = Look::Fetched;
  else if (entry && r->num >= max_count) look_ = Look::Ready;
  else look_ = Look::InProgress;
  const bool fetched = look_ == Look::Fetched;
  const char* c1 = fetched ? "b1b1b1" : "a8a58b";
  const char* c2 = fetched ? "b1b1b1" : "ff0000";
  RichTextUtil::ParseRichText(message2_.get(),
                              FormatText(Language::Text("Bag", "JuXinTaiMessageText2"), c1, c2, r->num, max_count), 22);
  XUI::RichTextSetCenter(message2_.get());
  // The progress text gives way to the button only in Ready; a fetched card still shows its count,
  // in grey.
  message2_->SetVisible(look_ != Look::Ready);
  get_btn_->SetVisible(look_ == Look::Ready);
  done_pic_->SetVisible(fetched);
  SetGrey(fetched);
}

// Does nothing without a record or a controller, and leaves look_ alone.
void RecycleJuXinTaiCell::OnClickGet() {
  const TargetRecordData* r = Record();
  // The shown record's own address: the server's order need not be the cells' order.
  if (!r || !JuXinTaiCtrl::Instance) return;
  JuXinTaiCtrl::Instance->ReqGetTargetReward(r->targetId, r->index);
}
