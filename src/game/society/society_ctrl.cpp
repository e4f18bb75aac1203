#include "game/society/society_ctrl.h"

#include <string>
#include <vector>

#include "engine/platform/utf8.h"
#include "society.pb.h"

namespace {
std::vector<SocietyRole> Roles(const google::protobuf::RepeatedPtrField<RelationRole>& rows) {
  std::vector<SocietyRole> out;
  out.reserve(rows.size());
  for (const RelationRole& r : rows) {
    out.push_back({r.role_id(), engine::utf8::Valid(r.name()), r.sex(), r.prof(), r.level()});
  }
  return out;
}
}  // namespace

SocietyCtrl::SocietyCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<SocietyData>();
  REGISTER_PROTOCOL(SCFriendList, OnFriendList);
  REGISTER_PROTOCOL(SCBlackList, OnBlackList);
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
  if (data_) data_->SetFriendList(Roles(msg.roles()));
}

void SocietyCtrl::OnBlackList(const SCBlackList& msg) {
  if (data_) data_->SetBlackList(Roles(msg.roles()));
}
