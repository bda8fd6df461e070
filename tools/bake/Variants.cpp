/*
 * Expands the `data-each` text of a frame into variants and fills their values into other text.
 * `expandVariants` cuts the attribute into clauses at blanks, multiplies the variants so far by
 * the steps of each clause, and gives up on the first bad one. `substitute` writes one variant
 * into a text, and `split` does the cutting at each level.
 */
#include "bake/Variants.h"

#include <algorithm>
#include <cstdio>

namespace mv::bake {

namespace {

/// "1..3,7" is 1, 2, 3 and 7.
std::vector<std::string> listedValues(std::string_view list) {
    std::vector<std::string> values;
    for (const std::string& item : split(list, ",")) {
        int first = 0;
        int last = 0;
        if (std::sscanf(item.c_str(), "%d..%d", &first, &last) == 2) {
            for (int value = first; value <= last; ++value) values.push_back(std::to_string(value));
        } else {
            values.push_back(item);
        }
    }
    return values;
}

} // namespace

std::optional<std::vector<Variant>> expandVariants(std::string_view each) {
    // One empty variant to multiply from: "a=1..2 b=x,y" gives a1 bx, a1 by, a2 bx, a2 by, so the
    // last clause varies fastest.
    std::vector<Variant> variants(1);
    for (const std::string& clause : split(each, " \t\n")) {
        const size_t equals = clause.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const auto names = split(clause.substr(0, equals), ":");
        const auto steps = listedValues(clause.substr(equals + 1));
        if (steps.empty()) return std::nullopt;

        std::vector<Variant> combined;
        for (Variant variant : variants) {
            for (const std::string& step : steps) {
                const auto values = split(step, ":");
                // Names tied by colons move together: "x:y=1:2,3:4" makes two variants, not four.
                if (values.size() != names.size()) return std::nullopt;
                for (size_t i = 0; i < names.size(); ++i) variant[names[i]] = values[i];
                combined.push_back(variant);
            }
        }
        variants = std::move(combined);
    }
    return variants;
}

std::string substitute(std::string text, const Variant& variant) {
    if (text.find('{') == std::string::npos) return text;
    for (const auto& [name, value] : variant) {
        const std::string mark = '{' + name + '}';
        // The search goes on behind the inserted value, so a value that holds its own mark cannot
        // loop for ever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace mv::bake
