// Pixels in memory, top row first, with alpha that is not multiplied in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// A channel from 0 to 1 as a byte.
inline std::uint8_t ToByte(float channel) {
    return channel > 0 ? (channel < 1 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 255) : 0;
}

struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}
    // From the bytes of a PNG, JPEG or SVG file; empty when they are none.
    static Bitmap Decode(std::string_view bytes);
    // The same for an SVG, which is parsed and rasterised within the call, so that several threads may at once.
    static Bitmap DecodeSvg(std::string_view bytes);

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    // Each new pixel is the average of those that it covers.
    Bitmap Shrunk(int newWidth, int newHeight) const;
    // Gives clear pixels the colour of their neighbours, so that filtering leaves no dark fringe.
    void BleedEdges();
    // Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};
