/*
 * Parses the written form of tracks and keyframes, and throws on unknown properties, classes and
 * fields while reading instead of during play. A target is split into a path and either a property
 * or a class and field; a keyframe loses its ease first, and the look of the rest decides between
 * numbers, a picture and a colour. Both keep their source text for ToText, and targets are ordered
 * by it.
 */
#include "engine/motion/animation.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "engine/motion/channels.h"
#include "engine/scene/component.h"
#include "engine/text/strings.h"

namespace {

using Property = TrackTarget::Property;

Property PropertyNamed(std::string_view name) {
    static const std::map<std::string_view, Property> properties{{"position", Property::Position},
                                                                 {"x", Property::X},
                                                                 {"y", Property::Y},
                                                                 {"offset", Property::Offset},
                                                                 {"rotation", Property::Rotation},
                                                                 {"tilt", Property::Tilt},
                                                                 {"scale", Property::Scale},
                                                                 {"stretch", Property::Stretch},
                                                                 {"size", Property::Size},
                                                                 {"color", Property::Color},
                                                                 {"alpha", Property::Alpha},
                                                                 {"sprite", Property::Sprite},
                                                                 {"active", Property::Active}};
    const auto found = properties.find(name);
    if (found == properties.end()) throw std::runtime_error(fmt::format("'{}' cannot be animated", name));
    return found->second;
}

void CheckField(const std::string& className, const std::string& field) {
    const ComponentType* type = ComponentType::Find(className);
    if (!type) throw std::runtime_error(fmt::format("There is no component {}", className));
    // A type that cannot be created gives no sample to ask, so its field name passes unchecked.
    if (!type->create) return;
    Description description;
    // Fields are listed by Describe on an instance, so a component is made just for this question.
    const std::unique_ptr<Component> sample = type->create();
    sample->Describe(description);
    if (!description.FindField(field)) throw std::runtime_error(fmt::format("{} has no field {}", className, field));
}

std::optional<float> NumberIn(std::string_view word) {
    // Truth values become 1 and 0, so they travel in the same channels as numbers.
    if (word == "true" || word == "false") return word == "true" ? 1 : 0;
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word has to be a number: "12px" stops after 12 and gives nothing.
    return error == std::errc() && end == word.end() ? std::optional(number) : std::nullopt;
}

motion::Channels ReadNumbers(const std::vector<std::string>& words) {
    // FromText comes here only when the first word is a number, so only the last needs checking.
    // "0.5" fills all four channels, "10 20" gives 10, 20, 0, 0, and "1 2 3" throws.
    const std::optional<float> first = NumberIn(words.front()), last = NumberIn(words.back());
    if (words.size() > 2 || !last) throw std::runtime_error(fmt::format("'{}' is no keyframe", Join(words, " ")));
    return words.size() == 1 ? motion::Pack(*first) : motion::Pack(Vec2(*first, *last));
}

}  // namespace

TrackTarget TrackTarget::FromText(std::string_view text) {
    TrackTarget target;
    target.text = text;
    // The last slash ends the path: "Body/Arm/alpha" has the path "Body/Arm" and the property
    // alpha.
    if (const std::size_t slash = text.rfind('/'); slash != text.npos) {
        target.path = text.substr(0, slash);
        text.remove_prefix(slash + 1);
    }
    // Searched after the path is cut off, so a dot in a child's name does not count.
    const std::size_t dot = text.find('.');
    if (dot == text.npos) {
        target.property = PropertyNamed(text);
        return target;
    }
    target.property = Property::Field;
    target.className = text.substr(0, dot);
    target.field = text.substr(dot + 1);
    CheckField(target.className, target.field);
    return target;
}

Keyframe Keyframe::FromText(std::string_view text) {
    Keyframe key;
    key.text = text;
    std::vector<std::string> words = SplitNonEmpty(text, ' ');
    // A lone word is the value and is not tried as an ease. In "10 20 OutQuad" the ease is taken
    // off and "10 20" remains.
    if (words.size() > 1) key.ease = ParseEnum<Ease>(words.back());
    if (key.ease) words.pop_back();
    // Only blank text leads here, since an ease is removed only when another word stands before
    // it.
    if (words.empty()) return key;  // no picture

    const std::string value = Join(words, " ");
    if (NumberIn(words.front())) {
        key.numbers = ReadNumbers(words);
    } else if (Contains(value, "/")) {
        key.sprite = Sprite::FromText(value);
    } else {
        Color color;
        ValueFromText(TypeOf<Color>(), &color, value);
        key.numbers = motion::Pack(color);
    }
    return key;
}
