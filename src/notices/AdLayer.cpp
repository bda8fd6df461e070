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
    float productSize;
    float koreanProductSize;
    Text promise;
    float promiseSize;
    Text badge;
    std::string_view banner;
    Scale bannerScale;
    Color bannerTint;
    int modelLook;
};

constexpr Poster kLoanPoster{
    .headline = {"돈이 쪼달려?", "R U IN TROUBLE?"},
    .product = {"벨코르은행 대출을 이용해!", "LOAN OF VELKOR BANK"},
    .productSize = 23,
    .koreanProductSize = 29,
    .promise = {"가끔은 택시도 타야지\n고민하지마! 그냥 빌려.",
                "It is reliable\nfriend of your life!\nNO MORE HEADACHE!"},
    .promiseSize = 15,
    .badge = {"바로신청", "APPLY NOW!"},
    .banner = "ui-ad-red.png",
    .bannerScale = {8, 5},
    .bannerTint = {255, 0, 0},
    .modelLook = 2,
};

constexpr Poster kFundPoster{
    .headline = {"개갑부가 되고싶니?", "WANNA BE\nZILLIONAIRE?"},
    .product = {"그럼 넌\n벨코르데브펀드야 ^^", "VELKOR DEV\nFUND"},
    .productSize = 30,
    .koreanProductSize = 28,
    .promise = {"아주 믿음직스러운 펀드야\n일단 가입하면 너 이미 부자.",
                "Truely trustable Velkor FUND!\nIt makes you super\nrich dramatically!"},
    .promiseSize = 16,
    .badge = {"가입행", "JOIN NOW!!"},
    .banner = "ui-bar1.png",
    // Higher than twelve bars: at their full sizes, its two lines of words would run over its edges.
    .bannerScale = {8, 14.5f},
    .bannerTint = {0, 0, 255},
    .modelLook = 1,
};

// The model stands on the left, and the words run down the right.
constexpr Point kModelFeet{-128, -150};
constexpr float kWordsX = 72;
constexpr float kBannerY = 42;

void addWords(Node& page, const Poster& poster) {
    // No wider than the room left of the close button: on a 3:2 window the Korean fund headline, at its full size,
    // would run into it.
    addLabel(page, poster.headline, {.size = 30, .color = kBlack, .shadow = {}, .fit = {222, 0}},
             {.offset = {kWordsX, 115}});
    // Narrower than the banner: the Korean loan line, at its full size, would run onto her glasses.
    addLabel(
        page, poster.product,
        {.size = poster.productSize, .koreanSize = poster.koreanProductSize, .color = {255, 255, 0}, .fit = {266, 0}},
        {.offset = {kWordsX, kBannerY}});
    addLabel(page, poster.promise, {.size = poster.promiseSize, .color = kBlack, .shadow = {}},
             {.offset = {kWordsX, -28}});

    // Clear of the bank button, which would hide the end of its words.
    Node& badge = addGroup(page, {.offset = {kWordsX - 114, -106}});
    addSprite(badge, "ui-ad-yel.png", {.scale = 1.5f});
    addLabel(badge, poster.badge, {.size = 25, .color = {255, 0, 0}});
}

void addBanknotes(Node& page) {
    addSprite(page, "weapon13-100-1.png", {.offset = kModelFeet + Point{-52, 114}, .scale = 1.5f});
    addSprite(page, "weapon13-100-1.png", {.offset = kModelFeet + Point{62, 116}, .scale = 1.5f, .rotation = -45});
}

} // namespace

void addModel(Node& parent, int look, const Place& place) {
    // A figure's kind counts the types as it does the teams.
    Puppet& model = addPuppet(parent, {.id = look, .team = TYPE_MODEL - teamType(0)}, place);
    model.unscheduleAll();
    model.hero().reset_Animation();
    model.hero().Play_Animation();
    // Whatever her outfit, both hands wear the white left glove holding a slip up before her, the right one
    // mirrored, held low enough that the slips stay clear of the banner.
    for (const auto& [slot, outwards] : {std::pair{rig::SLOT_LHAND, 1.0f}, std::pair{rig::SLOT_RHAND, -1.0f}}) {
        Sprite& hand = model.hero().part(slot);
        hand.setFrame("lhands30-1-2.png");
        hand.setFlipX(slot == rig::SLOT_RHAND);
        hand.setRotation(160 * outwards);
        hand.moveBy(Point{5 + 9 * outwards, -10} * unitIn(*hand.parent()));
    }
    if (look != kFundPoster.modelLook) model.hero().part(rig::SLOT_CAP).hide();
}

AdLayer::AdLayer(Screen& screen) : m_screen(screen), m_poster(addGroup(*this, {.z = 1})) {
    add<ColorLayer>(0, kWhite);
    addTouchShield(*this, windowSize() * (1 / unit()));
    // The close button keeps its size on every window: set finer on finer windows, it was hard to hit there.
    const Size closeSize = pictureSize("ui-close.png");
    addButton(*this, "ui-close.png", [this] { close_ad(); },
              {.at = onWindow(1, 1) - Point{closeSize.width, closeSize.height} * 1.5f, .z = 2});

    // The full-size button must stay inside the narrowest window.
    const Point bank{kWordsX + 54, -108};
    addButton(*this, "ui-mm-bt_5.png", [this] { move_bank(); }, {.offset = bank, .scale = {3, 2.5f}, .z = 2});
    // Over the button, not on it: the button's stretch would stretch its words too.
    addLabel(*this, "BANK OF\nVELKOR DEV", {.size = 20}, {.offset = bank + Point{0, 3}, .z = 2});
    hide();
}

void AdLayer::show_ad(Advert advert) {
    m_advert = advert;
    const Poster& poster = advert == Advert::Loan ? kLoanPoster : kFundPoster;

    m_poster.removeAllChildren();
    addSprite(m_poster, poster.banner,
              {.offset = {0, kBannerY}, .scale = poster.bannerScale, .tint = poster.bannerTint});
    // Her body comes out a little under two and a half UI scales: any larger, she would not fit in a 3:2 window.
    addModel(m_poster, poster.modelLook, {.offset = kModelFeet, .scale = 2.5f, .z = 201});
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
