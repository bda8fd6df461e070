/*
 * Parses text strictly with JsonCpp and lets through only a complete top-level object.
 */
#include "engine/Json.h"

#include <memory>

#include <json/reader.h>

namespace mv {

std::optional<Json::Value> parseJsonObject(std::string_view text) {
    Json::CharReaderBuilder builder;
    // Text after the closing brace, as in `{} x`, fails the parse instead of being ignored.
    builder["failIfExtra"] = true;
    builder["stackLimit"] = 16;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    Json::Value document;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &document, nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt; // nested too deeply
    }
    if (!document.isObject()) return std::nullopt;
    return document;
}

} // namespace mv
