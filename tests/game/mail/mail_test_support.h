/*
 * Builds mail records and pushes the server messages that carry or change them into the harness.
 * Each pushing helper also steps the game once, so the message is handled when the call returns. A
 * test first loads records made here, then acknowledges reads, deletions or taken rewards by the
 * same mail ids.
 */
#pragma once
// Mail records and messages for the mail tests.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "mail.pb.h"
#include "support/harness.h"

namespace mail_test {

// Adds no attachments even when can_get is set, and gives each mail the same body; a test needing
// others edits its returned record.
inline MailRecord Mail(std::int64_t id, int state, std::string title = "标题", std::int64_t sender = 0, int can_get = 0,
                       std::int64_t send_time = 0) {
  MailRecord r;
  r.set_mailid(id);
  r.set_state(state);
  r.set_title(std::move(title));
  r.set_desc("正文");
  r.set_senderid(sender);
  r.set_is_can_get(can_get);
  r.set_sendtime(send_time);
  return r;
}

inline void Load(test_support::Harness& h, std::initializer_list<MailRecord> mails) {
  SCMailLoading msg;
  for (const MailRecord& m : mails) *msg.add_mail_tab() = m;
  h.Push(msg);
  h.Step();
}

inline void ReadAck(test_support::Harness& h, std::int64_t id, int state) {
  SCMailReadAck msg;
  msg.set_mail_id(id);
  msg.set_mail_state(state);
  h.Push(msg);
  h.Step();
}

inline void DelAck(test_support::Harness& h, std::initializer_list<std::int64_t> ids) {
  SCMailDelAck msg;
  for (std::int64_t id : ids) msg.add_mail_id_list(id);
  h.Push(msg);
  h.Step();
}

inline void RewardAck(test_support::Harness& h, std::initializer_list<std::pair<std::int64_t, int>> rows) {
  SCGetALLMailReward msg;
  for (auto [id, state] : rows) {
    MailStateRow* row = msg.add_mail_item_list();
    row->set_mail_id(id);
    row->set_mail_state(state);
  }
  h.Push(msg);
  h.Step();
}

}  // namespace mail_test
