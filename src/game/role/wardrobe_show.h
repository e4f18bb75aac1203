#pragma once
// The display records of worn looks: by kind (FASHION_TYPE) and look id, the model resource the
// wardrobe and the windows showing a look draw.
#include <optional>
#include <string_view>

inline constexpr std::string_view kWardrobeShowTable = "scripts/config/client/role/wardrobe_show_cfg";

// The model of look `id` of kind `type`; nothing without a record or with a model of 0 or less.
std::optional<int> WardrobeShowModel(int type, int id);

// The same for the role's own look: a record with a `sex` key (the body looks, one per sex)
// answers only the role's sex plus 1.
std::optional<int> WardrobeShowModelForRole(int type, int id, int role_sex);
