/*
 * Connects the mail data to the server, the mail view, the reminder and the main window's mail
 * tip. The request methods only send; the stored mails change when a server message arrives. A
 * handler updates the data first and then tells the others, because listeners, views and the
 * remind count should find the new state. OnMailChangeBack is the shared step that also sets the
 * tip on the main window.
 */
#include "game/mail/mail_ctrl.h"

#include <string>
#include <utility>

#include "engine/platform/utf8.h"
#include "game/bag/item_data.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mail/mail_view.h"
#include "game/mail/society_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/society/society_event_type.h"
#include "mail.pb.h"

MailCtrl::MailCtrl() {
  data_ = std::make_unique<MailData>();
  view_ = MakeView<MailView>();
  society_view_ = MakeView<SocietyView>();
  REGISTER_PROTOCOL(SCMailLoading, OnMailLoading);
  REGISTER_PROTOCOL(SCMailInfo, OnMailInfo);
  REGISTER_PROTOCOL(SCMailReadAck, OnMailReadAck);
  REGISTER_PROTOCOL(SCGetALLMailReward, OnGetALLMailReward);
  REGISTER_PROTOCOL(SCMailDelAck, OnMailDelAck);
  REGISTER_PROTOCOL(SCGetNewMailNote, OnGetNewMailNote);
  if (RemindManager::Instance) {
    // Asks whichever controller is current, so the check never outlives its owner.
    RemindManager::Instance->RegisterCheckRemind(
        [](std::string_view name) { return MailCtrl::Instance ? MailCtrl::Instance->GetRemindNum(name) : 0; },
        RemindName::Mail);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::MailView, {std::string(RemindName::Mail)});
  }
}

MailCtrl::~MailCtrl() {
  // The views go before the data, so the data still exists while they are torn down.
  society_view_.reset();
  view_.reset();
  data_.reset();
}

// Title and description pass through the UTF-8 check here, so the stored mail does not carry the
// raw wire text.
MailInfo MailCtrl::FromWire(const MailRecord& r) {
  MailInfo m;
  m.mailId = r.mailid();
  m.state = r.state();
  m.title = engine::utf8::Valid(r.title());
  m.desc = engine::utf8::Valid(r.desc());
  m.sendTime = r.sendtime();
  m.senderId = r.senderid();
  m.is_can_get = r.is_can_get();
  m.awardList.reserve(static_cast<std::size_t>(r.awardlist_size()));
  for (const MailAward& a : r.awardlist()) {
    AwardRecord award;
    award.type = a.type();
    award.id = a.id();
    award.count = a.count();
    award.bind = a.bind();
    m.awardList.push_back(std::move(award));
  }
  m.itemList.reserve(static_cast<std::size_t>(r.itemlist_size()));
  for (const ItemRecord& item : r.itemlist()) m.itemList.push_back(ItemData::FromRecord(item));
  return m;
}

void MailCtrl::SendReadMailReq(std::int64_t mail_id) {
  auto& req = NewProtocol<CSReadMailReq>();
  req.set_mail_id(mail_id);
  SendProtocol(req);
}

// All ids travel in one request, and the mails stay in the list until OnMailDelAck names the
// deleted ones.
void MailCtrl::SendDeleteMailReq(const std::vector<std::int64_t>& mail_ids) {
  auto& req = NewProtocol<CSMailDelReq>();
  for (std::int64_t id : mail_ids) req.add_mail_id_list(id);
  SendProtocol(req);
}

void MailCtrl::SendMailGetRewardReq(std::int64_t mail_id) {
  auto& req = NewProtocol<CSMailGetRewardReq>();
  req.set_mail_id(mail_id);
  SendProtocol(req);
}

void MailCtrl::SendAllMailAcceptReq() { SendProtocol(NewProtocol<CSAllMailAcceptReq>()); }

void MailCtrl::ReqNewMail() { SendProtocol(NewProtocol<CSNewMailReq>()); }

void MailCtrl::SendAllMailAddReq() { SendProtocol(NewProtocol<CSAllMailAddReq>()); }

void MailCtrl::OnMailLoading(const SCMailLoading& msg) {
  std::vector<MailInfo> list;
  list.reserve(static_cast<std::size_t>(msg.mail_tab_size()));
  for (const MailRecord& r : msg.mail_tab()) list.push_back(FromWire(r));
  // Despite its name this call takes the list in. The new-mail flag below is read only after it.
  data_->GetAllMail(std::move(list));
  FireChange();
  FlushView();
  if (data_->GetBoolNewmail() == 1) OnMailChangeBack();
}

void MailCtrl::OnMailInfo(const SCMailInfo& msg) {
  data_->AddMail(FromWire(msg.maininfo()));
  FlushView();
  FireChange();
  OnMailChangeBack();
}

void MailCtrl::OnMailReadAck(const SCMailReadAck& msg) {
  // Comes before DoRemind because GetRemindNum counts from this data.
  data_->ReadMail(msg.mail_id(), msg.mail_state());
  FireChange();
  DoRemind();
  FlushView();
}

void MailCtrl::OnGetALLMailReward(const SCGetALLMailReward& msg) {
  std::vector<MailStateChange> rows;
  rows.reserve(static_cast<std::size_t>(msg.mail_item_list_size()));
  // Each row pairs a mail id with its new state, so one message can update many mails.
  for (const MailStateRow& row : msg.mail_item_list()) rows.emplace_back(row.mail_id(), row.mail_state());
  data_->GetAllRewardMail(rows);
  FireChange();
  DoRemind();
  FlushView();
}

void MailCtrl::OnMailDelAck(const SCMailDelAck& msg) {
  data_->DeleteMail(std::vector<std::int64_t>(msg.mail_id_list().begin(), msg.mail_id_list().end()));
  FireChange();
  FlushView();
}

// The note's content is not used: it only prompts a request for the new mail. The tip goes up at
// once, without waiting for the answer.
void MailCtrl::OnGetNewMailNote(const SCGetNewMailNote& /*msg*/) {
  FireChange();
  ReqNewMail();
  OnMailChangeBack();
}

// Sets no number itself; it runs the shared refresh of listeners, tip and reminder.
void MailCtrl::SetNum() { OnMailChangeBack(); }

int MailCtrl::GetRemindNum(std::string_view name) const {
  // Other remind names count as 0, and so does a call made when the data is gone.
  if (name != RemindName::Mail || !data_) return 0;
  return data_->GetMailRemindNum();
}

void MailCtrl::MailDataChangeCallBack() {
  FireChange();
  DoRemind();
}

void MailCtrl::OnMailChangeBack() {
  FireChange();
  if (MainuiCtrl::Instance) {
    // With the society window already open the tip is set to 0, since the player needs no pointer
    // to it; otherwise it is set to 1.
    const bool society_open = ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::Society);
    MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::MAIL, society_open ? 0 : 1, [](MainUiIcon*) {
      // Runs on a later click, so both singletons are looked up and checked again instead of being
      // captured. Opening the mail tab also takes the tip back to 0.
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Society, TabIndex::mail);
      if (MainuiCtrl::Instance) MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::MAIL, 0);
    });
  }
  DoRemind();
}

void MailCtrl::FireChange() { Fire(SocietyEventType::Mail_Change); }

void MailCtrl::DoRemind() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::Mail);
}

void MailCtrl::FlushView() {
  // Flushes the mail view alone; other listeners learn of changes through the event from
  // FireChange.
  if (view_) view_->Flush();
}
