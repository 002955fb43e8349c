// Sets described values from YAML. Internal to the loading of assets.
#pragma once

#include "engine/data/describe.h"
#include "engine/data/node.h"
#include "engine/data/references.h"

void ReadValue(const ValueType& type, void* value, const Node& node, ReadingPlace place = {});
// `owner` is the class's name, for messages.
void ReadFields(const Description& description, std::string_view owner, const Node& map, ReadingPlace place);

template <class T>
T ReadAs(const Node& node) {
    T value{};
    ReadValue(TypeOf<T>(), &value, node);
    return value;
}
