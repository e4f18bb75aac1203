#pragma once
// Names of attribute types as stat lines show them.
#include <string>

// The type's entry of Role.BuffAttrName; a type without a name shows its number, logged once
// per type.
std::string AttrTypeName(int type);
