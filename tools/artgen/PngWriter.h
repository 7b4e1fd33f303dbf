#pragma once

#include <juce_graphics/juce_graphics.h>

namespace artwork
{
// Encodes an image as an 8-bit RGBA PNG: per-row filter chosen by the usual
// smallest-sum rule and deflate at its best level. The output depends on the
// pixels only, so the same picture always gives the same bytes.
juce::MemoryBlock encodePng (const juce::Image& image);
}
