#include "game/welfare/welfare_ctrl.h"

#include "welfare.pb.h"

void WelfareCtrl::FetchOfflineAwardReq(int num, int type) {
  auto& req = NewProtocol<CSFetchOfflineAwardReq>();
  req.set_num(num);
  req.set_type(type);
  SendProtocol(req);
}
