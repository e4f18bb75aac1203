#pragma once
// Table-literal text as the server writes activity configurations: one braced record of named,
// keyed and positional fields, read as data and never run. A record keyed exactly 1..n (or
// empty) becomes a JSON array, any other a JSON object whose integer keys are written in
// decimal; later fields with the same key replace earlier ones and a nil field stores nothing.
// Whole numbers that fit become int64, the rest doubles; strings are made valid UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

struct TableLiteralLimits {
  std::size_t max_bytes = 1 << 20;
  int max_depth = 64;
  std::size_t max_fields = 100000;
};

// The value of the whole text (a record, string, number or boolean; nil gives null). Nothing
// when the text is not exactly one value of the form or passes a limit; `error`, when given,
// then says where and why.
std::optional<nlohmann::json> ParseTableLiteral(std::string_view text, std::string* error = nullptr,
                                                const TableLiteralLimits& limits = {});
