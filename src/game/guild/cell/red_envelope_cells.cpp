/*
 * Draws the cells of a red envelope grid and of its record list. An envelope cell is either open,
 * with a pulsing button and a countdown, or claimed, with a hook and the amount received. The
 * countdown goes through FlushTime, which passes each step to GuildData and draws the time that
 * the model's record then holds.
 */
#include "game/guild/cell/red_envelope_cells.h"

#include "engine/action.h"
#include "game/common/rich_text_util.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_page_util.h"
#include "runtime/time_util.h"

void RedEvelopItem::CreateChild() {
  SetContentSize({kW, kH});
  auto bg = engine::ImageView::Create("res/xui/guild/red_bg.png");
  bg->SetName("img_red_bag");
  bg->SetScale9Enabled(true);
  bg->SetContentSize({kW - 6, kH - 6});
  bg->SetAnchorPoint({0.5, 0.5});
  bg->SetPosition(kW / 2, kH / 2);
  AddChild(bg, 0);
  txt_name_ = guild_ui::AddText(this, "txt_send_name", 80, 80);
  txt_had_gold_ = guild_ui::AddText(this, "txt_had_gold", 80, 50);
  lbl_end_time_ = guild_ui::AddText(this, "lbl_end_time", 80, 20, 18);
  btn_check_ = guild_ui::AddButton(this, "btn_check", 190, kH / 2, "");
  // The button is only a picture here and must not swallow the touch.
  btn_check_->SetTouchEnabled(false);  // the cell takes the tap
  btn_check_->SetVisible(false);
  img_flag_get_ = engine::ImageView::Create("res/xui/common/check_hook.png");
  img_flag_get_->SetName("img_flag_get");
  img_flag_get_->SetPosition(190, kH / 2);
  img_flag_get_->SetVisible(false);
  AddChild(img_flag_get_, 2);
}

void RedEvelopItem::OnFlush() {
  const GuildRedBag* bag = GetDataAs<GuildRedBag>();
  // The timer of the envelope shown before is stopped and its position dropped before anything is
  // drawn; otherwise its next tick would write into the new envelope's cell.
  quest_.Cancel();
  pos_ = 0;
  txt_name_->SetString("");
  txt_had_gold_->SetString("");
  lbl_end_time_->SetString("");
  img_flag_get_->SetVisible(false);
  btn_check_->SetVisible(bag != nullptr);
  // The pulse repeats without end and may be stopped half shrunk, so the scale is put back to 1 by
  // hand.
  btn_check_->StopAllActions();
  btn_check_->SetScale(1);
  if (!bag) return;
  txt_name_->SetString(guild_ui::PlayerText(bag->role_name));
  const bool open = bag->get_state == GuildHadGet::Not;
  btn_check_->SetEnabled(open);
  img_flag_get_->SetVisible(!open);
  if (open) {
    pos_ = bag->red_envelope_pos;
    txt_had_gold_->SetString(std::to_string(bag->remind_gold));
    // A step of 0 draws the time at once and starts the timer if time is left.
    FlushTime(0);
    btn_check_->RunAction(engine::RepeatForever::Create(
        engine::Sequence::Create({engine::ScaleTo::Create(0.6, 0.6), engine::ScaleTo::Create(0.6, 1)})));
  } else {
    txt_had_gold_->SetString(std::to_string(bag->get_gold));
    lbl_end_time_->SetVisible(false);
  }
}

void RedEvelopItem::FlushTime(std::int64_t d) {
  // The result has three cases: no value when the model or position is missing, true while time is
  // left, false once it has run out.
  const std::optional<bool> left =
      GuildData::Instance && pos_ != 0 ? GuildData::Instance->FlushRedEnvelopeLeftTime(pos_, d) : std::nullopt;
  const GuildRedBag* record = GuildData::Instance ? GuildData::Instance->GetRedEnvelopeByPos(pos_) : nullptr;
  // OnFlush hides this label for a claimed envelope, so a reused cell has to show it again.
  lbl_end_time_->SetVisible(true);
  if (!left || !record) {
    // The envelope is gone from the model: nothing to count.
    quest_.Cancel();
    lbl_end_time_->SetString("");
    return;
  }
  // Ticks come back through this line, so a timer is started only when none is active; otherwise
  // each tick would replace the timer that called it.
  if (*left && !quest_.Active()) quest_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(-1); }, 1);
  if (!*left) quest_.Cancel();
  lbl_end_time_->SetString(*left ? TimeUtil::FormatSecond(static_cast<double>(record->remind_time), 2) : std::string());
}

void EnvelopeRecordListItem::CreateChild() {
  SetContentSize({kW, kH});
  rich_ = engine::RichText::Create();
  rich_->SetName("record_text");
  rich_->SetContentSize({kW, kH});
  rich_->SetWrapWidth(kW);
  rich_->SetVerticalSpace(5);
  rich_->SetPosition(kW / 2, kH / 2);
  AddChild(rich_, 1);
}

void EnvelopeRecordListItem::OnFlush() {
  const GuildEvent* e = GetDataAs<GuildEvent>();
  // Composed by the server: its tags stay live.
  RichTextUtil::ParseRichText(rich_.get(), e ? e->content : std::string(), 21, COLOR3B::OLIVE);
}
