#pragma once
// Digit pictures come in sets named prefix + digit; a set is named by its prefix, which is the
// path of its "picture" without ".png".
#include <string>

inline std::string DigitSetPrefix(std::string path) {
  if (path.size() > 4 && path.ends_with(".png")) path.resize(path.size() - 4);
  return path;
}
