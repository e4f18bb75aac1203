// The mailbox end to end, headless: the road role enters with three mails (mail.textproto); the
// unread one is read, its attachments are taken and it is deleted, leaving two rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

// The dev server's log line of the first message of that type, or "".
std::string LineOf(const std::string& log, const std::string& msg) {
  const std::size_t at = log.find("\"msg\":\"" + msg + "\"");
  if (at == std::string::npos) return {};
  const std::size_t start = log.rfind('\n', at) + 1;
  return log.substr(start, log.find('\n', at) - start);
}

TEST(MailWalk, TheUnreadMailIsReadEmptiedAndDeleted) {
  test_support::TempDir dir;
  const auto shot = dir.path() / "mail.png";
  {
    std::ofstream script(dir.path() / "mail.txt");
    script << e2e::NewRoleSteps("e2e_mail", "收信者") << "wait-log Scene: role 20001 in scene 1\n"
           << "wait-hidden layout_loading\n"
           << "open Mail\n"
           << "on-fail the three mails of the scenario are not listed\n"
           << "wait mail_row_3\n"
           << "click mail_row_1\n"
           << "on-fail the read answer did not reach the row\n"
           << "wait-text-in mail_row_1 已读\n"
           << "click btn_tiqu\n"
           << "click btn_delete_simple\n"
           << "on-fail the deleted mail's row stayed\n"
           << "wait-hidden mail_row_3\n"
           << "screenshot " << shot.string() << "\n"
           << "close Mail\n";
  }
  const int code = PlayRoad(dir, "--headless --scenario tools/devserver/scenarios/mail.textproto --autopilot " +
                                     Quote(dir.path() / "mail.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(LineOf(server, "CSReadMailReq").find("mail_id: 101"), std::string::npos) << server;
  EXPECT_NE(LineOf(server, "CSMailGetRewardReq").find("mail_id: 101"), std::string::npos) << server;
  const std::string del = LineOf(server, "CSMailDelReq");
  EXPECT_NE(del.find("mail_id_list: 101"), std::string::npos) << server;
  EXPECT_EQ(del.find("102"), std::string::npos) << del;
  EXPECT_NE(LineOf(server, "SCMailDelAck").find("101"), std::string::npos) << server;
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
