#include "game/one_yuan_gift/one_yuan_gift_ctrl.h"

#include "one_yuan_gift.pb.h"

void OneYuanGiftCtrl::SendTenYuanGiftOpReq(int op) {
  auto& req = NewProtocol<CSTenYuanGiftOpReq>();
  req.set_op_type(op);
  SendProtocol(req);
}
