#pragma once
// The head every request of the activity frameworks (operated and back-stage) carries.
#include <optional>

// Sets the request's handle type, command id (1 while the act's is not known) and act id, and
// gives the request back for its payload.
template <class Req>
Req& ActRequest(Req& req, int handle_type, std::optional<int> cmd_id, int act_id) {
  req.set_handle_type(handle_type);
  req.set_cmd_id(cmd_id.value_or(1));
  req.set_act_id(act_id);
  return req;
}
