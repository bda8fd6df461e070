#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/ContactSheet.h"

namespace mv::gallery {

/// The folder that the contact sheets go to, and which of them were asked for.
class Gallery {
public:
    Gallery(std::filesystem::path folder, std::string filter, double scale);

    /// Texels for each unit of size.
    double scale() const { return m_scale; }

    /// What a name must contain to be shown in the sheet with this title. Empty when the whole sheet was asked for.
    std::string filterWithin(const std::string& title) const;

    /// Writes TITLE.png, and further pages as needed; nothing when there are no exhibits.
    void hang(const std::string& title, const std::vector<bake::Exhibit>& exhibits);

    bool isEmpty() const { return m_isEmpty; }

private:
    std::filesystem::path m_folder;
    std::string m_filter;
    double m_scale;
    bool m_isEmpty = true;
};

// The rooms: each is a file of this folder and a row of the table in main.cpp.

/// Every frame of every sprite sheet, and the stand-alone pictures.
void showSheets(Gallery& gallery);

/// Every look at rest as fighter and as puppet: at each grade, with each object, at three resolution factors.
void showFigures(Gallery& gallery);

/// A film strip of every routine and status overlay.
void showFilmStrips(Gallery& gallery);

} // namespace mv::gallery
