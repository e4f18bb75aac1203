/*
 * Fills a reused list row from the mail bound to it: OnFlush turns the mail into widget texts and
 * an icon, with two static helpers building the title markup and the remaining time. Selection
 * only swaps the background image. Widgets are looked up once in CreateChild, and each is tested
 * before use, so a layout lacking one still works.
 */
#include "game/mail/mail_render.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr double kTitleFontSize = 20;

// Floor division that rounds towards negative infinity.
__int128 FloorDiv(__int128 a, __int128 b) {
  // Integer division truncates towards zero, so a negative quotient with a remainder is one too
  // high: -1 / 86400 gives 0 and is lowered to -1.
  __int128 q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

std::string MailRender::RemainTimeText(std::int64_t send_time, double now) {
  // Server numbers may be anything: the sums run in 128 bits and the days shown are clamped.
  const double clamped_now = std::isfinite(now) ? std::clamp(now, -9.0e18, 9.0e18) : 0.0;
  // NaN and infinity have become 0 by now; converting them to an integer would be undefined.
  const __int128 now_s = static_cast<__int128>(std::floor(clamped_now));
  const __int128 left = static_cast<__int128>(send_time) + MailData::kLifeSeconds - now_s;
  if (left <= 0) return Language::Text("Mail", "TimeEndText");
  // A started day counts as a day: 90000 seconds left give 1 + 1 = 2, and 1 second left gives 1.
  const __int128 days = FloorDiv(left, 86400) + 1;
  return FormatText(Language::Text("Mail", "DayText"), static_cast<int>(std::min<__int128>(days, INT_MAX)));
}

std::string MailRender::TitleMarkup(const MailInfo& mail) {
  // Read mails and mails whose attachments were taken share name 2; a name that isn't configured
  // leaves empty brackets.
  const std::string state =
      Language::Get("Mail", "StateName", mail.state == MainState::NotRead ? 1 : 2).value_or(std::string());
  return FormatText("{wordcolor;ffec85;%s}{wordcolor;a8a58b;(%s)}", RichTextUtil::Escape(mail.title),
                    RichTextUtil::Escape(state));
}

void MailRender::CreateChild() {
  BuildFromLayout();
  bg_ = FindNode<engine::ImageView>("img_item_bg");
  name_ = FindNode<engine::Text>("txt_name");
  title_ = FindNode<engine::RichText>("txt_mail_title");
  icon_ = FindNode<engine::ImageView>("img_mail");
  time_ = FindNode<engine::Text>("txt_mail_time");
  remain_ = FindNode<engine::Text>("txt_mail_remiantime");
}

void MailRender::OnFlush() {
  SetName("mail_row_" + std::to_string(GetIndex()));
  const MailInfo* mail = GetDataAs<MailInfo>();
  // Without data the row keeps its former texts and icon; only its node name has changed.
  if (!mail) return;
  if (remain_) remain_->SetVisible(true);
  // Only the system signs its mails; a reused row must not keep the system's name.
  if (name_) name_->SetString(mail->IsSystem() ? Language::Text("Mail", "Sender_Name") : std::string());
  if (title_) RichTextUtil::ParseRichText(title_, TitleMarkup(*mail), kTitleFontSize);
  if (icon_) icon_->LoadTexture(ResPath::GetMail(mail->state == MainState::NotRead ? "mail_unread" : "mail_readed"));
  if (time_) time_->SetString(RemainTimeText(mail->sendTime, TimeCtrl::ServerNow()));
}

void MailRender::OnSelectChange(bool selected) {
  if (!bg_) return;
  // Taken before the texture changes and set again afterwards, so both images fill the same area.
  const engine::Size size = bg_->GetContentSize();
  bg_->LoadTexture(ResPath::GetMail(selected ? "mail_row_select" : "mail_row_bg"));
  bg_->SetContentSize(size);
}
