#include "notices/AdLayer.h"

#include "notices/Ledger.h"
#include "state/Characters.h"
#include "ui/Backdrops.h"
#include "ui/Puppet.h"

namespace mv::notices {

namespace {

struct Poster {
    Text headline;
    Text product;
    Text promise;
    Text badge;
    std::string_view banner;
    Scale bannerScale;
    Color bannerTint;
    int modelLook;
};

constexpr Poster kLoanPoster{
    .headline = {"돈이 쪼달려?", "R U IN TROUBLE?"},
    .product = {"벨코르은행 대출을 이용해!", "LOAN OF VELKOR BANK"},
    .promise = {"가끔은 택시도 타야지\n고민하지마! 그냥 빌려.",
                "It is reliable\nfriend of your life!\nNO MORE HEADACHE!"},
    .badge = {"바로신청", "APPLY NOW!"},
    .banner = "ui-ad-red.png",
    .bannerScale = {8, 5},
    .bannerTint = {240, 40, 40},
    .modelLook = 2,
};

constexpr Poster kFundPoster{
    .headline = {"개갑부가 되고싶니?", "WANNA BE\nZILLIONAIRE?"},
    .product = {"그럼 넌\n벨코르데브펀드야 ^^", "VELKOR DEV\nFUND"},
    .promise = {"아주 믿음직스러운 펀드야\n일단 가입하면 너 이미 부자.",
                "Truely trustable Velkor FUND!\nIt makes you super\nrich dramatically!"},
    .badge = {"가입행", "JOIN NOW!!"},
    .banner = "ui-bar1.png",
    .bannerScale = {8, 13},
    .bannerTint = {40, 70, 235},
    .modelLook = 1,
};

// The model stands on the left, and the words run down the right.
constexpr Point kModelFeet{-150, -150};
constexpr float kWordsX = 72;
constexpr float kBannerY = 42;

void addWords(Node& page, const Poster& poster) {
    addLabel(page, poster.headline, {.size = 42, .koreanSize = 30, .color = kLedgerInk, .shadow = {}, .fit = {240, 72}},
             {.offset = {kWordsX, 115}});
    addLabel(page, poster.product, {.size = 36, .color = {255, 255, 0}, .shadowOffset = 1.5f, .fit = {290, 62}},
             {.offset = {kWordsX, kBannerY}});
    addLabel(page, poster.promise, inkStyle(18), {.offset = {kWordsX, -28}});

    Node& badge = addGroup(page, {.offset = {kWordsX - 84, -106}, .rotation = -8});
    addSprite(badge, "ui-ad-yel.png", {.scale = 1.5f});
    addLabel(badge, poster.badge, {.size = 25, .color = {255, 0, 0}, .fit = {88, 0}});
}

void addBanknotes(Node& page) {
    addSprite(page, "weapon13-100-1.png", {.offset = kModelFeet + Point{-52, 114}, .scale = 1.2f});
    addSprite(page, "weapon13-100-1.png", {.offset = kModelFeet + Point{62, 116}, .scale = 1.2f, .rotation = -45});
}

} // namespace

void addModel(Node& parent, int look, const Place& place) {
    // A figure's kind counts the types as it does the teams.
    Puppet& model = addPuppet(parent, {.id = look, .team = TYPE_MODEL - teamType(0)}, place);
    model.unscheduleAll();
    model.hero().reset_Animation();
    model.hero().Play_Animation();
    for (const auto& [slot, outwards] : {std::pair{rig::SLOT_LHAND, 1.0f}, std::pair{rig::SLOT_RHAND, -1.0f}}) {
        Sprite& hand = model.hero().part(slot);
        hand.setRotation(-140 * outwards);
        hand.moveBy(Point{5 + 9 * outwards, -8} * unitIn(*hand.parent()));
    }
}

AdLayer::AdLayer(Screen& screen) : m_screen(screen), m_poster(addGroup(*this, {.z = 1})) {
    add<ColorLayer>(0, kWhite);
    addTouchShield(*this, windowSize() * (1 / unit()));
    addButton(*this, "ui-close.png", [this] { close_ad(); },
              {.at = onWindow(1, 1), .offset = {-26, -26}, .scale = 1.25f, .z = 2});

    const Point bank{kWordsX + 72, -108};
    addButton(*this, "ui-mm-bt_5.png", [this] { move_bank(); }, {.offset = bank, .scale = 2, .z = 2});
    addLabel(*this, "BANK OF\nVELKOR DEV", {.size = 20}, {.offset = bank + Point{0, 3}, .z = 2});
    hide();
}

void AdLayer::show_ad(Advert advert) {
    m_advert = advert;
    const Poster& poster = advert == Advert::Loan ? kLoanPoster : kFundPoster;

    m_poster.removeAllChildren();
    addRays(m_poster, {.offset = kModelFeet + Point{0, 150}, .scale = 3.5f, .tint = Color{255, 207, 63}});
    addSprite(m_poster, poster.banner,
              {.offset = {0, kBannerY}, .scale = poster.bannerScale, .tint = poster.bannerTint});
    addModel(m_poster, poster.modelLook, {.offset = kModelFeet, .scale = 1.9f});
    if (advert == Advert::Fund) addBanknotes(m_poster);
    addWords(m_poster, poster);
    show();
}

void AdLayer::close_ad() {
    m_advert == Advert::Loan ? show_ad(Advert::Fund) : hide();
}

void AdLayer::move_bank() {
    run(act::sequence({act::delay(0.5f), act::call([this] { m_screen.leaveByTransit(SCENE_BANK); })}));
}

} // namespace mv::notices
