/*
 * Checks the AgentMs helpers that plan local notifications, read the web API's answers and build
 * report addresses. The time, channel table and signing key are passed in as arguments, so the
 * expected values can be worked out by hand. Parsers hand back an empty optional for an answer
 * they cannot use, and the address builders percent-encode their values and append an MD5 sign.
 * The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "agent/agent_ms.h"
#include "engine/http/sign.h"

TEST(AgentMsReports, LocalPushOnAWednesdayAtOnePm) {
  // Seconds since midnight: 13:00 is 46800. The weekday 3 passed below is Wednesday.
  const std::int64_t s = 13 * 3600;
  const auto list = AgentMs::LocalPushList(3, s, "游戏", {"t1", "t2", "t3", "t4"});
  // 18 is the sum of the kinds counted below: 7 at noon, 7 in the evening, 3 late ones and 1 later
  // one.
  ASSERT_EQ(list.size(), 18u);
  int noon = 0, evening = 0, late = 0, later = 0;
  std::set<int> ids;
  for (const LocalPushRecord& r : list) {
    noon += r.kind == 1;
    evening += r.kind == 2;
    late += r.kind == 3;
    later += r.kind == 4;
    ids.insert(r.id);
    // A time of day that has already passed moves on by a whole week instead of giving a negative
    // delay: noon gives 43200 - 46800 + 604800 = 601200 seconds.
    EXPECT_GT(r.delay, 0);
    EXPECT_EQ(r.title, "游戏");
  }
  // As many distinct ids as records, so no two notifications share an id.
  EXPECT_EQ(ids.size(), 18u);
  EXPECT_EQ(noon, 7);
  EXPECT_EQ(evening, 7);
  EXPECT_EQ(late, 3);
  EXPECT_EQ(later, 1);
  auto find = [&](int id) {
    for (const LocalPushRecord& r : list)
      if (r.id == id) return r;
    // A missing id is recorded as a failure, and the default record lets the remaining
    // expectations still run.
    ADD_FAILURE() << "no notification " << id;
    return LocalPushRecord{};
  };
  // Today's noon has passed: next Wednesday.
  EXPECT_EQ(find(586301).delay, 43200 - s + 604800);
  // 19:00 is still ahead today: 68400 - 46800 = 21600 seconds, with no day added.
  EXPECT_EQ(find(586302).delay, 68400 - s);
  EXPECT_EQ(find(586302).content, "t2");
  // No 19:30 on a Wednesday; Thursday's is a day and six and a half hours away.
  EXPECT_EQ(ids.count(586303), 0u);
  EXPECT_EQ(find(586403).delay, 70200 - s + 86400);
  // Two full days from now, whatever the time of day; the start second s plays no part.
  EXPECT_EQ(find(586804).delay, 172800);
  EXPECT_EQ(find(586804).content, "t4");
  const std::string json = find(586804).ToJson();
  EXPECT_NE(json.find("\"type\":\"week\""), std::string::npos) << json;
}

TEST(AgentMsReports, ChatLimitAnswerFilesBandsLargestDayFirst) {
  auto lists = AgentMs::ParseChatLimit(R"({"ret": 0, "data": [
    {"type": 1, "open_day": 7, "vip_level": 2, "chat_level": 80},
    {"type": 1, "open_day": 0, "vip_level": 0, "chat_level": 30},
    {"type": 1001, "open_day": 0, "vip_level": 3, "chat_level": 60},
    {"type": "2001", "open_day": 5, "vip_level": 4, "chat_level": 0}]})");
  ASSERT_TRUE(lists.has_value());
  // The two entries of type 1 have different open days, so each becomes a band of its own.
  ASSERT_EQ(lists->LimitInfo.size(), 2u);
  EXPECT_EQ(lists->LimitInfo[0].day, 7);
  EXPECT_EQ(lists->LimitInfo[1].day, 0);
  EXPECT_EQ(lists->LimitInfo[0].channels.at(1).chat_level, 80);
  ASSERT_EQ(lists->AudioLimitInfo.size(), 1u);
  EXPECT_EQ(lists->AudioLimitInfo[0].day, 0);
  // Type 1001 is filed in the audio list under channel 1, not under 1001.
  EXPECT_EQ(lists->AudioLimitInfo[0].channels.count(1), 1u);
  ASSERT_TRUE(lists->GuildGonggaoLimitInfo.has_value());
  // The type arrives as the text "2001" and is read as a number; unlike the audio entry it keeps
  // its full value.
  EXPECT_EQ(lists->GuildGonggaoLimitInfo->type, 2001);
  EXPECT_EQ(lists->GuildGonggaoLimitInfo->open_day, 5);
  EXPECT_EQ(AgentMs::ChatLimitUrl("http://h", "a b"), "http://h/api/chat_limit.php?zone_id=a%20b");
}

TEST(AgentMsReports, WebAnswersThatAreNotUsableAreDropped) {
  // Each body fails for its own reason: not JSON, a ret other than 0, no data, an array at the
  // top, and nothing at all.
  for (const char* bad : {"<html>error</html>", R"({"ret": 1, "data": []})", R"({"ret": 0})", R"([1, 2])", ""}) {
    EXPECT_FALSE(AgentMs::ParseChatLimit(bad).has_value()) << bad;
    EXPECT_FALSE(AgentMs::ParseNotice(bad).has_value()) << bad;
  }
  EXPECT_FALSE(AgentMs::AnswerOk("not json"));
  EXPECT_FALSE(AgentMs::AnswerOk(R"({"ret": 2})"));
  // Only ret is looked at here, so this body passes although ParseChatLimit refuses it for having
  // no data.
  EXPECT_TRUE(AgentMs::AnswerOk(R"({"ret": 0})"));
}

TEST(AgentMsReports, ChatMonitorTypeWordsAndTable) {
  const struct {
    int type;
    const char* word;
  } cases[] = {{1, "世界"}, {5, "私聊"}, {7, "喇叭"}, {9, "9"}, {0, "0"}};
  // A type without a word of its own is sent as its decimal digits, as with 9 and 0.
  for (const auto& c : cases) EXPECT_EQ(AgentMs::ChatTypeWord(c.type), c.word) << c.type;
  const char* table = R"({"aq9": {"game": "12", "key": "k9"}, "iq9": {"game": "13"}})";
  EXPECT_EQ(AgentMs::IsQLGame("aq9", table), "12");
  EXPECT_EQ(AgentMs::IsQLKey("aq9", table), "k9");
  EXPECT_FALSE(AgentMs::IsQLKey("iq9", table).has_value());
  EXPECT_FALSE(AgentMs::IsQLGame("dev", table).has_value());
  EXPECT_FALSE(AgentMs::IsQLGame("aq9", "not json").has_value());
  // A listed channel keeps its row; any other takes the adapter's value.
  EXPECT_EQ(AgentMs::IsQLGame("aq9", table, "44"), "12");
  // Being listed is what counts: iq9 has a row without a key, and the adapter's k-own does not
  // fill that gap.
  EXPECT_FALSE(AgentMs::IsQLKey("iq9", table, "k-own").has_value());
  EXPECT_EQ(AgentMs::IsQLGame("dev", table, "44"), "44");
  // A table that cannot be read lists no channel, so the adapter's value is used.
  EXPECT_EQ(AgentMs::IsQLKey("dev", "not json", "k-own"), "k-own");
  AgentMs::QuilletReport r;
  r.game = "12";
  r.uid = "u";
  r.time = 100;
  r.type = 5;
  r.body = "你好&";
  const std::string url = AgentMs::QuilletUrl("http://m/mobilechat.php", r, "k9");
  EXPECT_NE(url.find("&type=%E7%A7%81%E8%81%8A&"), std::string::npos) << url;
  // The ampersand in the message must become %26, or it would end the body parameter early.
  EXPECT_NE(url.find("&body=%E4%BD%A0%E5%A5%BD%26&"), std::string::npos) << url;
  // The sign covers game, uid, time and key joined without separators: 12, u, 100, k9. The type
  // and the body are not part of it.
  EXPECT_NE(url.find("sign=" + Sign::Md5Hex("12u100k9")), std::string::npos) << url;
}

TEST(AgentMsReports, PartnerReportsOnlyForPartnerChannels) {
  // Spaces around the commas are ignored, while the names themselves must match in full: p0 does
  // not match p01.
  EXPECT_TRUE(AgentMs::IsOrvane("p02", "p01, p02,p03"));
  EXPECT_FALSE(AgentMs::IsOrvane("p0", "p01,p02"));
  EXPECT_FALSE(AgentMs::IsOrvane("dev", ""));
  // The third argument makes a channel a partner even when the list is empty.
  EXPECT_TRUE(AgentMs::IsOrvane("dev", "", true));
  const std::string url = AgentMs::ReportUrl("http://p", "acc", 3, "名", 9, 50, 1000, 1, "PK");
  EXPECT_EQ(url.rfind("http://p/UserCharacter/SaveUserCharacter?user_id=acc&server_id=3&", 0), 0u) << url;
  // The role name is sent but left out of the sign, and the digest is in upper case.
  EXPECT_NE(url.find("CPSeriesId=tz05&Sign=" + Sign::Md5Hex({"acc", 3, 9, 50, 1, 1}, "PK", SignCase::Upper)),
            std::string::npos)
      << url;
}

TEST(AgentMsReports, EventAndGameMasterReports) {
  // Without a configured address there is no report to send, so no URL comes back.
  EXPECT_FALSE(AgentMs::EventReportUrl("", 1, "dev", "acc", 5, 1, 100, "K").has_value());
  auto event = AgentMs::EventReportUrl("http://e/ev", AgentMs::REPORT_EVENT_LOGIN_GAME, "dev", "acc", 5, 1, 100, "K");
  ASSERT_TRUE(event.has_value());
  // The signed text is the parameter values in URL order followed by the key: 1, dev, acc, 5, 1,
  // 100, K.
  EXPECT_EQ(*event, "http://e/ev?type=1&spid=dev&user_id=acc&role_id=5&server_id=1&time=100&sign=" +
                        Sign::Md5Hex("1devacc51100K"));
  AgentMs::GmReport gm;
  gm.zone_id = "dev";
  gm.issue_subject = "卡住了";
  gm.issue_content = "a&b";
  const std::string url = AgentMs::GmReportUrl("http://g/gm", gm);
  // A field the caller left unset is still sent, as 0.
  EXPECT_NE(url.find("&role_gold=0&"), std::string::npos) << url;
  EXPECT_NE(url.find("issue_content=a%26b"), std::string::npos) << url;
}
