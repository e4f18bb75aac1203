/*
 * Finds and edits mails by linear scans on the id, so the mails that remain keep their order.
 * Single reads and bulk reward answers end in the same state write, and the unread count is taken
 * afresh from the list on each call, so no separate counter has to be kept in step.
 */
#include "game/mail/mail_data.h"

#include <algorithm>

void MailData::DeleteMail(const std::vector<std::int64_t>& ids) {
  for (std::int64_t id : ids) {
    auto it = std::find_if(mail_list_.begin(), mail_list_.end(), [id](const MailInfo& m) { return m.mailId == id; });
    // One listed id erases one mail at most. Erasing moves the later mails, so pointers from
    // GetMailInfoById must not be kept across this call.
    if (it != mail_list_.end()) mail_list_.erase(it);
  }
}

void MailData::ReadMail(std::int64_t id, int state) {
  for (MailInfo& m : mail_list_)
    if (m.mailId == id) m.state = state;
}

void MailData::GetAllRewardMail(const std::vector<MailStateChange>& rows) {
  for (const auto& [id, state] : rows) ReadMail(id, state);
}

const MailInfo* MailData::GetMailInfoById(std::int64_t id) const {
  auto it = std::find_if(mail_list_.begin(), mail_list_.end(), [id](const MailInfo& m) { return m.mailId == id; });
  return it == mail_list_.end() ? nullptr : &*it;
}

int MailData::GetMailRemindNum() const {
  return static_cast<int>(std::count_if(mail_list_.begin(), mail_list_.end(),
                                        [](const MailInfo& m) { return m.state == MainState::NotRead; }));
}
