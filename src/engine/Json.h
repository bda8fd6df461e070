#pragma once

#include <optional>
#include <string_view>

#include <json/value.h>

namespace mv {

/// The text as a JSON object; nothing for any other text, however hostile.
std::optional<Json::Value> parseJsonObject(std::string_view text);

} // namespace mv
