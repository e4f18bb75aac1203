#pragma once
// The mailbox's messages and requests, the red dot of unread mails and the HUD's mail tip.
// The list changes only on the server's messages; every request is sent as asked, the mail
// window deciding what may be asked.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/mail/mail_data.h"
#include "runtime/singleton_slot.h"

class MailView;
class SocietyView;
class MailRecord;
class SCMailLoading;
class SCMailInfo;
class SCMailReadAck;
class SCGetALLMailReward;
class SCMailDelAck;
class SCGetNewMailNote;

class MailCtrl : public BaseController, public Singleton<MailCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MailCtrl]:Attempt to create singleton twice!";

  MailCtrl();
  ~MailCtrl() override;

  MailData* GetData() const { return data_.get(); }
  MailView* GetView() const { return view_.get(); }

  void SendReadMailReq(std::int64_t mail_id);
  void SendDeleteMailReq(const std::vector<std::int64_t>& mail_ids);
  void SendMailGetRewardReq(std::int64_t mail_id);
  void SendAllMailAcceptReq();
  void ReqNewMail();
  void SendAllMailAddReq();

  // Raises the mail tip (the mail window calls it when it opens).
  void SetNum();
  // The red dot's check: the number of unread mails.
  int GetRemindNum(std::string_view name) const;
  void MailDataChangeCallBack();

  // The wire record as the model's own, its free text made valid UTF-8.
  static MailInfo FromWire(const MailRecord& record);

 private:
  void OnMailLoading(const SCMailLoading& msg);
  void OnMailInfo(const SCMailInfo& msg);
  void OnMailReadAck(const SCMailReadAck& msg);
  void OnGetALLMailReward(const SCGetALLMailReward& msg);
  void OnMailDelAck(const SCMailDelAck& msg);
  void OnGetNewMailNote(const SCGetNewMailNote& msg);

  // Fires Mail_Change, shows the HUD's mail tip (removes it while the society window is open)
  // and re-evaluates the red dot.
  void OnMailChangeBack();
  void FireChange();
  void DoRemind();
  void FlushView();

  std::unique_ptr<MailData> data_;
  ViewPtr<MailView> view_;
  ViewPtr<SocietyView> society_view_;
};
