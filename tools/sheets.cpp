// Draws folders of SVG art as labelled contact sheets, with the rasteriser that the game itself uses.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* usage = R"(usage: wildmarch-sheets [OPTION]... FOLDER_OR_SVG...
Writes PNG sheets for each folder of pictures, subfolders included, and prints their paths.
  --out DIR      where the sheets go (build/sheets)
  --name NAME    puts all the pictures on sheets of this name, whatever their folder
  --size PIXELS  the large drawing (160)
  --play PIXELS  the drawing at play size (56)
  --ground SVG   what lies under that (the folder's own ground.svg, else the beach)
)";

// The width and height are limits, not fixed sizes: a sheet with few pictures comes out smaller,
// and one cell larger than a limit still gets a sheet.
constexpr int sheetWidth = 1600;
constexpr int maxSheetHeight = 1400;
constexpr int margin = 8;
constexpr int labelHeight = 22;
constexpr int fontSize = 15;
constexpr int groundTileSize = 384;
constexpr SDL_Color pageColour{0x4d, 0x47, 0x85, 0xff};
constexpr SDL_Color sandColour{0xf0, 0xd9, 0xa0, 0xff};
constexpr SDL_Color labelColour{0xff, 0xff, 0xff, 0xff};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Pictures = std::vector<fs::path>;

struct Options {
    fs::path out = "build/sheets";
    std::string name;
    int size = 160;
    int play = 56;
    fs::path ground;
    std::vector<fs::path> inputs;

    int CellWidth() const { return std::max(size, play) + 2 * margin; }
    // The four margins are one above and below each of the two drawings. DrawSheet stacks its
    // three areas to exactly this height, so change both together.
    int CellHeight() const { return size + play + labelHeight + 4 * margin; }
    // At least one column, even when a cell is wider than the sheet, because DrawSheet divides by
    // the column count.
    int Columns() const { return std::max(1, sheetWidth / CellWidth()); }
    // With the default sizes a cell is 176 by 270 pixels, which gives 9 columns and 5 rows, so 45
    // pictures.
    int PicturesPerSheet() const { return Columns() * std::max(1, maxSheetHeight / CellHeight()); }
};

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (!argument.starts_with("--")) {
            options.inputs.emplace_back(argument);
            continue;
        }
        // Every option takes a value, so this steps onto it; an option that comes last has none
        // and ends in the usage text.
        if (++i == arguments.size()) {
            throw std::runtime_error(usage);
        }
        const std::string value = arguments[i];
        if (argument == "--out") {
            options.out = value;
        } else if (argument == "--name") {
            options.name = value;
        } else if (argument == "--size") {
            options.size = std::stoi(value);
        } else if (argument == "--play") {
            options.play = std::stoi(value);
        } else if (argument == "--ground") {
            options.ground = value;
        } else {
            throw std::runtime_error(usage);
        }
    }
    if (options.inputs.empty() || options.size < 1 || options.play < 1) {
        throw std::runtime_error(usage);
    }
    return options;
}

// Takes ownership of a fresh surface and turns a null one into an exception, so callers can pass a
// load or render call straight in. SDL_image and SDL_ttf report through SDL_GetError as well.
Surface Own(SDL_Surface* surface, const std::string& what) {
    if (surface == nullptr) {
        throw std::runtime_error(what + ": " + SDL_GetError());
    }
    return {surface, SDL_FreeSurface};
}

// Fits the picture into a square, keeping its shape.
Surface Rasterise(const fs::path& picture, int side) {
    // The SVG loader leaves the stream open, so it is closed here.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(picture.c_str(), "rb"), SDL_RWclose);
    return Own(file ? IMG_LoadSizedSVG_RW(file.get(), side, side) : nullptr, picture.string());
}

void Fill(SDL_Surface& sheet, const SDL_Rect* area, SDL_Color colour) {
    SDL_FillRect(&sheet, area, SDL_MapRGB(sheet.format, colour.r, colour.g, colour.b));
}

void DrawCentred(SDL_Surface& sheet, const Surface& picture, const SDL_Rect& area) {
    // The offsets go negative when the picture is larger than the area: a label 200 pixels wide in
    // a 176 pixel cell starts 12 pixels to the left, and the clip below cuts both ends evenly.
    SDL_Rect place{area.x + (area.w - picture->w) / 2, area.y + (area.h - picture->h) / 2, 0, 0};
    SDL_SetClipRect(&sheet, &area);
    SDL_BlitSurface(picture.get(), nullptr, &sheet, &place);
    // The clip belongs to the sheet and would cut off later drawing elsewhere if it stayed.
    SDL_SetClipRect(&sheet, nullptr);
}

void DrawGround(SDL_Surface& sheet, const fs::path& ground, const SDL_Rect& strip) {
    // Sand goes down first, so it shows where there is no ground picture or where that picture is
    // transparent.
    Fill(sheet, &strip, sandColour);
    if (!fs::exists(ground)) {
        return;
    }
    const Surface tile = Rasterise(ground, groundTileSize);
    for (int x = 0; x < strip.w; x += tile->w) {
        for (int y = 0; y < strip.h; y += tile->h) {
            // The area is cut to the strip's height, so a strip 72 pixels high shows the middle 72
            // rows of a tile 384 high.
            DrawCentred(sheet, tile, {strip.x + x, strip.y + y, tile->w, std::min(tile->h, strip.h - y)});
        }
    }
}

fs::path GroundFor(const fs::path& picture, const Options& options) {
    if (!options.ground.empty()) {
        return options.ground;
    }
    const fs::path own = picture.parent_path() / "ground.svg";
    return fs::exists(own) ? own : "assets/art/worlds/beach/ground.svg";
}

// Needs at least one picture, since an empty span would make the column count zero and the next
// line divide by it. WriteSheets never passes one.
Surface DrawSheet(std::span<const fs::path> pictures, const Options& options, TTF_Font& font) {
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(count, options.Columns());
    // Rounds up, so 11 pictures in 9 columns take 2 rows.
    const int rows = (count + columns - 1) / columns;
    const int width = options.CellWidth();
    Surface sheet =
        Own(SDL_CreateRGBSurfaceWithFormat(0, columns * width, rows * options.CellHeight(), 24, SDL_PIXELFORMAT_RGB24),
            "sheet");
    Fill(*sheet, nullptr, pageColour);

    for (int i = 0; i < count; ++i) {
        const fs::path& picture = pictures[i];
        // With the default sizes, picture 10 is in column 1 of row 1: its large area starts at
        // (176, 270), its label at y 446 and its small area at y 468, ending at 540 where the next
        // row begins.
        const SDL_Rect large{i % columns * width, i / columns * options.CellHeight(), width, options.size + 2 * margin};
        const SDL_Rect label{large.x, large.y + large.h, width, labelHeight};
        const SDL_Rect small{large.x, label.y + label.h, width, options.play + 2 * margin};
        if (i % columns == 0) {
            // The ground spans the whole row, so it must be drawn before the row's first small
            // picture. That picture chooses it for all its neighbours, even those from other
            // folders.
            DrawGround(*sheet, GroundFor(picture, options), {0, small.y, sheet->w, small.h});
        }
        DrawCentred(*sheet, Rasterise(picture, options.size), large);
        DrawCentred(*sheet, Own(TTF_RenderUTF8_Blended(&font, picture.stem().c_str(), labelColour), "label"), label);
        DrawCentred(*sheet, Rasterise(picture, options.play), small);
    }
    return sheet;
}

// "assets/art/worlds/beach/palm.svg" belongs on the sheet "worlds_beach".
std::string SheetName(const fs::path& picture) {
    std::string name;
    for (const fs::path& folder : fs::absolute(picture).lexically_normal().parent_path().relative_path()) {
        // A folder called "art" clears what was gathered before it, so only the folders below the
        // last one count. Without one, the whole absolute path is used: "/tmp/pics/a.svg" gives
        // "tmp_pics".
        name = folder == "art" ? "" : name + (name.empty() ? "" : "_") + folder.string();
    }
    return name.empty() ? "art" : name;
}

Pictures FindPictures(const fs::path& input) {
    if (!fs::is_directory(input)) {
        // A path that is not a folder is passed on unchecked, whatever its extension; if it is
        // missing, Rasterise throws.
        return {input};
    }
    Pictures pictures;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(input)) {
        if (entry.path().extension() == ".svg") {
            pictures.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, and sorting keeps each picture in the same place from
    // run to run.
    std::ranges::sort(pictures);
    return pictures;
}

// Folders from different inputs that give the same sheet name share a group, in the order of the
// inputs. A picture reached through two inputs appears twice.
std::map<std::string, Pictures> GroupBySheet(const Options& options) {
    std::map<std::string, Pictures> groups;
    for (const fs::path& input : options.inputs) {
        for (const fs::path& picture : FindPictures(input)) {
            groups[options.name.empty() ? SheetName(picture) : options.name].push_back(picture);
        }
    }
    return groups;
}

void WriteSheets(const std::string& name, std::span<const fs::path> pictures, const Options& options, TTF_Font& font) {
    for (int page = 1; !pictures.empty(); ++page) {
        // At least 1, so the span shrinks on each pass and the loop ends. 100 pictures at 45 a
        // sheet give NAME.png, NAME_2.png and NAME_3.png, the last with 10.
        const size_t count = std::min<size_t>(pictures.size(), options.PicturesPerSheet());
        const fs::path file = options.out / (name + (page == 1 ? "" : "_" + std::to_string(page)) + ".png");
        if (IMG_SavePNG(DrawSheet(pictures.first(count), options, font).get(), file.c_str()) != 0) {
            throw std::runtime_error(file.string() + ": " + SDL_GetError());
        }
        std::cout << fs::absolute(file).string() << '\n';
        pictures = pictures.subspan(count);
    }
}

void Run(const Options& options) {
    // The font is opened only once SDL_ttf has started, and either failure leaves a null font for
    // the check below.
    const Font font(TTF_Init() == 0 ? TTF_OpenFont(SHEET_FONT, fontSize) : nullptr, TTF_CloseFont);
    if (!font) {
        throw std::runtime_error(std::string(SHEET_FONT ": ") + SDL_GetError());
    }
    fs::create_directories(options.out);
    for (const auto& [name, pictures] : GroupBySheet(options)) {
        WriteSheets(name, pictures, options, *font);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Skips the program's name. Bad usage and failed drawing both arrive below as exceptions;
        // sheets already written stay on disk.
        Run(ReadOptions(std::span(argv, argc).subspan(1)));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
