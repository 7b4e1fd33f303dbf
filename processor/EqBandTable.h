#pragma once

#include "BinaryData.h"
#include <array>
#include <cstddef>

// The seven EQ bands, 50 Hz first: everything that differs from band to band,
// in one place. The label names the band on the panel and in the parameter
// ID; the filter is designed at `centreFrequency`, which differs from it.
struct EqBand
{
    // One picture strip of 51 fader frames, as embedded in BinaryData.
    struct Strip
    {
        const char* const* data;
        int size;
    };

    const char* id;
    const char* label;
    float centreFrequency;
    // Q at 0 dB, at +-4 dB and at +-8 dB.
    float qStart, qCentre, qEnd;
    const char* tooltip;
    Strip blackStrip, grayStrip;
};

inline constexpr std::size_t numEqBands = 7;

inline constexpr std::array<EqBand, numEqBands> eqBandTable { {
    { "eq50", "EQ 50", 51.596f, 0.2f, 0.492f, 0.856f, "Adjusts the 50 Hz band.",
      { &BinaryData::eq470Black50_stitched51f_png, BinaryData::eq470Black50_stitched51f_pngSize },
      { &BinaryData::eq470Gray50_stitched51f_png, BinaryData::eq470Gray50_stitched51f_pngSize } },
    { "eq130", "EQ 130", 139.0f, 0.1f, 0.295f, 0.862f, "Adjusts the 130 Hz band.",
      { &BinaryData::eq470Black130_stitched51f_png, BinaryData::eq470Black130_stitched51f_pngSize },
      { &BinaryData::eq470Gray130_stitched51f_png, BinaryData::eq470Gray130_stitched51f_pngSize } },
    { "eq320", "EQ 320", 337.21f, 0.2f, 0.567f, 1.051f, "Adjusts the 320 Hz band.",
      { &BinaryData::eq470Black320_stitched51f_png, BinaryData::eq470Black320_stitched51f_pngSize },
      { &BinaryData::eq470Gray320_stitched51f_png, BinaryData::eq470Gray320_stitched51f_pngSize } },
    { "eq800", "EQ 800", 817.37f, 0.117f, 0.431f, 1.06f, "Adjusts the 800 Hz band.",
      { &BinaryData::eq470Black800_stitched51f_png, BinaryData::eq470Black800_stitched51f_pngSize },
      { &BinaryData::eq470Gray800_stitched51f_png, BinaryData::eq470Gray800_stitched51f_pngSize } },
    { "eq2000", "EQ 2000", 2405.2f, 0.27f, 0.602f, 1.191f, "Adjusts the 2 kHz band.",
      { &BinaryData::eq470Black2000_stitched51f_png, BinaryData::eq470Black2000_stitched51f_pngSize },
      { &BinaryData::eq470Gray2000_stitched51f_png, BinaryData::eq470Gray2000_stitched51f_pngSize } },
    { "eq5000", "EQ 5000", 5793.7f, 0.131f, 0.425f, 1.036f, "Adjusts the 5 kHz band.",
      { &BinaryData::eq470Black5000_stitched51f_png, BinaryData::eq470Black5000_stitched51f_pngSize },
      { &BinaryData::eq470Gray5000_stitched51f_png, BinaryData::eq470Gray5000_stitched51f_pngSize } },
    { "eq12500", "EQ 12500", 13432.0f, 0.143f, 0.407f, 1.363f, "Adjusts the 12.5 kHz band.",
      { &BinaryData::eq470Black12500_stitched51f_png, BinaryData::eq470Black12500_stitched51f_pngSize },
      { &BinaryData::eq470Gray12500_stitched51f_png, BinaryData::eq470Gray12500_stitched51f_pngSize } },
} };
