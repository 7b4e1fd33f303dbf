#pragma once

// One geometry for the front plates and the fader strips, so that a frame
// drawn where the EQ panel draws it (at its slider's origin, half scale) puts
// the cap exactly on the plate's scale. All lengths are in picture pixels,
// twice the panel's pixels.

#include <array>
#include <cmath>

namespace artwork
{
constexpr int plateWidth = 1960;
constexpr int plateHeight = 674;

constexpr int numFrames = 51;
constexpr int frameHeight = 611;
constexpr float minGainDb = -8.0f;
constexpr float maxGainDb = 8.0f;

struct Band
{
    int hz;
    const char* label;
    float slotCentreX;   // in the plate
    int sliderX;         // the slider's left edge in the panel
    int stripWidth;
};

// Slot centres of the plate and the slider bounds of the EQ panel.
constexpr std::array<Band, 7> bands { {
    { 50,    "50~",    243.5f,  82,  157 },
    { 130,   "130~",   489.0f,  206, 155 },
    { 320,   "320~",   734.5f,  329, 155 },
    { 800,   "800~",   979.5f,  451, 155 },
    { 2000,  "2000~",  1225.0f, 574, 155 },
    { 5000,  "5000~",  1470.5f, 696, 155 },
    { 12500, "12500~", 1715.5f, 819, 155 },
} };

constexpr int sliderY = 31;                        // in the panel
constexpr int frameTopInPlate = 2 * sliderY;       // a frame row is a plate row

// 45 pixels for a slot centred on a half pixel, 46 for one on a whole pixel,
// so both edges fall on pixel boundaries.
inline float slotWidth (const Band& b)
{
    return b.slotCentreX == std::floor (b.slotCentreX) ? 46.0f : 45.0f;
}

constexpr int slotTop = 100;
constexpr int slotBottom = 580;

// The scale: 25 pixels per dB puts every 2 dB mark and every frame step
// (16 / 50 dB = 8 pixels) on whole pixels. Marks and the caps' index lines
// are two rows thick, centred on an odd row boundary, so at half scale each
// is one sharp panel row.
constexpr int zeroDbY = 341;
constexpr int pixelsPerDb = 25;

inline float scaleY (float gainDb) { return (float) zeroDbY - gainDb * (float) pixelsPerDb; }

inline float frameGainDb (int frame)
{
    return minGainDb + (maxGainDb - minGainDb) * (float) frame / (float) (numFrames - 1);
}

// The cap of a frame, in the frame's own pixels.
inline float capCentreYInFrame (int frame) { return scaleY (frameGainDb (frame)) - (float) frameTopInPlate; }
inline float capCentreXInStrip (const Band& b) { return b.slotCentreX - 2.0f * (float) b.sliderX; }

constexpr float capRadius = 31.0f;
} // namespace artwork
