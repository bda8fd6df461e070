/*
 * Turns ids and codes into display text from constant tables. A character, a fan or a taunt is
 * found by subtracting the first number of its group and using the difference as the row, so the
 * order of the rows is part of the data: one inserted in the middle renames those behind it. Both
 * lookups test the number before they index and end in a fixed text, so an unknown number still
 * yields something to show. Nothing here keeps state, and the returned names view string literals,
 * which last as long as the program.
 */
#include "state/Names.h"

#include "state/Characters.h"
#include "state/Records.h"

namespace mv {

namespace {

// For each team: eleven veterans and eleven juniors by field position, then the hero.
constexpr std::string_view kRosterNames[kTeamCount][23]{
    {"DASH",       "SKIPPER",   "BIG LOU",   "SLUGGO", "MEATLOAF", "STEADY",  "TWIG",      "PEANUT",
     "BUTTONS",    "OLD SMOKE", "PADLOCK",   "ROOKIE", "STILTS",   "BRUISER", "CHUNK",     "KNUCKLES",
     "AVERAGE JO", "BENCHY",    "PIPSQUEAK", "WALLY",  "LOBBER",   "MITTS",   "CAPTAIN OX"},
    {"PEPPER", "GINGER",  "BRISKET",  "T BONE", "POT ROAST", "PICKLE",   "NOODLE",    "CRUMB",
     "RADISH", "TABASCO", "LUNCHBOX", "SPROUT", "CELERY",    "JERKY",    "PUDDING",   "RIBEYE",
     "TOAST",  "PRETZEL", "CAPER",    "NUGGET", "GRAVY",     "STOCKPOT", "BIG SUPPER"},
    {"ZIPPY",    "GUST",    "THUNDER", "HAIL",  "FOGBANK",  "BREEZE",   "DRIZZLE", "FLURRY",
     "PUDDLE",   "TWISTER", "LEVEE",   "WHIFF", "SLEET",    "SNOWBALL", "MONSOON", "SQUALL",
     "OVERCAST", "MISTY",   "DEWDROP", "SLUSH", "MUDSLIDE", "SANDBAG",  "KID BUZZ"},
    {"FERRET", "MAGPIE", "WALRUS",   "BISON",   "HIPPO",    "COYOTE", "HERON",     "GNAT",
     "GOPHER", "COBRA",  "TORTOISE", "MINNOW",  "WEASEL",   "WOMBAT", "MANATEE",   "BADGER",
     "POSSUM", "STORK",  "TADPOLE",  "HAMSTER", "BULLFROG", "CLAM",   "LONG CRANE"},
    {"RIVET",   "SOCKET", "ANVIL",  "SLEDGE",  "BOILER",  "SPANNER", "WIRE",   "TACK",
     "WINGNUT", "PISTON", "VISE",   "SPARKY",  "LADDER",  "MALLET",  "BARREL", "CROWBAR",
     "GASKET",  "DOWEL",  "WASHER", "GROMMET", "BELLOWS", "TOOLBOX", "DOZER"},
    {"CUTLASS",  "BOSUN",   "BALLAST",  "ANCHOR", "BLUBBER", "SALTY", "PLANK",  "SHRIMP",
     "BARNACLE", "HARPOON", "BULKHEAD", "SWAB",   "MAST",    "KEEL",  "GALLEY", "CAPSTAN",
     "DRIFTER",  "SARDINE", "KRILL",    "DINGHY", "CANNON",  "HATCH", "ADMIRAL"},
    {"LOOPHOLE", "MEMO",        "OVERTIME", "DEADLINE", "BONUS",     "AUDIT",  "PENCIL",  "STAPLE",
     "COFFEE",   "SALES PITCH", "FIREWALL", "INTERN",   "RULER",     "BUYOUT", "SURPLUS", "LAYOFF",
     "TEMP",     "TYPO",        "PENNY",    "COMMA",    "SEVERANCE", "VAULT",  "THE BOSS"},
    {"TEMPO",  "RIFF",      "TUBA",      "BONGO",   "BARITONE", "BANJO",  "FIDDLE",  "PICCOLO",
     "KAZOO",  "HIGH NOTE", "BASS DRUM", "JINGLE",  "WHISTLE",  "CYMBAL", "BAGPIPE", "GONG",
     "HUMMER", "REED",      "CHIME",     "UKULELE", "OFF KEY",  "ROADIE", "MAESTRO"},
};

// From CHAR_MERCENARY_1.
constexpr std::string_view kMercenaryNames[]{"SHHH",      "GRAMPS",    "THE SUIT", "DUMPLING", "GRUNK",
                                             "RIOT RITA", "OLD WRAPS", "JUGGLES",  "SIR BUNT", "R2B2"};

// A row with a single name uses it for both looks, because second starts as a copy of first: PULP
// stays PULP, while MOPS can also be AUNTIE SUDS.
struct FanName {
    std::string_view first;
    std::string_view second = first;
};

// From FAN_ORANGE.
constexpr FanName kFanNames[]{
    {"PULP"},       {"HOTHEAD"},
    {"HICCUP"},     {"SAD SID"},
    {"POM"},        {"CHOPS"},
    {"EL FLAN"},    {"MOPS", "AUNTIE SUDS"},
    {"TIKE N PIP"}, {"MISS HOMER", "MS LEDGER"},
};

// Code 100 is row 0 of the second table and 106 is row 6.
constexpr int kFirstTauntAfterMatch = 100;

// The code is the row number. Sixteen rows answer codes 0 to 15, and 16 already falls through to
// kLastTaunt; a seventeenth row would take that code over.
constexpr Text kTauntsBeforeMatch[]{
    {"HEY NEWBIE!\n넌 나를 영원히\n이길 수 없다!!", "HEY NEWBIE,\nYOU WILL\nNEVER\nBEAT ME!"},
    {"니 뚱뚱한 손가락으로\n선수 컨트롤은\n할 수 있겠냐?\nLOL",
     "With your fat\nfingers, can you\neven control\nyour players?\nlol"},
    {"무서워 하지마 아가씨.\n아주 부드럽게 해줄께.\n:D", "Girl, don't\nbe scared.\nI'll be very\ngentle.:D"},
    {"온 몸을 두들겨\n패주마!!!", "I'll beat the\nshit out\nof you!"},
    {"넌 너무 약해서\n지루할 정도야.", "You're such a\nweakling.\nI'm bored!"},
    {"뇌 없는 고기덩어리가\n야구를 한다고?\n재미있는데? LOL", "You meathead\nplay baseball,\nhuh! That's\nfunny! lol"},
    {"니 주먹은 여성스럽고\n부드럽구나!!", "You have\nfeminine hands.\nSuch a soft fist!"},
    {"어이!! 닭대가리야!\n너 이거 어떻게\n플레이하는지는\n알고 하냐? LOL",
     "You chicken,\ndo you know\nhow to play this?\nlol"},
    {"진정한 공포를\n보여주마!!", "I'll let you\nsee real\nhorror!"},
    {"너의 얇고 귀여운\n팔을 보니\n불쌍하기까지 하다.\nLOL", "Your thin,\ncute arms are\njust so pitiable.\nlol"},
    {"LOL.\n니가 내 상대라고?\nLOL", "lol\nYou my\nopponent?\nlol"},
    {"어이 닭대가리야.\n공은 던질 줄 알고\n하는거냐? LOL", "You chicken,\ndo you know\nhow to throw\na ball?lol"},
    {"보고 배워라.\nNEWBIE!", "Watch & learn,\nNewbie!"},
    {"넌 이미 졌다.", "You lost."},
    {"넌 나에게\n아무것도 아니다!!", "You're\nnothing\nto me!"},
    {"내 무쇠주먹을\n받아라!\n부셔주마!!", "Sample my\niron fist.\nI'll destroy\nyou!"},
};

constexpr Text kTauntsAfterMatch[]{
    {"뭐라고 했었지??\n지금은 어때??\nHuh??", "What did you\nsay again?\nWhat now?\nHuh?"},
    {"나 승자. 너 패자", "I am the\nwinner.\nYou are the\nloser."},
    {"아직 안 끝났다!\n일어나!!", "It's not over!\nStand up!"},
    {"내가 야구왕의\n왕이다!!", "I am the king\nof baseball!"},
    {"ㅋㅋㅋㅋㅋㅋㅋ\nㅋㅋㅋㅋㅋㅋㅋㅋ\nㅋㅋㅋㅋㅋㅋㅋㅋ\nㅋㅋㅋㅋㅋㅋㅋㅋ\nㅋㅋㅋㅋㅋㅋㅋㅋ",
     "HAHAHAHAHAHA\nHAHAHAHAHAHA\nHAHAHAHAHAHA\nHAHAHAHAHAHA\nHAHAHAHAHAHA"},
    {"아주 쉽고 재미있었다!\nLOL", "It's been\nso easy and\nfun!\nlol"},
    {"내가 법이다!\n내가 너의 주인이다!", "I am the law!\nI'm your\nmaster!"},
};

// The answer for code 16 and for numbers that neither table covers, such as 50, 107 or a negative
// one.
constexpr Text kLastTaunt{"영혼을\n파괴시켜주마!", "Let me\ndestroy\nyour soul!"};

} // namespace

std::string_view Get_Player_String_Name(int team, int id) {
    // This test has to come first. Mercenary ids follow the roster's, so id - CHAR_ROSTER_00 would
    // land on the hero's name or behind the end of the row.
    if (isMercenary(id)) return kMercenaryNames[id - CHAR_MERCENARY_1];
    // A roster name needs a real team. With any other number the id goes on to the fan test and
    // may end as NOBODY.
    if (isCharacter(id) && isTeam(team)) {
        const auto& names = kRosterNames[team - 1];
        // The hero's name is taken from the end of the row, index 22, and not by offset. The
        // others count from CHAR_ROSTER_00: the id nineteen above it gives WALLY in team 1.
        return names[id == CHAR_TEAM_HERO ? std::ssize(names) - 1 : id - CHAR_ROSTER_00];
    }
    if (id >= FAN_ORANGE && id <= FAN_MODEL) {
        const FanName& name = kFanNames[id - FAN_ORANGE];
        // For fans the team only chooses the look. kFirstLookName is 20, outside the team numbers,
        // so a real team always gets the second name.
        return team == kFirstLookName ? name.first : name.second;
    }
    return "NOBODY";
}

Text Trash_Talk(int code) {
    if (code >= 0 && code < std::ssize(kTauntsBeforeMatch)) return kTauntsBeforeMatch[code];
    // Code 103 becomes row 3, the king of baseball. Code 50 becomes -50, which the lower bound
    // below refuses.
    const int row = code - kFirstTauntAfterMatch;
    return row >= 0 && row < std::ssize(kTauntsAfterMatch) ? kTauntsAfterMatch[row] : kLastTaunt;
}

} // namespace mv
