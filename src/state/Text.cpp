#include "state/Text.h"

#include "engine/FrameCache.h"
#include "state/GameData.h"

namespace mv {

std::string_view Text::get() const {
    return in(game().textLanguage);
}

bool isKorean() {
    return game().textLanguage == LANG_KOREAN;
}

namespace {

// A picture with lettering is shown in the language of the running game.
[[maybe_unused]] const bool kLettered = (frames().letterIn([] { return isKorean() ? "ko" : "en"; }), true);

} // namespace

} // namespace mv
