#pragma once
// A drawn window on a logged-in client with helpers that open a back-stage act with its
// configuration and hand it data, as the server does.
#include <cstdint>
#include <string>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/time/time_ctrl.h"
#include "support/sdl/window_screenshot.h"

// "end_time = <seconds>" of a configuration: the act ends three days and five hours after the
// client's server clock, as a running act does, so its countdown reads days and its dates this week.
inline std::string RunningActEnd() {
  const std::int64_t end = TimeCtrl::ServerNowSeconds() + 3 * 86400 + 5 * 3600;
  return "end_time = " + std::to_string(end);
}

class BackStageActShotTest : public WindowScreenshotTest {
 protected:
  void Push(const SCIssueBackStageActivity& m) {
    h.Push(m);
    h.Step();
  }
  // The act alone in the open list (command 3), then its configuration.
  void Open(int act, const std::string& cfg) {
    SCIssueBackStageActivity all;
    all.set_handle_type(BACK_STAGE_OPERATE_TYPE::ALL_OPEN_ACTS);
    BsOpenActEntry* e = all.add_open_acts_list();
    e->set_act_id(act);
    e->set_cmd_id(3);
    (*all.mutable_open_acts_rec_map())[act] = *e;
    Push(all);
    SCIssueBackStageActivity c;
    c.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_CONFIG);
    c.set_act_id(act);
    c.set_cmd_id(3);
    c.set_act_config(cfg);
    Push(c);
  }
  void Data(BsActData d, int act) {
    d.set_act_id(act);
    d.set_cmd_id(3);
    SCIssueBackStageActivity m;
    m.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_DATA);
    *m.mutable_act_data() = d;
    Push(m);
  }
};
