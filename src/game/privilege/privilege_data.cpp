/*
 * Looks up extra counts by exact privilege and type, held or not.
 */
#include "game/privilege/privilege_data.h"

int PrivilegeData::GetPrivilegeAddCntByType(int privilege, int type) const {
  if (privilege <= 0) return 0;
  auto it = add_cnt_.find({privilege, type});
  return it == add_cnt_.end() ? 0 : it->second;
}
