#pragma once
// The mailbox as the server last sent it, in the server's order: the last load, then each new
// mail appended. The client never sorts it and changes it only on the server's messages.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

namespace MainState {
inline constexpr int NotRead = 0;
inline constexpr int Read = 1;
inline constexpr int Get = 2;  // attachments taken
}  // namespace MainState

struct MailInfo {
  std::int64_t mailId = 0;
  int state = MainState::NotRead;
  std::string title;
  std::string desc;  // rich-text markup
  std::int64_t sendTime = 0;
  std::int64_t senderId = 0;  // 0: the system
  int is_can_get = 0;         // 0: nothing to take
  std::vector<AwardRecord> awardList;
  std::vector<ItemDataWrapper> itemList;

  bool IsSystem() const { return senderId == 0; }
  // Something is left to take.
  bool HasTakeable() const { return is_can_get != 0 && state != MainState::Get; }
};

// (mail id, new state) as an acknowledgement gives it.
using MailStateChange = std::pair<std::int64_t, int>;

class MailData : public Singleton<MailData, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MailData] attempt to create singleton twice!";
  // A mail expires this long after it was sent.
  static constexpr std::int64_t kLifeSeconds = 7 * 86400;

  // Replaces the whole list.
  void GetAllMail(std::vector<MailInfo> list) { mail_list_ = std::move(list); }
  void AddMail(MailInfo mail) { mail_list_.push_back(std::move(mail)); }
  // Each listed id in turn removes the mail that carries it; unknown ids remove nothing.
  void DeleteMail(const std::vector<std::int64_t>& ids);
  // Every mail with the id takes the state.
  void ReadMail(std::int64_t id, int state);
  void GetAllRewardMail(const std::vector<MailStateChange>& rows);

  const std::vector<MailInfo>& GetMailContent() const { return mail_list_; }
  // The first mail with the id, or null.
  const MailInfo* GetMailInfoById(std::int64_t id) const;
  // 1 when some mail is unread.
  int GetBoolNewmail() const { return GetMailRemindNum() > 0 ? 1 : 0; }
  int GetMailRemindNum() const;

 private:
  std::vector<MailInfo> mail_list_;
};
