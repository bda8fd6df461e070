#pragma once

#include <string_view>

#include "state/SceneCodes.h"

namespace mv {

/// A text in both languages, written where it is used: `Text{"응", "OK"}`. It refers to literals and owns nothing.
struct Text {
    std::string_view korean;
    std::string_view english;

    constexpr std::string_view in(int language) const { return language == LANG_KOREAN ? korean : english; }

    /// In the language of the running game.
    std::string_view get() const;
};

/// Whether the running game speaks Korean.
bool isKorean();

} // namespace mv
