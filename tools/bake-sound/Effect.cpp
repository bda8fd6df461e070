/*
 * Renders one effect from a recipe. Each layer's source name picks a function from a table, which
 * reads its words from the left of the argument text and returns raw samples. Those pass through
 * the layer's stages in order, are brought to the layer's own peak level and are mixed in at its
 * start time. The finished mix is then levelled as a whole. An exception from a layer gains the
 * recipe's line number on its way out.
 */
#include "Effect.h"

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace mv::sound {

namespace {

constexpr float kEffectLevel = -13;     // dBFS RMS over an effect's loudest moment,
constexpr double kLoudestMoment = 0.05; // which lasts so many seconds
constexpr float kStageHeadroom = -9;    // dBFS going into each stage, so that resonances and echoes do not clip

/// The words of a layer, taken from the left.
class Arguments {
public:
    explicit Arguments(const std::string& text) : m_in(text) {}

    template <typename T>
    T next(std::string_view what) {
        T value{};
        if (!(m_in >> value)) throw std::runtime_error(fmt::format("expected {}", what));
        return value;
    }

    double seconds() {
        const auto value = next<double>("a length in seconds");
        if (value <= 0) throw std::runtime_error("a length must be above 0");
        return value;
    }

    // Needs at least one number, and throws on a stray word anywhere after it, since the loop ends
    // only when nothing but white space is left.
    std::vector<float> numbers(std::string_view what) {
        std::vector<float> values;
        do values.push_back(next<float>(what));
        while (!(m_in >> std::ws).eof());
        return values;
    }

    // May return an empty text, without throwing. It takes the remainder of the line, so call it
    // last.
    std::string rest() {
        std::string text;
        std::getline(m_in >> std::ws, text);
        return text;
    }

private:
    std::istringstream m_in;
};

float steady(float) {
    return 1;
}

// Halfway through, only an eighth of the loudness is left.
float dyingAway(float progress) {
    return std::pow(1 - progress, 3.f);
}

// Crests a quarter of the way in.
float swelling(float progress) {
    // The square root hurries the first half of the sine: at a progress of 0.25 it gives 0.5,
    // where the sine is 1. Both ends come to 0.
    return std::pow(std::sin(std::numbers::pi_v<float> * std::sqrt(progress)), 2.f);
}

// The envelope is a template parameter so that each variant is a plain function that fits the
// table of sources.
template <Envelope envelope>
Samples tone(Arguments& arguments, const Studio& studio) {
    // Read in a statement of its own, as C++ does not fix the order in which the arguments of one
    // call are evaluated.
    const double seconds = arguments.seconds();
    Samples samples = studio.synthesize(fmt::format("{} {}", seconds, arguments.rest()));
    shape(samples, envelope);
    return samples;
}

Samples whoosh(Arguments& arguments, const Studio&) {
    const double seconds = arguments.seconds();
    Samples samples = wind(seconds, arguments.numbers("a frequency"));
    shape(samples, swelling);
    return samples;
}

// A note of unit length lasts a tenth of a second.
Samples phrase(const std::string& setUp, const std::string& notes, const Studio& studio) {
    // At 150 quarter notes a minute a quarter lasts 0.4 s, and a sixteenth 0.1 s. The set-up needs
    // lines of its own, because ABC directives start a line.
    const auto score = fmt::format("X:1\nT:phrase\nM:none\nL:1/16\nQ:1/4=150\nK:C\n{}\n!ff!{}|\n", setUp, notes);
    return studio.perform(studio.compile(score), 1);
}

Samples play(Arguments& arguments, const Studio& studio) {
    const int program = arguments.next<int>("a General MIDI program");
    return phrase(fmt::format("%%MIDI program {}", program), arguments.rest(), studio);
}

Samples drum(Arguments& arguments, const Studio& studio) {
    const int key = arguments.next<int>("a General MIDI drum");
    // Channel 10 is General MIDI's percussion channel, and the map makes a written C strike the
    // chosen key. "C2 C2" is thus two strokes 0.2 s apart.
    return phrase(fmt::format("%%MIDI channel 10\n%%MIDI drummap C {}", key), arguments.rest(), studio);
}

Samples say(Arguments& arguments, const Studio& studio) {
    const auto voice = arguments.next<std::string>("a voice");
    const int pitch = arguments.next<int>("a pitch");
    const int pace = arguments.next<int>("a pace");
    return studio.speak(voice, pitch, pace, arguments.rest());
}

Samples crowd(Arguments& arguments, const Studio& studio) {
    struct Spectator {
        const char* voice;
        int pitch;
        double delay;
    };
    constexpr Spectator kStand[] = {{"m1", 55, 0},    {"f2", 60, 0.03}, {"m3", 80, 0.07}, {"m7", 35, 0.02},
                                    {"f4", 75, 0.09}, {"m2", 95, 0.05}, {"m4", 68, 0.11}};
    const int pace = arguments.next<int>("a pace");
    const std::string text = arguments.rest();
    Samples mix;
    for (const Spectator& spectator : kStand) {
        Samples voice = studio.speak(spectator.voice, spectator.pitch, pace, text);
        // Brings the voices to a common peak before they are added, so that their balance does not
        // hang on how loud each one was spoken.
        trimToPeak(voice, 0);
        mixInto(mix, voice, framesIn(spectator.delay));
    }
    // Seven voices at full scale can add up to more than full scale, so the sum is brought down
    // before it is filtered.
    trimToPeak(mix, kStageHeadroom);
    return studio.filter(mix, "chorus 0.6 0.9 45 0.6 0.6 3 -t 65 0.5 0.9 4 -s reverb 45");
}

using Source = Samples (*)(Arguments&, const Studio&);
const std::map<std::string, Source> kSources{
    {"strike", tone<dyingAway>},
    {"swell", tone<swelling>},
    {"hold", tone<steady>},
    {"whoosh", whoosh},
    {"play", play},
    {"drum", drum},
    {"say", say},
    {"crowd", crowd},
};

Samples applyStage(Samples samples, const std::string& stage, const Studio& studio) {
    Arguments arguments(stage);
    const auto name = arguments.next<std::string>("an effect");
    if (name == "glide") return glide(samples, arguments.numbers("semitones"));
    // Passes on the whole stage, name included; reading the name above took it only from the
    // stream's copy.
    if (name != "cut") return studio.filter(std::move(samples), stage);

    // A length beyond the end of the samples pads them with silence.
    samples.resize(framesIn(arguments.seconds()));
    // Full level for two thirds of the new length, then a straight line to 0: "cut 0.6" fades over
    // its last 0.2 s.
    shape(samples, [](float progress) { return std::min(1.f, 3 * (1 - progress)); });
    return samples;
}

Samples renderLayer(const Layer& layer, const Studio& studio) {
    const auto source = kSources.find(layer.source);
    if (source == kSources.end()) throw std::runtime_error("no such source: " + layer.source);
    Arguments arguments(layer.arguments);
    Samples samples = source->second(arguments, studio);
    for (const std::string& stage : layer.stages) {
        // Repeated before every stage, so a change of overall level made by one stage does not
        // reach the next. Only the layer's decibels set its final level.
        trimToPeak(samples, kStageHeadroom);
        samples = applyStage(std::move(samples), stage, studio);
    }
    trimToPeak(samples, layer.decibels);
    return samples;
}

} // namespace

Samples renderEffect(const Recipe& recipe, const Studio& studio) {
    Samples mix;
    for (const Layer& layer : recipe.layers) {
        try {
            mixInto(mix, renderLayer(layer, studio), framesIn(layer.start));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", layer.line, error.what()));
        }
    }
    // Taking out low frequencies alters the peak, so this comes before the levels are set.
    removeRumble(mix);
    trimToPeak(mix, 0);
    shape(mix, steady);
    // The recipe's decibels are an offset: -3 puts the loudest moment at -16 dBFS.
    level(mix, kEffectLevel + recipe.decibels, framesIn(kLoudestMoment));
    return mix;
}

} // namespace mv::sound
