/*
 * Turns a character, a size and an outline into a bitmap in the atlas, with one large master
 * drawing for each character behind it all. The typeface measures a character on first use and
 * remembers it. The master's distance field is read from the pack or drawn when a bitmap first
 * needs it, and each size, outline and shift is sampled from that field. The lock guards the two
 * faces alone, not the typeface's own maps, so the calls that fill those maps must not overlap,
 * while glyph drawing may run on other threads.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/distance_field.h"
#include "engine/render/glyph_pack.h"
#include "engine/render/sdl_handles.h"
#include "engine/scene/engine.h"
#include "engine/storage/packed_file.h"

namespace {

constexpr const char* kMainFace = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
constexpr const char* kFallbackFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMasterEm = 128;  // pixels; every size and outline is derived from one drawing at this size
// The field must still hold true distances as far out as the widest outline reaches: 128 * 0.25 =
// 32 pixels, and 12 to spare.
constexpr int kMasterMargin = static_cast<int>(kMasterEm * Font::kWidestOutline) + 12;
// Rounding to quarter pixels lets nearly equal requests share one bitmap.
constexpr float kSteps = 4;  // of size, outline and shift, to a pixel
constexpr float kLargestEm = 512;
constexpr float kSpaceWidth = 0.26f;  // wider than the face's own, which two outlines would close

using FaceHandle = SdlHandle<TTF_Font, TTF_CloseFont>;

// Drawn once, by the first thread that needs it, or found in the pack.
struct Master {
    std::once_flag drawn;
    std::optional<DistanceField> field;
    Vec2 penInField;
};

struct Character {
    TTF_Font* face = nullptr;
    char32_t code = 0;  // '?' for one that no face has
    float advance = 0;
    Rect ink;  // master pixels from the pen
    // Shared, because a character is copied into its drawing job and the copies must agree on one
    // `drawn` flag; the flag itself cannot be copied.
    std::shared_ptr<Master> master = std::make_shared<Master>();
};

// The faces keep caches, so one thread at a time uses them.
std::mutex& FaceLock() {
    static std::mutex lock;
    return lock;
}

class Typeface {
public:
    Typeface() {
        const std::scoped_lock lock(FaceLock());
        TTF_Init();
        main = Open(kMainFace);
        fallback = Open(kFallbackFace);
        // Only the main face is required. Without the fallback, Measure passes over it and what
        // the main face lacks becomes '?'.
        if (!main) throw std::runtime_error(fmt::format("Cannot open {}: install fonts-dosis", kMainFace));
        source = SourceOfMasters();
        if (const std::string& folder = Engine::Options().builtFolder; !folder.empty()) {
            pack = GlyphPack::Open(folder + "/" + kGlyphPack, source);
        }
    }

    // The face's own characters that the build drew ahead.
    std::optional<GlyphPack::Master> Packed(const Character& character) const {
        return IsMain(character) ? pack.Find(character.code) : std::nullopt;
    }

    bool IsMain(const Character& character) const { return character.face == main.get(); }
    std::uint64_t Source() const { return source; }

    // The reference stays good while more characters are added, since an unordered_map does not
    // move its elements.
    Character& Of(char32_t code) {
        const auto [found, isNew] = characters.try_emplace(code);
        if (isNew) found->second = Measure(code);
        return found->second;
    }

    // The face keeps its pairs in a table that only shaping reads, so they are measured from shaped text.
    float Kerning(char32_t left, char32_t right) {
        // Beyond printable ASCII there is no kerning. Within it both codes fit in a byte, so the
        // key is unique: 'A' and 'V' give 65 << 8 | 86 = 16726.
        if (left <= ' ' || right <= ' ' || left > '~' || right > '~') return 0;
        const auto [found, isNew] = pairs.try_emplace(left << 8 | right);
        if (!isNew) return found->second;
        const std::string a(1, static_cast<char>(left)), b(1, static_cast<char>(right));
        // WidthOf puts a space at either end, and those cancel out here: 2 - 2 - 2 + 2. What is
        // left is the pair's own change. One pixel may be mere rounding and counts as none; -6
        // pixels give -6 / 128, about -0.047 em.
        const int pixels = WidthOf(a + b) - WidthOf(a) - WidthOf(b) + WidthOf("");
        return found->second = std::abs(pixels) > 1 ? static_cast<float>(pixels) / kMasterEm : 0;
    }

private:
    // The face's bytes and the size of the masters: the masters are the same while these are.
    static std::uint64_t SourceOfMasters() {
        std::ifstream file(kMainFace, std::ios::binary);
        const std::string face{std::istreambuf_iterator<char>(file), {}};
        return PackHash(fmt::format("{} {} {}", kMasterEm, kMasterMargin, face));
    }

    static FaceHandle Open(const char* path) {
        FaceHandle face(TTF_OpenFont(path, kMasterEm));
        if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }

    // Takes the face lock itself, so a caller must not hold it: the mutex is not recursive.
    int WidthOf(const std::string& text) const {
        const std::scoped_lock lock(FaceLock());
        int width = 0;
        TTF_SizeUTF8(main.get(), (" " + text + " ").c_str(), &width, nullptr);
        return width;
    }

    // Tries the main face, then the fallback. A code that neither can supply gets the measures and
    // the code of '?'.
    Character Measure(char32_t code) const {
        std::unique_lock lock(FaceLock());
        for (TTF_Font* face : {main.get(), fallback.get()}) {
            int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
            if (!face || !TTF_GlyphIsProvided32(face, code)) continue;
            if (TTF_GlyphMetrics32(face, code, &left, &right, &bottom, &top, &advance) != 0) continue;
            return {face, code, static_cast<float>(advance) / kMasterEm, {Vec2(left, bottom), Vec2(right, top)}};
        }
        // Ends the recursion when even '?' is nowhere: a character with no face, no width and no
        // ink.
        if (code == '?') return {};
        // The call below locks again, which would deadlock if this lock were still held.
        lock.unlock();
        return Measure('?');
    }

    FaceHandle main, fallback;
    std::uint64_t source = 0;
    GlyphPack pack;
    std::unordered_map<char32_t, Character> characters;
    std::unordered_map<char32_t, float> pairs;
};

// Never ended, since the workers may still be drawing with it while the program ends.
Typeface& TheTypeface() {
    static Typeface& typeface = *new Typeface;
    return typeface;
}

// Copies the glyph's alpha into a bitmap with the margin on all sides and makes the field from
// that. The lock covers only the calls on the face; the surface belongs to this call, so the slow
// part runs unlocked. Without a surface the master is blank.
void DrawMaster(const Character& character, Master& drawn) {
    std::unique_lock lock(FaceLock());
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(character.face, character.code, {255, 255, 255, 255}));
    const float ascent = TTF_FontAscent(character.face);
    lock.unlock();
    const int width = surface ? surface->w : 0, height = surface ? surface->h : 0;
    Bitmap master(width + 2 * kMasterMargin, height + 2 * kMasterMargin);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the pitch, in bytes, as a surface may pad them. The blended pixels
        // are ARGB, with alpha in the top byte.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) master.At(x + kMasterMargin, y + kMasterMargin).a = row[x] >> 24;
    }
    // The surface grows to hold ink that lies left of the pen or above the ascent.
    drawn.penInField = {kMasterMargin + std::max(0.f, -character.ink.min.x),
                        kMasterMargin + std::max(ascent, character.ink.max.y)};
    drawn.field.emplace(master);
}

void FindOrDrawMaster(const Character& character, Master& master) {
    if (std::optional<GlyphPack::Master> packed = TheTypeface().Packed(character)) {
        master.penInField = packed->penInField;
        master.field.emplace(std::move(packed->field));
    } else {
        DrawMaster(character, master);
    }
}

Bitmap DrawGlyph(const Character& character, const Rect& box, float scale, float outlinePixels, float shift) {
    Master& master = *character.master;
    // Jobs for several sizes of one character may start together; the first makes the master and
    // the others wait for it.
    std::call_once(master.drawn, [&] { FindOrDrawMaster(character, master); });
    Bitmap bitmap(static_cast<int>(box.Size().x), static_cast<int>(box.Size().y));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // The box has y upwards from the pen, the bitmap and the field downwards, so row 0
            // lies at -box.max.y. Half a pixel leads to the pixel's centre.
            const Vec2 fromPen(box.min.x + x + 0.5f - shift, y + 0.5f - box.max.y);
            // Looked up in master pixels, then scaled back into pixels of this bitmap; positive is
            // outside the letter.
            const float outside = master.field->At(master.penInField + fromPen / scale) * scale;
            // Half covered exactly on the edge, with a ramp one pixel wide. With an outline of 2,
            // a point 1 outside is full, one at 2 is half and one at 2.5 is empty.
            float coverage = Clamp01(0.5f + outlinePixels - outside);
            // Hollow, so that it does not darken a fading letter; it only reaches under the letter's soft edge.
            if (outlinePixels > 0) coverage *= Clamp01(1.75f + outside);
            bitmap.At(x, y) = {255, 255, 255, ToByte(coverage)};
        }
    }
    return bitmap;
}

}  // namespace

float Font::Advance(char32_t code) {
    if (code < ' ') return 0;
    return code == ' ' ? kSpaceWidth : TheTypeface().Of(code).advance;
}

float Font::Kerning(char32_t left, char32_t right) { return TheTypeface().Kerning(left, right); }

// Draws each master afresh and never takes one from an existing pack. It uses a local Master, so
// that moving the field out leaves the typeface's own untouched. Characters without ink, from the
// fallback face or replaced by '?' are left out.
void Font::PackMasters(const std::string& path) {
    Typeface& typeface = TheTypeface();
    std::vector<GlyphPack::Master> masters;
    for (char32_t code = '!'; code <= '~'; ++code) {
        const Character& character = typeface.Of(code);
        if (!typeface.IsMain(character) || character.code != code || character.ink.Size().x <= 0) continue;
        Master drawn;
        DrawMaster(character, drawn);
        masters.push_back({code, drawn.penInField, std::move(*drawn.field)});
    }
    GlyphPack::Write(masters, typeface.Source(), path);
}

Font::Glyph Font::Rasterised(char32_t code, float emPixels, float outline, float shift) {
    if (code <= ' ') return {};
    const Character& character = TheTypeface().Of(code);
    if (character.ink.Size().x <= 0) return {};

    const float em = std::min(emPixels, kLargestEm);
    // An em of 30.1 pixels makes 120 steps, so it is drawn at 30. An outline of 0.125 em is then
    // 15 steps, 3.75 pixels; it rounds up, while a shift of 0.6 rounds down to 2 steps, half a
    // pixel.
    const int emSteps = std::max(1, RoundToInt(em * kSteps));
    const int outlineSteps = CeilToInt(std::min(outline, kWidestOutline) * emSteps);
    const int shiftSteps = FloorToInt(shift * kSteps);
    const float scale = emSteps / kSteps / kMasterEm, outlinePixels = outlineSteps / kSteps;
    const Vec2 low = character.ink.min * scale, high = character.ink.max * scale;
    // Room for the outline, for one master pixel at this scale and for the soft edge. The right
    // side gets one more pixel for the shift. The floor and ceil keep the sides whole, as
    // DrawGlyph needs for its bitmap.
    const float margin = outlinePixels + scale + 1;
    const Rect box{{std::floor(low.x - margin), std::floor(low.y - margin)},
                   {std::ceil(high.x + margin + 1), std::ceil(high.y + margin)}};
    // The key holds all that the bitmap depends on, since box and scale follow from the character
    // and the steps. The job captures by value, so it can outlast this call.
    const AtlasRegion& region = Atlas::Get({-static_cast<int>(code), emSteps, outlineSteps, shiftSteps},
                                           [character, box, scale, outlinePixels, shift = shiftSteps / kSteps] {
                                               return DrawGlyph(character, box, scale, outlinePixels, shift);
                                           });
    // Above the largest em the bitmap is stretched: at 1024 pixels it is drawn at 512 and its box
    // doubled.
    return {&region, {box.min * (emPixels / em), box.max * (emPixels / em)}};
}
