// wildmarch-pictures OUTPUT builds the game's first frame, at the window's own size and with no window, and keeps every
// picture that it rasterised in the pack that the game reads at launch in place of rasterising them again.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <tuple>

#include "app/game_host.h"
#include "engine/base/log.h"
#include "engine/render/picture.h"
#include "engine/render/picture_pack.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wildmarch-pictures OUTPUT\n");
        return 2;
    }
    std::string folder = (fs::temp_directory_path() / "wildmarch-pictures-XXXXXX").string();
    try {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
        Log::SetSink([](LogLevel, std::string_view) {});  // what a launch logs is no news at build time
        std::mutex lock;
        std::vector<PicturePack::Rasterised> pictures;
        Picture::WatchRasterising([&](const Picture& picture, const Bitmap& bitmap) {
            const std::scoped_lock locked(lock);
            pictures.push_back({picture.svg, bitmap});
        });
        {
            LaunchOptions options;
            options.offline = true;
            options.engine.dataFolder = folder;
            GameHost host(options);
            Scenes::Load(GameHost::kFirstScene);
            host.GetEngine().RunFrame(1.f / static_cast<float>(Screen::TargetFrameRate()));
            Renderer::BuildFrame();
            Picture::WatchRasterising({});
        }
        // A pack of a frame that failed would hold the wrong pictures, or none.
        if (Log::ExceptionCount() > 0) throw std::runtime_error(Log::LastException());
        // The checks of whether a picture is plain white rasterise it small; those are not worth keeping.
        std::erase_if(pictures,
                      [](const PicturePack::Rasterised& each) { return each.bitmap.pixels.size() < 64 * 64; });
        // In the order of their drawings and sizes, not of the workers that finished them, so that a build gives
        // the same pack each time.
        std::ranges::sort(pictures, {}, [](const PicturePack::Rasterised& each) {
            return std::tuple(each.svg, each.bitmap.width, each.bitmap.height);
        });
        PicturePack::Write(pictures, argv[1]);
        fs::remove_all(folder);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wildmarch-pictures: %s\n", error.what());
        fs::remove_all(folder);
        return 1;
    }
}
