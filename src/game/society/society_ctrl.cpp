/*
 * Keeps the friend list and blacklist in step with the server and lets other features ask for a
 * role by name. Each list message replaces the stored list as a whole. Name queries are
 * asynchronous: a callback waits in a queue until its answer arrives, and since nothing in an
 * answer is checked against the request, the queue order alone pairs them.
 */
#include "game/society/society_ctrl.h"

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "society.pb.h"

namespace {
std::vector<SocietyRole> Roles(const google::protobuf::RepeatedPtrField<RelationRole>& rows) {
  std::vector<SocietyRole> out;
  out.reserve(rows.size());
  for (const RelationRole& r : rows) {
    out.push_back({r.role_id(), engine::utf8::Valid(r.name()), r.sex(), r.prof(), r.level(),
                   engine::utf8::Valid(r.guild_name())});
  }
  return out;
}
}  // namespace

SocietyCtrl::SocietyCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<SocietyData>();
  REGISTER_PROTOCOL(SCFriendList, OnFriendList);
  REGISTER_PROTOCOL(SCBlackList, OnBlackList);
  REGISTER_PROTOCOL(SCQueryRoleByName, OnQueryRoleByName);
}

SocietyCtrl::~SocietyCtrl() = default;

void SocietyCtrl::AskAddOrDeleteSomeBody(int op, int relation, std::int64_t role_id, std::string_view name) {
  auto& req = NewProtocol<CSRelationOp>();
  req.set_op(op);
  req.set_relation(relation);
  req.set_role_id(role_id);
  req.set_name(std::string(name));
  SendProtocol(req);
}

void SocietyCtrl::OnFriendList(const SCFriendList& msg) {
  // data_ stays null in an object whose constructor returned early.
  if (data_) data_->SetFriendList(Roles(msg.roles()));
}

void SocietyCtrl::OnBlackList(const SCBlackList& msg) {
  if (data_) data_->SetBlackList(Roles(msg.roles()));
}

void SocietyCtrl::GetUserInfoByName(int /*query_type*/, std::string_view name, UserInfoCallBack callback) {
  auto& req = NewProtocol<CSQueryRoleByName>();
  req.set_name(std::string(name));
  if (!SendProtocol(req)) return;
  // Queued only once the request is sent. A callback without a request would take the next answer
  // and shift all later ones.
  user_info_callbacks_.push_back(std::move(callback));
}

void SocietyCtrl::OnQueryRoleByName(const SCQueryRoleByName& msg) {
  if (user_info_callbacks_.empty()) {
    Log("SocietyCtrl: a role answer nobody asked for");
    return;
  }
  UserInfoCallBack callback = std::move(user_info_callbacks_.front());
  // Removed before it runs, so the callback may itself start another query. An empty callback
  // still uses up its answer.
  user_info_callbacks_.pop_front();
  if (!callback) return;
  if (msg.role_id() == 0) {
    callback(0, std::nullopt);
    return;
  }
  // Only the id and name are filled; sex, prof, level and guild name keep their defaults.
  SocietyRole role;
  role.role_id = msg.role_id();
  role.name = engine::utf8::Valid(msg.name());
  callback(1, role);
}

void SocietyCtrl::OpenFriendListView(int kind, std::function<void(const SocietyRole&)> /*callback*/) {
  Log("SocietyCtrl: no friend window exists (asked with ", kind, ")");
}
