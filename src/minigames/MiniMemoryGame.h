#pragma once

#include <vector>

#include "minigames/MemoryModel.h"
#include "minigames/MiniGame.h"

namespace mv::minigames {

/// A curtain passes over the night sky, and leaves one more star behind each time.
class MiniMemoryGame : public MiniGame {
public:
    MiniMemoryGame();

private:
    void addStar(int index);
    void decorateCover();

    void Timer_Ctrl();
    void Obj_Click(int star);
    /// Draws the curtain with these words on it.
    void In_Layer(const Words& words, std::function<void()> then);
    void Stop_In_Layer();
    void Out_Layer();
    void End_In(std::string_view word, std::string_view sound);

    MemoryModel m_model;
    ColorLayer& m_pCover;
    TextLabel& m_pInfoLabel;
    std::vector<Button*> m_arrStar;
};

} // namespace mv::minigames
