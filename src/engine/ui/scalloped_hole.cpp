#include "engine/ui/scalloped_hole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/scene/object.h"

REGISTER(ScallopedHole)

namespace {

// In units of the rectangle's side. The hole's points lie on one circle, and a scallop bulges out between each two.
constexpr float kPointRadius = 54.f / 128;
constexpr float kScallopRadius = 17.33f / 128;
constexpr float kRimWidth = 2.f / 128;
// Past the rectangle's corners, where the covers around it take over.
constexpr float kCoverRadius = 0.76f;
constexpr int kStepsPerScallop = 12;
constexpr int kJoinSteps = 10;

using Corners = std::array<DrawList::Corner, 4>;

class Painter {
public:
    Painter(DrawList& list, const Affine& toScreen, Vec2 center, Vec2 side)
        : list(list), white(Atlas::White()), toScreen(toScreen), center(center), side(side) {}

    Vec2 Place(Vec2 inSides) const { return toScreen.Point(center + Vec2(inSides.x * side.x, inSides.y * side.y)); }

    // Between two runs of points, each colour fading from the first run to the second as given.
    void Band(const std::vector<Vec2>& from, const std::vector<Vec2>& to, Color fromColor, Color toColor) {
        for (std::size_t i = 0; i + 1 < from.size(); ++i) {
            const Corners corners{{{Place(from[i]), {}, fromColor},
                                   {Place(from[i + 1]), {}, fromColor},
                                   {Place(to[i + 1]), {}, toColor},
                                   {Place(to[i]), {}, toColor}}};
            list.AddPolygon(white, corners);
        }
    }

    void Disc(Vec2 at, float radius, Color inner, float feather) {
        std::vector<DrawList::Corner> fan;
        std::vector<Vec2> edge, soft;
        for (int i = 0; i <= kJoinSteps; ++i) {
            const Vec2 out = Vec2::FromAngle(360.f * i / kJoinSteps);
            edge.push_back(at + out * radius);
            soft.push_back(at + out * (radius + feather));
            if (i < kJoinSteps) fan.push_back({Place(edge.back()), {}, inner});
        }
        list.AddPolygon(white, fan);
        Band(edge, soft, inner, inner.WithAlpha(0));
    }

private:
    DrawList& list;
    const AtlasRegion& white;
    const Affine& toScreen;
    Vec2 center, side;
};

// A run of the scallop's circle around `middle`, at `radius` from it, from `first` degrees through `span`.
std::vector<Vec2> Arc(Vec2 middle, float radius, float first, float span) {
    std::vector<Vec2> points;
    for (int i = 0; i <= kStepsPerScallop; ++i) {
        points.push_back(middle + Vec2::FromAngle(first + span * i / kStepsPerScallop) * radius);
    }
    return points;
}

}  // namespace

void ScallopedHole::Draw(DrawList& list, float alpha) {
    const Rect box = object->LocalBounds();
    const Affine& toScreen = object->LocalToWorld();
    const float pixels = box.Size().x * toScreen.xAxis.Length();
    if (scallops < 3 || pixels <= 0 || box.Size().y <= 0) return;
    const Color fill = color.WithAlpha(color.a * alpha), edge = rim.WithAlpha(rim.a * alpha);
    const Color clear = edge.WithAlpha(0);
    const float feather = std::min(1 / pixels, kRimWidth);  // a pixel
    Painter painter(list, toScreen, box.Center(), box.Size());

    const float step = 360.f / scallops;
    const float halfChord = kPointRadius * std::sin(step / 2 * kDegToRad);
    const float sagitta = std::sqrt(std::max(kScallopRadius * kScallopRadius - halfChord * halfChord, 0.f));
    const float bulge = std::atan2(halfChord, sagitta) * kRadToDeg;  // half the scallop's angle about its own middle
    const float middleDistance = kPointRadius * std::cos(step / 2 * kDegToRad) - sagitta;
    const auto arc = [&](int i, float radius) {
        const float toward = step * (i + 0.5f);
        return Arc(Vec2::FromAngle(toward) * middleDistance, radius, toward - bulge, 2 * bulge);
    };
    // Every rim over every cover, or the next scallop's cover would cut into a rim where the two meet.
    for (int i = 0; i < scallops; ++i) {
        const std::vector<Vec2> outline = arc(i, kScallopRadius);
        std::vector<Vec2> far;
        for (const Vec2 point : outline) far.push_back(point.Normalized() * kCoverRadius);
        painter.Band(outline, far, fill, fill);
    }
    const float inner = kScallopRadius - kRimWidth / 2, outer = kScallopRadius + kRimWidth / 2;
    for (int i = 0; i < scallops; ++i) {
        painter.Band(arc(i, inner - feather), arc(i, inner), clear, edge);
        painter.Band(arc(i, inner), arc(i, outer), edge, edge);
        painter.Band(arc(i, outer), arc(i, outer + feather), edge, clear);
        // A round join where two scallops meet, on the hole's side, which their rims leave open.
        painter.Disc(Vec2::FromAngle(step * i) * kPointRadius, kRimWidth / 2, edge, feather);
    }
}
