#pragma once
// A text of the language files used as a label in front of a value.
#include <string>
#include <string_view>

// The text ending in one full-width colon, whether the file's text carries a colon or not.
std::string LabelText(std::string_view module, std::string_view key);
