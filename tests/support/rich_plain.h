#pragma once
// A rich text's segments as one plain text.
#include <string>

#include "engine/text.h"

namespace test_support {

inline std::string RichPlain(const engine::RichText* t) {
  std::string out;
  if (t)
    for (const auto& seg : t->GetElements()) out += seg.text;
  return out;
}

}  // namespace test_support
