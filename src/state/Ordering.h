#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/Random.h"

namespace mv {

/// Swaps each item with every later one that belongs before it. A library sort would not do: the league depends on
/// where this one leaves ties, and `comesBefore` may refuse an item (an empty place), which then stays where it is.
template <typename Items, typename Comparison>
void exchangeSort(Items&& items, Comparison comesBefore) {
    for (size_t i = 0; i < std::size(items); ++i) {
        for (size_t j = i + 1; j < std::size(items); ++j) {
            if (comesBefore(items[j], items[i])) std::swap(items[i], items[j]);
        }
    }
}

template <typename Items>
void swapWithRandomItem(Items&& items, size_t index, Random& random) {
    std::swap(items[index], items[random(static_cast<int>(std::size(items)))]);
}

template <typename Items>
void shuffleItems(Items&& items, Random& random) {
    for (size_t i = 0; i < std::size(items); ++i) swapWithRandomItem(items, i, random);
}

/// Shuffles two lists of one length, drawing for them in turn.
template <typename Items>
void shuffleInTurns(Items& first, Items& second, Random& random) {
    for (size_t i = 0; i < std::size(first); ++i) {
        swapWithRandomItem(first, i, random);
        swapWithRandomItem(second, i, random);
    }
}

} // namespace mv
