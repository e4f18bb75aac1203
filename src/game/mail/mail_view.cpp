/*
 * Shows MailData's list and a copy of the selected mail. A flush refills the list, finds the
 * selected mail again by id, then redraws the text, attachments and buttons from the model's
 * record. Clicking a row selects and draws it at once, while reading, deleting and taking go out
 * as requests through MailCtrl and alter nothing here. The singletons are tested before use, since
 * the window may outlive or precede them.
 */
#include "game/mail/mail_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/mail/mail_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/time_util.h"

namespace {

constexpr double kRowSpacing = 5;
const COLOR3B kBodyColour{0xa8, 0xa5, 0x8b};

}  // namespace

MailView::MailView() : XuiBaseView(ViewName::Mail) {
  is_modal = true;
  texture_path_list = {"res/xui/mail.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"mail_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

MailView::~MailView() = default;

BaseCell* MailView::GetCell(int i) const {
  // Callers count cells from 1 while the array counts from 0, so cell 1 is cells_[0]; 0 and 6 give
  // null.
  if (i < 1 || i > kCellCount) return nullptr;
  return cells_[static_cast<std::size_t>(i - 1)].get();
}

void MailView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Listeners, list and cells are made on the first load only; running this again would add second
  // click listeners and another set of cells to the panel.
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("btn_delete"), [this](engine::Node*) { OnClickDeleteMailHandler(kDeleteRead); });
  XUI::AddClickEventListener(GetNode("btn_delete_simple"),
                             [this](engine::Node*) { OnClickDeleteMailHandler(kDeleteSelected); });
  XUI::AddClickEventListener(GetNode("btn_tiqu"), [this](engine::Node*) { OnClickTiQUGoodsHandler(); });
  XUI::AddClickEventListener(GetNode("btn_all_tiqu"), [this](engine::Node*) { OnClickTiQuAllGoodsHandler(); });

  mail_list_ = MakeLayoutList<MailRender>(*this, GetNode("layout_mail"), "ph_mail_item_list", "ph_mail_item",
                                          {.name = "mail_list", .interval = kRowSpacing, .z = 100});
  if (mail_list_) mail_list_->SetSelectCallBack([this](BaseRender* cell, int) { SelectMailCallback(cell); });

  engine::Node* panel = GetNode("layout_unread_mail");
  for (int i = 1; i <= kCellCount; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_item_bg_" + std::to_string(i));
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetIndex(i);
    cell->SetName("mail_cell_" + std::to_string(i));
    if (ph) cell->SetPosition(ph->x, ph->y);
    // The index is captured by value because the loop variable is gone by the time of a click.
    XUI::AddClickEventListener(cell.get(), [this, i](engine::Node*) { OnClickCell(i); });
    if (panel) panel->AddChild(cell, 10);
    // Moved last, since the panel and the listener above still need the local reference. A cell
    // without a panel or placeholder is kept all the same, so the array has no gaps.
    cells_[static_cast<std::size_t>(i - 1)] = std::move(cell);
  }
}

void MailView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (MailCtrl::Instance) MailCtrl::Instance->SetNum();
}

void MailView::ShowIndexCallBack(int tab) { Flush(tab); }

void MailView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Drops what LoadCallBack made, along with the selection. CloseCallBack leaves the selection
// alone, so a window that is closed but not released can show the same mail again.
void MailView::ReleaseCallBack() {
  mail_list_.reset();
  for (auto& cell : cells_) cell.reset();
  select_mailInfo.reset();
}

void MailView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  UpdateMailList();
  const MailInfo* shown = nullptr;
  if (select_mailInfo) {
    // The copy supplies only the id here. The pointer leads into MailData's own list and is good
    // only while that list is unchanged, which is why it stays local to this flush.
    shown = MailData::Instance ? MailData::Instance->GetMailInfoById(select_mailInfo->mailId) : nullptr;
    if (shown) {
      select_mailInfo = *shown;
    } else {
      // The mail has left the list, so the details are emptied and the buttons that act on a
      // selected mail are disabled.
      select_mailInfo.reset();
    }
  }
  // The row marks follow the selected mail, wherever the list now has it.
  if (mail_list_) {
    // Rows may have moved: if mail 7 was third and the first mail is deleted, the old mark would
    // now sit on another mail. The mark is cleared and set again at row 2.
    mail_list_->CancelSelect();
    if (shown && MailData::Instance) {
      const std::vector<MailInfo>& list = MailData::Instance->GetMailContent();
      // Addresses are compared rather than ids, so exactly one row matches even if an id occurs
      // twice. List rows count from 1, hence the + 1.
      for (std::size_t i = 0; i < list.size(); ++i)
        if (&list[i] == shown) mail_list_->ChangeToIndex(static_cast<int>(i) + 1);
    }
  }
  ShowContent(shown);
  FlushRewardCell(shown);
}

void MailView::UpdateMailList() {
  static const std::vector<MailInfo> kNone;
  // The static empty list lets both branches yield a reference: no vector is copied, and a missing
  // model empties the list on screen.
  FlushMail(MailData::Instance ? MailData::Instance->GetMailContent() : kNone);
}

void MailView::FlushMail(const std::vector<MailInfo>& list) {
  if (mail_list_) mail_list_->SetDataList(list);
}

void MailView::SelectMailCallback(BaseRender* row) {
  const MailInfo* mail = row ? row->GetDataAs<MailInfo>() : nullptr;
  if (!mail) return;
  // A copy, because the selection has to outlast changes to the list; later flushes refresh it by
  // id.
  select_mailInfo = *mail;
  ShowContent(mail);
  FlushRewardCell(mail);
  // Only unread mails are reported. The local state stays as it is, so the row looks unread until
  // the model has changed and the window is flushed.
  if (mail->state == MainState::NotRead && MailCtrl::Instance) MailCtrl::Instance->SendReadMailReq(mail->mailId);
}

void MailView::Clear() {
  for (auto& cell : cells_)
    if (cell) cell->ClearData();
}

// Draws the details of one mail, or hides them on null. The cells are cleared first on every path,
// so attachments of the mail shown before can't remain.
void MailView::ShowContent(const MailInfo* mail) {
  Clear();
  auto* sender = GetNode<engine::Text>("txt_sender_name");
  auto* title = GetNode<engine::Text>("txt_theme_content");
  auto* time = GetNode<engine::Text>("txt_time");
  auto* body = GetNode<engine::RichText>("rich_mail_content");
  for (engine::Node* n : {static_cast<engine::Node*>(sender), static_cast<engine::Node*>(title),
                          static_cast<engine::Node*>(time), static_cast<engine::Node*>(body)})
    if (n) n->SetVisible(mail != nullptr);
  if (!mail) return;
  if (sender) sender->SetString(Language::Text("Mail", "Sender_Name"));
  if (title) title->SetString(mail->title);
  // A player's (or anyone's but the system's) text is shown as written, never as markup.
  if (body)
    RichTextUtil::ParseRichText(body, mail->IsSystem() ? mail->desc : RichTextUtil::Escape(mail->desc),
                                RichTextUtil::kDefaultFontSize, kBodyColour);
  if (time) time->SetString(TimeUtil::FormatDateTime(mail->sendTime));
  // Once the attachments are taken the cells stay empty, even though the mail's lists may still
  // hold entries.
  if (mail->state == MainState::Get) return;
  std::size_t next = 0;
  auto fill = [this, &next](const ItemDataWrapper& item) {
    // Awards and items share one run of cells, awards first. With 3 awards and 4 items, cells 1 to
    // 3 show the awards, cells 4 and 5 the first two items, and the last two items are not shown.
    if (next >= cells_.size()) return;
    if (cells_[next]) cells_[next]->SetData(item);
    ++next;
  };
  for (const AwardRecord& award : mail->awardList) fill(ItemData::AwardToItem(award));
  for (const ItemDataWrapper& item : mail->itemList) fill(item);
}

void MailView::SetButtonEnabled(const char* name, bool enabled) {
  auto* btn = GetNode<engine::Button>(name);
  if (!btn) return;
  btn->SetEnabled(enabled);
  btn->SetBright(enabled);
}

// The selected mail decides the two single buttons, the whole list the other two. It is therefore
// called after each selection as well as on each flush.
void MailView::FlushRewardCell(const MailInfo* mail) {
  const std::vector<MailInfo>* list = MailData::Instance ? &MailData::Instance->GetMailContent() : nullptr;
  const bool any_takeable =
      list && std::any_of(list->begin(), list->end(), [](const MailInfo& m) { return m.HasTakeable(); });
  SetButtonEnabled("btn_all_tiqu", any_takeable);
  SetButtonEnabled("btn_delete", list && !list->empty());
  SetButtonEnabled("btn_delete_simple", mail != nullptr);
  SetButtonEnabled("btn_tiqu", mail && mail->HasTakeable());
}

// Deleting the selected mail uses the id of the kept copy; deleting read mails gathers ids from
// the model at the time of the click. Any other kind does nothing.
void MailView::OnClickDeleteMailHandler(int kind) {
  if (!MailCtrl::Instance) return;
  if (kind == kDeleteSelected) {
    if (select_mailInfo) MailCtrl::Instance->SendDeleteMailReq({select_mailInfo->mailId});
    return;
  }
  if (kind != kDeleteRead || !MailData::Instance) return;
  std::vector<std::int64_t> ids;
  // Both other states count as read: with states 0, 1 and 2 the second and third mails are listed.
  // An empty result sends no request.
  for (const MailInfo& m : MailData::Instance->GetMailContent())
    if (m.state != MainState::NotRead) ids.push_back(m.mailId);
  if (!ids.empty()) MailCtrl::Instance->SendDeleteMailReq(ids);
}

void MailView::OnClickTiQUGoodsHandler() {
  if (!MailCtrl::Instance || !MailData::Instance || !select_mailInfo) return;
  // The model's record, not the shown copy: an answer may have come while the window was shut.
  const MailInfo* mail = MailData::Instance->GetMailInfoById(select_mailInfo->mailId);
  if (mail && mail->HasTakeable()) MailCtrl::Instance->SendMailGetRewardReq(mail->mailId);
}

void MailView::OnClickTiQuAllGoodsHandler() {
  if (!MailCtrl::Instance || !MailData::Instance) return;
  const std::vector<MailInfo>& list = MailData::Instance->GetMailContent();
  // Checked again at the click, since the button's state dates from the last redraw.
  if (std::any_of(list.begin(), list.end(), [](const MailInfo& m) { return m.HasTakeable(); }))
    MailCtrl::Instance->SendAllMailAcceptReq();
}

void MailView::OnClickCell(int i) {
  BaseCell* cell = GetCell(i);
  const ItemDataWrapper* item = cell ? cell->GetItem() : nullptr;
  // Cells without an item, or with an id of 0 or less, open no tip.
  if (!item || item->item_id <= 0 || !TipsCtrl::Instance) return;
  TipsCtrl::Instance->OpenItem(*item, EquipTip::FROM_MAIL);
}
