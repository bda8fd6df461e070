/*
 * Reads a table of sounds row by row: a row that starts at the margin opens a recipe, and an
 * indented row adds a layer to the latest one. A row that does not parse throws, so the caller
 * gets the whole table or nothing.
 */
#include "Recipe.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace mv::sound {

namespace {

[[noreturn]] void refuse(int line, std::string_view reason) {
    throw std::runtime_error(fmt::format("line {}: {}", line, reason));
}

Recipe parseHeading(const std::string& row, int line) {
    std::istringstream in(row);
    Recipe recipe;
    std::string surplus;
    if (!(in >> recipe.name >> recipe.decibels) || in >> surplus || !recipe.name.ends_with(".mp3"))
        refuse(line, "a recipe begins with NAME.mp3 and its level");
    return recipe;
}

Layer parseLayer(const std::string& row, int line) {
    std::istringstream in(row);
    Layer layer{.line = line};
    if (!(in >> layer.start >> layer.decibels >> layer.source) || layer.start < 0)
        refuse(line, "a layer begins with its start, its level and its source");
    std::getline(in >> std::ws, layer.arguments, '|');
    // A row "0 -6 src a b | x 1 | y" gives the arguments "a b " and the stages "x 1 " and "y":
    // blanks before a bar stay.
    for (std::string stage; std::getline(in >> std::ws, stage, '|');) layer.stages.push_back(stage);
    return layer;
}

} // namespace

std::vector<Recipe> parseRecipes(const std::string& table) {
    std::vector<Recipe> recipes;
    std::istringstream in(table);
    int line = 0;
    for (std::string row; std::getline(in, row);) {
        ++line;
        row = row.substr(0, row.find('#'));
        // For a row of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole row
        // goes.
        row.erase(row.find_last_not_of(" \t\r") + 1);
        if (row.empty()) continue;

        if (row[0] != ' ' && row[0] != '\t')
            recipes.push_back(parseHeading(row, line));
        else if (recipes.empty())
            refuse(line, "a layer comes before any name");
        else
            recipes.back().layers.push_back(parseLayer(row, line));
        recipes.back().text += row + '\n';
    }
    return recipes;
}

} // namespace mv::sound
