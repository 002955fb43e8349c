// A piece of YAML that remembers where it was written. Internal to the loading of assets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Node {
    enum class Kind { Null, Text, List, Map };

    static Node Parse(std::string_view yaml, std::string_view fileName);
    static Node OfText(std::string text);
    // A lasting copy of a file's name, for `file`.
    static std::string_view KeepFileName(std::string_view fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const Node* Find(std::string_view wanted) const;
    Node* Find(std::string_view wanted);
    // Removes an entry and returns it; null when there is none.
    Node Take(std::string_view wanted);
    void Set(std::string newKey, Node value);
    // Maps merge key by key; anything else is replaced.
    void Override(Node other);
    // Replaces `$name` and `${name}` for the names in a map, and leaves the others for later.
    void Substitute(const Node& parameters);

    // A text, or a list of numbers as "[1,2]"; fails on anything else.
    std::string AsText() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    std::string key;  // of an entry of a map
    std::string text;
    std::vector<Node> items;  // of a list or a map, in order
    std::string_view file;
    int line = 0;
};
