#include "game/fengshanwarfare/feng_shan_warfare_ctrl.h"

#include "fengshanwarfare.pb.h"

void FengShanWarfareCtrl::GetFengShanWarfareTakeTank(int type, std::int64_t obj_id) {
  auto& req = NewProtocol<CSGetFengShanWarfareTakeTank>();
  req.set_type(type);
  req.set_obj_id(obj_id);
  SendProtocol(req);
}
