/*
 * Copies the server's free award answer into two optional fields.
 */
#include "game/misc_module/misc_data.h"

#include "misc.pb.h"

void MiscData::SetTimeFreeAwardInfo(const SCTimeFreeAwardInfoBack& msg) {
  time_award_rest_time = msg.rest_time();
  time_award_index = msg.award_index();
}
