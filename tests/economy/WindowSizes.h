#pragma once

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/Session.h"

namespace mv::economy {

/// The smallest window in English and a wide one in Korean: between them they find what a layout loses.
inline auto smallAndWideWindows() {
    return testing::Values(drive::Options{.size = {960, 640}}, drive::Options{.size = {1920, 1080}, .language = "ko"});
}

/// Names a case by its window, as "en960x640".
inline std::string windowName(const testing::TestParamInfo<drive::Options>& info) {
    return fmt::format("{}{}x{}", info.param.language, info.param.size.width, info.param.size.height);
}

} // namespace mv::economy
