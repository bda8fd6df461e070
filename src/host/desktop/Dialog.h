#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace mv::desktop {

/// The words for the device's language.
std::string_view say(std::string_view korean, std::string_view english);

struct ListRow {
    std::string text;
    bool lit = true;
};

// The host's own windows, shown above the game. Each closes itself.

void askToConfirm(std::string_view title, std::string_view message, std::function<void()> onYes);
void showList(std::string_view title, std::span<const ListRow> rows);

} // namespace mv::desktop
