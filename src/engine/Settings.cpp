/*
 * Reads the file once, on construction, and answers from memory afterwards. A changed value
 * rewrites the whole file from the map.
 */
#include "engine/Settings.h"

#include "engine/Json.h"
#include "engine/Log.h"

namespace mv {

Settings::Settings(std::filesystem::path file, Disk& disk) : m_file(std::move(file)), m_disk(disk) {
    const auto document = parseJsonObject(m_disk.read(m_file).value_or(""));
    if (!document) return;
    for (const std::string& key : document->getMemberNames()) {
        // Members that are not integers are skipped, so the next write drops them from the file.
        if (const Json::Value& value = (*document)[key]; value.isInt()) m_values[key] = value.asInt();
    }
}

int Settings::integer(std::string_view key, int fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

bool Settings::setInteger(std::string_view key, int value) {
    const auto [entry, added] = m_values.try_emplace(std::string(key), value);
    // An unchanged value costs no write, unless the last write failed: then the same call tries
    // again. The map keeps the new value even when the disk does not.
    if (!added && entry->second == value && m_stored) return true;
    entry->second = value;

    Json::Value document(Json::objectValue);
    for (const auto& [name, number] : m_values) document[name] = number;
    m_stored = m_disk.replace(m_file, document.toStyledString());
    if (!m_stored) logError("cannot write {}", m_file.string());
    return m_stored;
}

} // namespace mv
