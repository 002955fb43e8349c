/*
 * Keeps typed key-value pairs in one map that is read from a JSON file at first use and written
 * back as a whole. Every getter and setter goes through Loaded, and a change raises two flags in
 * the store: one asks for a write at the end of the frame, the other says that the file is behind
 * the map. The frame hook hands the text to a background write, and the quit hook writes directly.
 * Since a background write can fail after its flag was cleared, each way of saving first asks
 * whether the last one failed and raises the flag again.
 */
#include "engine/storage/prefs.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <variant>

#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view kFileName = "prefs.json";
// The file has one object for each type, in the order of Value's alternatives.
constexpr const char* kSections[] = {"ints", "floats", "strings"};

// Must follow the order of kSections and of Value's alternatives: section 0 is read as int, 1 as
// float and 2 as string.
Value ValueIn(size_t section, const Json& json) {
    if (section == 0) return json.AsInt();
    if (section == 1) return json.AsFloat();
    return json.AsString();
}

Values Load() {
    Values values;
    if (!Files::HasDataFolder()) return values;
    const std::string path = Files::DataPath(kFileName);
    if (!Files::Exists(path)) return values;

    const Json file = Json::Parse(Files::Read(path).value_or(""));
    for (size_t section = 0; section < std::size(kSections); ++section) {
        const Json& entries = file[kSections[section]];
        // One section that is not an object rejects the whole file: values already read from
        // earlier sections are dropped too, and the file is set aside before a later save can
        // replace it.
        if (!entries.IsObject()) {
            Files::SetAside(path, "it does not hold preferences");
            return {};
        }
        for (int i = 0; i < entries.Count(); ++i) values[entries.Keys()[i]] = ValueIn(section, entries[i]);
    }
    return values;
}

Json ToJson(const Values& values) {
    // Each section starts as an empty object, so a type with no values is still written as one,
    // which Load insists on.
    std::vector sections(std::size(kSections), Json::Object());
    for (const auto& [key, value] : values) {
        // The index of the held alternative picks the section: a float has index 1 and lands in
        // "floats".
        sections[value.index()].Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    Json file;
    for (size_t section = 0; section < sections.size(); ++section) file.Set(kSections[section], sections[section]);
    return file;
}

struct Store {
    std::optional<Values> values;  // read at first use
    bool changedThisFrame = false;
    bool unsaved = false;  // stays true after a failed write, which the next change or the quit tries again
};

GameStatic<Store> store;

Values& Loaded() {
    // The optional tells "not read yet" from "read and empty", so a map emptied by DeleteAll is
    // not filled from the file again.
    if (!store->values) store->values = Load();
    return *store->values;
}

void MarkChanged() { store->changedThisFrame = store->unsaved = true; }

// Gives null for a missing key. The pointer leads into the map and holds until that key is erased
// or the map cleared.
const Value* Find(std::string_view key) {
    const auto found = Loaded().find(key);
    return found == Loaded().end() ? nullptr : &found->second;
}

template <class T>
T Get(std::string_view key, T fallback) {
    // get_if gives null both for a null pointer and for another held type, so a missing key and a
    // key of another type both end in the fallback.
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    // Setting an equal value causes no write. The type counts as well: int 3 over float 3.0
    // differs, replaces it and is saved.
    if (const Value* old = Find(key); old && *old == value) return;
    Loaded()[std::string(key)] = std::move(value);
    MarkChanged();
}

// A write that the writer could not make leaves the changes to be saved again.
void NoteFailedWrite(bool wait) {
    if (Files::HasDataFolder() && Files::BackgroundWriteFailed(Files::DataPath(kFileName), wait)) store->unsaved = true;
}

std::string FileText() { return ToJson(Loaded()).ToPrettyText(); }

// The frame goes on while the disk takes the changes.
void SaveIfChanged() {
    // The flag is cleared before the save, so a change leads to one attempt. In a frame without
    // changes only the outcome of an earlier write is checked; a failure raises unsaved but not
    // this flag, so a full disk is not tried again every frame.
    if (std::exchange(store->changedThisFrame, false)) {
        Prefs::SaveAhead();
    } else {
        NoteFailedWrite(false);
    }
}

const PhaseHook saveEachFrame(Phase::FrameEnd, SaveIfChanged);
const PhaseHook saveAtQuit(Phase::Quit, Prefs::Save);

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Prefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    // The fallback becomes a std::string so that Get looks for the alternative that Value really
    // has; a string_view is not one of them.
    return Get(key, std::string(fallback));
}

std::optional<std::string> Prefs::GetFileName(std::string_view key, std::initializer_list<std::string_view> taken) {
    if (!HasKey(key)) return std::nullopt;
    std::string name = GetString(key);
    // If this key and a taken one both hold "a.dat", the taken key keeps the name and this key
    // loses it, so the order in which callers list the keys decides who stays.
    const auto holder = std::ranges::find_if(
        taken, [&name](std::string_view other) { return HasKey(other) && GetString(other) == name; });
    if (holder != taken.end()) {
        Log::Error(fmt::format("The preference {} holds \"{}\", the file of {}: a new one takes its place", key,
                               name.substr(0, Files::kMostPlainNameBytes), *holder));
    } else if (Files::IsPlainName(name)) {
        return name;
    } else {
        Log::Error(fmt::format("The preference {} holds \"{}\", which is no plain file name: a new one takes its place",
                               key, name.substr(0, Files::kMostPlainNameBytes)));
    }
    // Reached from both error branches. The deletion counts as a change and is saved like any
    // other.
    DeleteKey(key);
    return std::nullopt;
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) {
    if (Loaded().erase(std::string(key)) > 0) MarkChanged();
}

void Prefs::DeleteAll() {
    Loaded().clear();
    MarkChanged();
}

void Prefs::Save() {
    // Asked with wait set, so that the outcome of an earlier background write is known before
    // unsaved is tested; otherwise its failure could go unnoticed here.
    NoteFailedWrite(true);
    if (!store->unsaved || !Files::HasDataFolder()) return;
    if (Files::TryWrite(Files::DataPath(kFileName), FileText())) store->unsaved = false;
}

void Prefs::SaveAhead() {
    NoteFailedWrite(false);
    if (!store->unsaved || !Files::HasDataFolder()) return;
    Files::WriteInBackground(Files::DataPath(kFileName), FileText());
    // Cleared at the handover, before the outcome is known; NoteFailedWrite raises it again after
    // a failure. A second call in the same frame therefore has nothing to write.
    store->unsaved = false;
}

bool Prefs::SaveTogetherWith(std::vector<FileChange> files) {
    NoteFailedWrite(true);
    const bool withPrefs = store->unsaved && Files::HasDataFolder();
    // The preferences join the list only when they have changes; the caller's files are written
    // either way.
    if (withPrefs) files.push_back({Files::DataPath(kFileName), FileText()});
    try {
        Files::WriteTogether(std::move(files));
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
    // Reached only when the joint write did not throw, so after a failure the changes still count
    // as unsaved.
    if (withPrefs) store->unsaved = false;
    return true;
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Loaded()) keys.push_back(key);
    return keys;
}

std::string Prefs::GetAsText(std::string_view key) {
    const Value* value = Find(key);
    return value ? std::visit([](const auto& held) { return Json(held).AsString(); }, *value) : "";
}
