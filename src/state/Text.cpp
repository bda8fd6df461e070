#include "state/Text.h"

#include "state/GameData.h"

namespace mv {

std::string_view Text::get() const {
    return in(game().textLanguage);
}

bool isKorean() {
    return game().textLanguage == LANG_KOREAN;
}

} // namespace mv
