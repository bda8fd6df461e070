#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace mv::bake {

/// One picture, cut loose from its file.
struct Frame {
    std::vector<std::string> names;
    std::filesystem::path file;
    std::string svg; ///< a whole document, with everything that the picture uses
    double width = 0;
    double height = 0;
    double density = 1;
    bool tile = false;
    std::vector<double> scales; ///< of a stand-alone picture; empty for the usual ones
};

/// One SVG file.
struct Drawing {
    std::filesystem::path path;
    pugi::xml_document document;
    std::string style;
    std::map<std::string, pugi::xml_node> ids;
    std::vector<pugi::xml_node> frames;
};

/// The folder of picture sources. Its files are read when they are first needed.
class Art {
public:
    explicit Art(std::filesystem::path root);

    const std::filesystem::path& root() const { return m_root; }
    const std::string& palette() const { return m_palette; }

    /// The frames of these folders. Throws when one name stands for two pictures.
    std::vector<Frame> frames(const std::vector<std::string>& folders);

    /// The frames of one file.
    std::vector<Frame> framesOfFile(const std::filesystem::path& file);

    struct Element {
        const Drawing* drawing = nullptr;
        pugi::xml_node node;
    };

    /// Looks an id up in a drawing, then in its folder, then in shared/.
    Element find(const std::string& id, const Drawing& from);

private:
    const std::vector<Drawing>& folder(const std::filesystem::path& name);

    std::filesystem::path m_root;
    std::string m_palette;
    std::map<std::filesystem::path, std::vector<Drawing>> m_folders;
};

} // namespace mv::bake
