#include "engine/render/atlas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/base/game_static.h"
#include "engine/render/raster_jobs.h"

namespace {

constexpr int kPageSide = Atlas::kLargestSide + 2;
constexpr std::size_t kLargestShared = 400 * 400;  // pixels; a larger picture gets a page of its own
constexpr int kShelfStep = 8;
constexpr int kFramesBetweenTidying = 600;
constexpr float kSmallestStep = 8;
constexpr float kUnseenStretch = 1.04f;
// Emptied pages whose memory a new page takes: a fresh one of 16 MB would fault in every page of it, some 4,000,
// in the frame that needs it.
constexpr std::size_t kSparePages = 2;
// When the last page is filled so far and none is spare, a worker makes one, faulting its memory in there.
constexpr float kFilledForSpare = 0.5f;

struct KeyHash {
    std::size_t operator()(const AtlasKey& key) const {
        std::size_t hash = 0;
        for (const int part : {key.source, key.width, key.height, key.variant}) hash = hash * 1000003 + part;
        return hash;
    }
};

std::tuple<int, int, int, int> TiedKey(const AtlasKey& key) { return {key.source, key.width, key.height, key.variant}; }

// With its edge repeated once all round, so that filtering neither fades it nor reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        std::copy_n(row, bitmap.width, &padded.At(1, y));
        padded.At(0, y) = row[0];
        padded.At(padded.width - 1, y) = row[bitmap.width - 1];
    }
    return padded;
}

AtlasRegion RegionOf(const std::shared_ptr<AtlasPage>& page, const AtlasPage::Area& padded) {
    const Vec2 texel(1.f / page->bitmap.width, 1.f / page->bitmap.height);
    return {page, Vec2(padded.x + 1, padded.y + padded.height - 1) * texel,
            Vec2(padded.width - 2, 2 - padded.height) * texel};
}

// A page that is filled in rows of pictures of about one height.
class SharedPage {
public:
    // With the pixels of a page that nothing draws any more, when there is one: only what is placed is ever read.
    SharedPage(std::vector<std::shared_ptr<AtlasPage>>& spare, int& madeFresh) {
        const auto unused = std::ranges::find_if(spare, [](const auto& old) { return old.use_count() == 1; });
        if (unused != spare.end()) {
            page->bitmap = std::move((*unused)->bitmap);
            spare.erase(unused);
        } else {
            page->bitmap = Bitmap(kPageSide, kPageSide);
            ++madeFresh;
        }
    }

    std::optional<AtlasRegion> Place(const Bitmap& bitmap) {
        Shelf* shelf = ShelfFor(bitmap);
        if (!shelf) return std::nullopt;
        const AtlasPage::Area area{shelf->used, shelf->y, bitmap.width, bitmap.height};
        shelf->used += bitmap.width;
        for (int y = 0; y < bitmap.height; ++y) {
            std::copy_n(&bitmap.At(0, y), bitmap.width, &page->bitmap.At(area.x, area.y + y));
        }
        page->written.push_back(area);
        return RegionOf(page, area);
    }

    const std::shared_ptr<AtlasPage>& Page() const { return page; }
    // Of its height, in rows begun.
    float Filled() const {
        return shelves.empty() ? 0 : static_cast<float>(shelves.back().y + shelves.back().height) / kPageSide;
    }

private:
    struct Shelf {
        int y, height, used;
    };

    Shelf* ShelfFor(const Bitmap& bitmap) {
        const int height = (bitmap.height + kShelfStep - 1) / kShelfStep * kShelfStep;
        for (Shelf& shelf : shelves) {
            const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
            if (suits && shelf.used + bitmap.width <= kPageSide) return &shelf;
        }
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        return y + height <= kPageSide ? &shelves.emplace_back(Shelf{y, height, 0}) : nullptr;
    }

    std::shared_ptr<AtlasPage> page = std::make_shared<AtlasPage>();
    std::vector<Shelf> shelves;
};

struct Entry {
    Bitmap padded;  // empty when it has a page of its own
    AtlasRegion region;
    std::size_t bytes = 0;
    std::int64_t lastFrame = 0;
};

// A picture that the workers are rasterising.
struct Queued {
    std::shared_ptr<RasterJobs::Job> job;
    std::shared_ptr<Bitmap> bitmap;  // padded, once the job is done
};

struct Store {
    std::unordered_map<AtlasKey, Entry, KeyHash> entries;
    std::unordered_map<AtlasKey, Queued, KeyHash> queued;
    std::unordered_map<AtlasKey, int, KeyHash> held;  // pictures that a screen will surely show, kept though unseen
    bool gathering = false, gathered = false;
    int settledFrames = 0;
    std::size_t bytes = 0;
    std::vector<SharedPage> pages;
    std::vector<std::shared_ptr<AtlasPage>> spare;  // emptied, the latest last; not counted as kept
    Queued spareMade;                               // a page's memory being made ahead
    std::size_t pagesNeeded = 1;                    // by the frame that followed the last emptying
    std::int64_t frame = 0, emptiedFrame = 0;
    int pagesMadeFresh = 0;
    // The entries found lately, by a few bits of their hash: a crowd asks for the same few pictures again and again.
    std::array<std::pair<AtlasKey, Entry*>, 256> recent{};
    std::vector<AtlasKey> sizesNow, sizesBefore;  // the second sorted; flat, since every sprite of the UI adds two
    std::unordered_map<int, float> largestNow, largestBefore;  // pixels, by source
    bool still = false;
    std::vector<Atlas::Wait> waits;  // of this frame

    AtlasRegion Place(const Bitmap& padded) {
        for (SharedPage& page : pages) {
            if (std::optional<AtlasRegion> region = page.Place(padded)) return *region;
        }
        return *pages.emplace_back(spare, pagesMadeFresh).Place(padded);
    }

    // Pictures spread over several pages break batches. Those still in use move to a fresh page as they are drawn.
    void EmptyPagesIfSpilled() {
        if (frame == emptiedFrame + 1 && emptiedFrame > 0) pagesNeeded = std::max<std::size_t>(pages.size(), 1);
        const bool mayFitAgain = pages.size() > 1 && frame > emptiedFrame + kFramesBetweenTidying;
        if (pages.size() <= pagesNeeded && !mayFitAgain) return;
        for (const SharedPage& page : pages) spare.push_back(page.Page());
        if (spare.size() > kSparePages) spare.erase(spare.begin(), spare.end() - kSparePages);
        pages.clear();
        emptiedFrame = frame;
        for (auto& [key, entry] : entries) {
            if (!entry.padded.pixels.empty()) entry.region = {};
        }
    }

    // A shared page takes it when it is first drawn. Padded where it was rasterised, which for a picture of the
    // workers' spares the game's thread the copy and the faults of its fresh memory, some 500 for a backdrop.
    void Keep(const AtlasKey& key, Bitmap padded) {
        Entry& entry = entries[key];
        entry.bytes = padded.pixels.size() * sizeof(Pixel) + sizeof(Entry);
        entry.lastFrame = frame;
        bytes += entry.bytes;
        if (padded.pixels.size() > kLargestShared) {
            const AtlasPage::Area all{0, 0, padded.width, padded.height};
            entry.region = RegionOf(std::make_shared<AtlasPage>(AtlasPage{std::move(padded), {all}}), all);
        } else {
            entry.padded = std::move(padded);
        }
    }

    // What was prepared ahead is kept once it is done, out of sight until it is drawn.
    void KeepPrepared() {
        for (auto queued = this->queued.begin(); queued != this->queued.end();) {
            if (!RasterJobs::IsDone(*queued->second.job)) {
                ++queued;
                continue;
            }
            try {
                RasterJobs::Finish(*queued->second.job);
                if (!entries.contains(queued->first)) Keep(queued->first, std::move(*queued->second.bitmap));
            } catch (...) {
                // Rasterised again when it is drawn, where what went wrong is heard of.
            }
            queued = this->queued.erase(queued);
        }
    }

    // A new page, as a run fills the one the menu left, would otherwise be fresh memory faulted in by the frame.
    void MakeSpareAhead() {
        if (spareMade.job) {
            if (!RasterJobs::IsDone(*spareMade.job)) return;
            RasterJobs::Finish(*spareMade.job);
            spare.insert(spare.begin(), std::make_shared<AtlasPage>(AtlasPage{std::move(*spareMade.bitmap), {}}));
            spareMade = {};
            return;
        }
        const bool spareUnused = std::ranges::any_of(spare, [](const auto& page) { return page.use_count() == 1; });
        if (spareUnused || pages.empty() || pages.back().Filled() < kFilledForSpare) return;
        spareMade.bitmap = std::make_shared<Bitmap>();
        spareMade.job =
            RasterJobs::Start([bitmap = spareMade.bitmap] { *bitmap = Bitmap(kPageSide, kPageSide); }, false);
    }

    void ForgetOldestOverBudget() {
        if (bytes <= Atlas::kBudget) return;
        std::vector<decltype(entries)::iterator> unseen;
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (entry->second.lastFrame < frame - 1 && !held.contains(entry->first)) unseen.push_back(entry);
        }
        std::ranges::sort(unseen, {}, [](auto entry) { return entry->second.lastFrame; });
        for (const auto entry : unseen) {
            if (bytes <= Atlas::kBudget * 3 / 4) return;
            bytes -= entry->second.bytes;
            entries.erase(entry);
        }
    }
};

GameStatic<Store> store;

}  // namespace

void Atlas::BeginFrame(bool still) {
    ++store->frame;
    store->still = still;
    store->sizesBefore.swap(store->sizesNow);
    std::ranges::sort(store->sizesBefore, {}, TiedKey);
    store->sizesNow.clear();
    store->waits.clear();
    store->largestBefore.swap(store->largestNow);
    store->largestNow.clear();
    store->KeepPrepared();
    store->recent.fill({});  // forgetting may have erased them
    store->ForgetOldestOverBudget();
    store->EmptyPagesIfSpilled();
    store->MakeSpareAhead();
}

const AtlasRegion* Atlas::Find(const AtlasKey& key) {
    const std::size_t hash = KeyHash()(key);
    auto& [recentKey, recentEntry] = store->recent[hash % store->recent.size()];
    if (!recentEntry || recentKey != key) {
        const auto found = store->entries.find(key);
        if (found == store->entries.end()) return nullptr;
        recentKey = key;
        recentEntry = &found->second;
    }
    Entry& entry = *recentEntry;
    entry.lastFrame = store->frame;
    if (!entry.region.page) entry.region = store->Place(entry.padded);
    return &entry.region;
}

const AtlasRegion& Atlas::Missing(const AtlasKey& key, std::function<Bitmap()> rasterise) {
    if (store->gathering) {
        Queue(key, std::move(rasterise), true);
        store->gathered = true;
        static const AtlasRegion nothing;
        return nothing;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto waited = [&start, &key] {
        store->waits.push_back({key, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()});
    };
    if (auto queued = store->queued.extract(key)) {
        RasterJobs::Finish(*queued.mapped().job);
        waited();
        return Add(key, std::move(*queued.mapped().bitmap));
    }
    Bitmap padded = Padded(rasterise());
    waited();
    return Add(key, std::move(padded));
}

void Atlas::Queue(const AtlasKey& key, std::function<Bitmap()> rasterise, bool soon) {
    if (const auto queued = store->queued.find(key); queued != store->queued.end()) {
        if (soon) RasterJobs::Hurry(queued->second.job);
        return;
    }
    auto bitmap = std::make_shared<Bitmap>();
    auto job = RasterJobs::Start([bitmap, rasterise = std::move(rasterise)] { *bitmap = Padded(rasterise()); }, soon);
    store->queued.emplace(key, Queued{std::move(job), std::move(bitmap)});
}

void Atlas::Prepare(const AtlasKey& key, std::function<Bitmap()> rasterise, bool hold) {
    if (hold) ++store->held[key];
    if (!store->entries.contains(key)) Queue(key, std::move(rasterise), false);
}

const AtlasRegion* Atlas::StandIn(const AtlasKey& wanted, const AtlasKey& standIn, std::function<Bitmap()> rasterise) {
    if (store->still || store->entries.contains(wanted)) return nullptr;
    const AtlasRegion* kept = Find(standIn);
    // Among the work for the frames drawn, since it is seen: before the pictures that screens ask for ahead.
    if (kept && !store->queued.contains(wanted)) Queue(wanted, std::move(rasterise), true);
    return kept;
}

void Atlas::Release(const AtlasKey& key) {
    const auto held = store->held.find(key);
    if (held != store->held.end() && --held->second <= 0) store->held.erase(held);
}

void Atlas::BeginGathering() {
    store->gathering = true;
    store->gathered = false;
}

bool Atlas::EndGathering() {
    store->gathering = false;
    store->settledFrames = store->gathered ? 0 : store->settledFrames + 1;
    return store->gathered;
}

int Atlas::SettledFrames() { return store->settledFrames; }

const AtlasRegion& Atlas::Add(const AtlasKey& key, Bitmap padded) {
    store->Keep(key, std::move(padded));
    return *Find(key);
}

const AtlasRegion& Atlas::White() {
    return Get({}, [] { return Bitmap(1, 1, {255, 255, 255, 255}); });
}

bool Atlas::IsAtRest(int source, Vec2 pixels) {
    // Fine enough for any tween to show, and coarse enough to hide the rounding errors of something that only moves.
    constexpr float kStepsPerPixel = 256;
    const AtlasKey size{source, RoundToInt(pixels.x * kStepsPerPixel), RoundToInt(pixels.y * kStepsPerPixel), 1};
    const AtlasKey anySize{source, 0, 0, 0};
    store->sizesNow.push_back(size);
    store->sizesNow.push_back(anySize);
    const auto seenBefore = [](const AtlasKey& key) {
        return std::ranges::binary_search(store->sizesBefore, TiedKey(key), {}, TiedKey);
    };
    return store->still || seenBefore(size) || !seenBefore(anySize);
}

float Atlas::SizeStep(float pixels) {
    const float least = std::clamp<float>(pixels / kUnseenStretch, kSmallestStep, kPageSide);
    const float power = std::bit_floor(static_cast<unsigned>(least));
    if (least == power) return power;
    return least <= power * 1.5f ? power * 1.5f : power * 2;
}

float Atlas::StepAbove(float step) { return SizeStep((step + 1) * kUnseenStretch); }

float Atlas::Growth(int source, float longestPixels) {
    float& largest = store->largestNow[source];
    largest = std::max(largest, longestPixels);
    const auto before = store->largestBefore.find(source);
    return before == store->largestBefore.end() ? 0 : longestPixels / before->second;
}

std::span<const Atlas::Wait> Atlas::Waits() { return store->waits; }

int Atlas::PagesMadeFresh() { return store->pagesMadeFresh; }

std::size_t Atlas::BytesKept() { return store->bytes + store->pages.size() * kPageSide * kPageSide * sizeof(Pixel); }
