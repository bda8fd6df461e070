#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/core.h>

namespace mv {

/// The name of a frame or a sound, formatted without touching the heap: `Name("head{}-{}.png", team, face)`.
class Name {
public:
    Name() = default;

    template <typename... Args>
    explicit Name(fmt::format_string<Args...> format, Args&&... args) {
        const auto result = fmt::format_to_n(m_chars.data(), m_chars.size(), format, std::forward<Args>(args)...);
        m_length = static_cast<unsigned char>(std::min(result.size, m_chars.size()));
    }

    std::string_view view() const { return {m_chars.data(), m_length}; }
    operator std::string_view() const { return view(); }
    bool empty() const { return m_length == 0; }
    bool operator==(std::string_view other) const { return view() == other; }

private:
    std::array<char, 47> m_chars{};
    unsigned char m_length = 0;
};

} // namespace mv
