#include "game/common/common_struct.h"

#include "config/server_tables.h"

AwardRecord ToAward(const ServerAward& a) {
  AwardRecord r;
  r.type = a.type;
  r.id = a.id;
  r.count = a.count;
  r.bind = a.bind;
  r.job = a.job;
  r.sex = a.sex;
  return r;
}
