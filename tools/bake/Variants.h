#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::bake {

/// The value of each variable in one variant of a frame.
using Variant = std::map<std::string, std::string>;

/// Every combination that a `data-each` attribute describes; nothing when it is malformed.
std::optional<std::vector<Variant>> expandVariants(std::string_view each);

/// The text with each `{name}` replaced by its value.
std::string substitute(std::string text, const Variant& variant);

/// The non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators);

} // namespace mv::bake
