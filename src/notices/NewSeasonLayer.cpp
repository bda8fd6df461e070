/*
 * Announces a phase of the season or a weekly salary from a fixed table of texts. phaseNotice
 * turns the game's season state into a notice type, show_Dialog finds that type's entry and lays
 * it out in one of four ways, and the helpers place the words and the box beside them. Season
 * number and prize amounts are read from the game while the notice is being built, so an open
 * notice does not follow later changes. Closing it runs the owner's callback.
 */
#include "notices/NewSeasonLayer.h"

#include <algorithm>

#include "engine/Audio.h"
#include "state/Standings.h"
#include "ui/Backdrops.h"

namespace mv::notices {

namespace {

struct Announcement {
    SeasonNotice type;
    std::string_view header;
    Text headline;
    std::array<Text, 3> lines;
    float headlineSize = 15;
    float lineSize = 12;
    // Has to be set wherever a picture is given, because the layout with a picture reads the
    // prizes without testing them.
    const Prizes* prizes = nullptr; ///< a phase with prizes also has its season's number in the headline
    std::string_view picture{};
};

constexpr Text kStartsNow{"지금부터 시작된다!", "START FROM NOW!!"};
constexpr Text kPostSeason{"포스트시즌", "POST SEASON"};

// show_Dialog uses the entry it finds without a check, so each type that is passed to it needs one
// here. An entry may have fewer than three lines; the rest stay empty.
constexpr Announcement kAnnouncements[] = {
    {.type = NOTICE_CHAMPION_TOURNAMENT,
     .header = "ATTENTION!",
     .headline = kPostSeason,
     .lines = {{{"챔피언 토너먼트가", "CHAMPION TOURNAMENT"},
                kStartsNow,
                {"빛나는 트로피를 따와라!", "GO GET SHINY TROPHY"}}},
     .prizes = &kChampionPrizes,
     .picture = "tu-tophy.png"},
    {.type = NOTICE_LOSER_TOURNAMENT,
     .header = "LOOK!",
     .headline = kPostSeason,
     .lines = {{{"루져 토너먼트가", "LOSER TOURNAMENT"}, kStartsNow, {"머그컵을 얻어와라!", "GO GET CONVENIENT CUP!"}}},
     .prizes = &kLoserPrizes,
     .picture = "tu-cup.png"},
    {.type = NOTICE_REGULAR_SEASON,
     .header = "WELCOME!",
     .headline = {"정규시즌", "REGAULAR SEASON"},
     .lines = {{kStartsNow, {"반드시 1등해라!", "GO GET FST PLACE!"}, {"파이팅 잘해봐!!", "BREAK A LEG!!"}}},
     .prizes = &kRegularPrizes},
    {.type = NOTICE_TRAINING_SEASON,
     .header = "JUST DO IT!",
     .headline = {"트레이닝시즌", "TRAINING SEASON"},
     .lines = {{kStartsNow, {"근육을 많이 많이 만들어봐", "MAKE MASSIVE MUSCLE!"}}},
     .headlineSize = 20,
     .lineSize = 13},
    {.type = NOTICE_PRESEASON,
     .header = "FOCUS!",
     .headline = {"훈련시즌", "PRESEASON"},
     .lines = {{kStartsNow,
                {"단백질 보충제 챙기고,", "TAKE YOUR PROTEMIN PILLS"},
                {"닭가슴살도 챙기라우!!", "AND PUT YOUR HELMET ON!"}}},
     .headlineSize = 28},
    {.type = NOTICE_SALARY,
     .header = "NICE!",
     .headline = {"주급이 지급되었다", "Received a salary!"},
     .lines = {{{"일주일 동안 수고했다.", "You've done a good job for"},
                {"계속 노력해서", "last week We hope you"},
                {"실력을 키워나가도록!", "keep up the good work"}}}},
};

constexpr float kBodyY = -2;

void addWords(Node& parent, const Announcement& notice, float x, float widest) {
    constexpr float kLinePitch = 21;

    // A copy, so that the season's number can be added without touching the constant table. In
    // season 3 the headline reads "POST SEASON 3".
    Words headline = notice.headline;
    if (notice.prizes) headline.text += fmt::format(" {}", game().CurrentSeason);
    // Half the letter size is added to the height so that headlines of different sizes rest on
    // about the same line: size 15 is centred at 29.5 and size 28 at 36, both with their lower
    // edge near 22.
    addLabel(parent, headline, {.size = notice.headlineSize, .fit = {widest, 0}},
             {.offset = {x, kBodyY + 24 + notice.headlineSize / 2}});

    // The lines stand at 6, -15 and -36.
    float y = kBodyY + 8;
    for (const Text& line : notice.lines) {
        addLabel(parent, line, {.size = notice.lineSize, .fit = {widest, 0}}, {.offset = {x, y}});
        y -= kLinePitch;
    }
}

// Returns the box itself, not the ribbon, so callers place their contents relative to the box.
Node& addBox(Node& parent, const Words& title, float x) {
    Sprite& box = addSprite(parent, "mm-Special_box1.png", {.offset = {x, kBodyY}});
    Sprite& ribbon = addSprite(box, "mm-Special_box2.png", {.offset = {0, 44}});
    addLabel(ribbon, title, {.size = 16, .koreanSize = 12}, {.offset = {0, 2}});
    return box;
}

void addPrizeBox(Node& parent, const Prizes& prizes, float x) {
    Node& box = addBox(parent, {"상금", "PRIZE"}, x);
    int place = 1;
    for (const int64_t amount : {prizes.firstJewels, prizes.secondGold, prizes.thirdGold}) {
        // Places 1, 2 and 3 come out at 17, -9 and -35.
        const float y = 43 - 26.0f * place;
        addSprite(box, Name("ui-rankicon_{}.png", place), {.offset = {-33, y}, .scale = 0.62f});
        addSprite(box, place == 1 ? "ui-jewel.png" : "ui-gold.png", {.offset = {36, y}, .scale = 0.8f});
        // Prizes grow in step with the season, so in season 3 each is three times its base amount.
        // The number ends at 25 and is at most 44 wide, which keeps it between the rank icon at
        // -33 and the coin or jewel at 36.
        addLabel(box, amount * game().CurrentSeason, {.size = 16, .fit = {44, 0}},
                 {.offset = {25, y}, .anchor = kRightMiddle});
        ++place;
    }
}

void addGiftBox(Node& parent, int jewels, float x) {
    Node& box = addBox(parent, {"니가 얻는거", "YOU GET"}, x);
    addSprite(box, "ui-jewel.png", {.offset = {0, 4}, .scale = 1.7f});
    addLabel(box, jewels, {.size = 26}, {.offset = {0, -31}});
}

} // namespace

// In the post season, whatever is not the champion bracket counts as the loser one. Outside the
// regular and post season, week 2 alone is the preseason and other weeks are training.
SeasonNotice phaseNotice(const GameData& data) {
    if (data.CurrentSeasonType == SEASON_REGULAR) return NOTICE_REGULAR_SEASON;
    if (data.CurrentSeasonType == SEASON_POST) {
        return data.WhichPostSeason == BRACKET_CHAMPION ? NOTICE_CHAMPION_TOURNAMENT : NOTICE_LOSER_TOURNAMENT;
    }
    return data.CurrentWeek == 2 ? NOTICE_PRESEASON : NOTICE_TRAINING_SEASON;
}

NewSeasonLayer::NewSeasonLayer() : m_contents(addGroup(body())) {
    panel().setFrame("mm-Special_back.png");
    addRays(body(), {.scale = 2.5f, .z = -2});
    addButton(body(), "ui-mm-bt_6.png", [this] { close_Dialog(); }, {.offset = {0, -82}}).withCaption("OK");
}

void NewSeasonLayer::show_Dialog(SeasonNotice type, int jewels) {
    const Announcement& notice = *std::ranges::find(kAnnouncements, type, &Announcement::type);
    // Only the contents are replaced; the rays and the OK button sit on the body and stay. This is
    // what lets a new notice take over from one that is still open.
    m_contents.removeAllChildren();
    addLabel(m_contents, notice.header, {.size = 28}, {.offset = {0, 88}});

    // The tests run from the fullest layout to the plainest. With a picture the words get 134
    // units around -15, from -82 to 52, between the picture and the box; without one they get 180
    // around -64, and with no box either, 300 in the middle.
    if (!notice.picture.empty()) {
        addSprite(m_contents, notice.picture, {.offset = {-125, kBodyY}, .scale = 0.5f});
        addWords(m_contents, notice, -15, 134);
        addPrizeBox(m_contents, *notice.prizes, 112);
    } else if (notice.prizes) {
        addWords(m_contents, notice, -64, 180);
        addPrizeBox(m_contents, *notice.prizes, 96);
    } else if (type == NOTICE_SALARY) {
        addWords(m_contents, notice, -64, 180);
        addGiftBox(m_contents, jewels, 96);
    } else {
        addWords(m_contents, notice, 0, 300);
    }
    open();
}

void NewSeasonLayer::close_Dialog() {
    audio().playEffect("back-button.mp3");
    // Closed before the callback runs, so that the callback finds the notice gone and can open
    // another.
    close();
    if (onClose) onClose();
}

} // namespace mv::notices
