/*
 * Reads the Java host's settings from JSON and falls back value by value, so a broken or partial
 * text costs only what it fails to give.
 */
#include "host/jni/HostConfig.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Log.h"

namespace mv {

namespace {

std::string textOr(const Json::Value& object, const std::string& key, const std::string& fallback) {
    // Checks for an object before indexing, since a missing "identifiers" arrives here as null. A
    // value that is not a string counts as missing.
    return object.isObject() && object[key].isString() ? object[key].asString() : fallback;
}

} // namespace

HostConfig HostConfig::parse(std::string_view text) {
    const auto parsed = parseJsonObject(text);
    if (!parsed) logError("the host configuration is missing or not a JSON object; using the defaults");
    const Json::Value document = parsed.value_or(Json::objectValue);

    HostConfig config;
    config.hostClass = textOr(document, "class", config.hostClass);
    std::ranges::replace(config.hostClass, '.', '/');
    for (int id = 0; id < kAchievementIdCount; ++id) {
        const std::string key(achievementKey(static_cast<AchievementId>(id)));
        config.identifiers[id] = textOr(document["identifiers"], key, key);
    }
    return config;
}

} // namespace mv
