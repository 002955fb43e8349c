#pragma once

// The two crowd benches time the same frames of their crowd's closing in. A crowd grows denser, and its frames
// dearer, the longer it closes in, so a bench timed for as long as its own speed allows would compare a packed crowd
// with a loose one. Each also counts Box2D's contacts over its timed frames, which shows how dense its crowd was.
namespace crowd_window {

constexpr int kClosingInFrames = 200;  // not timed
constexpr int kTimedFrames = 400;

}  // namespace crowd_window
