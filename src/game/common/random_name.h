#pragma once
// A random role name for a sex (0 male, 1 female) from the table "randname_auto"; the empty
// text when the table has no name for it.
#include <string>

std::string RandomName(int sex);
