/*
 * Turns a JUCE image into a complete PNG in memory. Each row is read as plain RGBA, tried with all
 * five PNG filters and kept in the cheapest form; the joined rows are then compressed by zlib into
 * a single data chunk. Filters predict from the unfiltered row above, so rows must be handled from
 * top to bottom.
 */
#include "PngWriter.h"

#include <zlib.h>
#include <cstdlib>
#include <vector>

namespace artwork
{
namespace
{
using Bytes = std::vector<uint8_t>;

// Highest byte first, as PNG requires: 1960 becomes 00 00 07 a8.
void appendBigEndian (Bytes& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back ((uint8_t) (v >> shift));
}

// The length counts the data alone, while the checksum covers type and data. The start is kept as
// an index because the inserts may move the buffer.
void appendChunk (Bytes& out, const char* type, const Bytes& data)
{
    appendBigEndian (out, (uint32_t) data.size());
    const auto typeStart = out.size();
    out.insert (out.end(), type, type + 4);
    out.insert (out.end(), data.begin(), data.end());
    const auto crc = crc32 (0, out.data() + typeStart, (uInt) (out.size() - typeStart));
    appendBigEndian (out, (uint32_t) crc);
}

// JUCE holds ARGB pixels premultiplied but PNG wants straight colour; getPixelColour undoes the
// multiplication.
Bytes unpremultipliedRgbaRow (const juce::Image::BitmapData& pixels, int y)
{
    Bytes row ((size_t) pixels.width * 4);
    for (int x = 0; x < pixels.width; ++x)
    {
        const auto c = pixels.getPixelColour (x, y);
        auto* p = row.data() + 4 * x;
        p[0] = c.getRed(); p[1] = c.getGreen(); p[2] = c.getBlue(); p[3] = c.getAlpha();
    }
    return row;
}

// Picks the neighbour closest to a + b - c. With 10, 20 and 12 the estimate is 18, so b wins. Ties
// must go to a, then b, as decoders do.
int paeth (int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs (p - a), pb = std::abs (p - b), pc = std::abs (p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

Bytes filterRow (int type, const Bytes& row, const Bytes& previous)
{
    constexpr size_t bpp = 4;
    Bytes out (row.size() + 1);
    out[0] = (uint8_t) type;
    for (size_t i = 0; i < row.size(); ++i)
    {
        const int a = i >= bpp ? row[i - bpp] : 0;
        const int b = previous[i];
        const int c = i >= bpp ? previous[i - bpp] : 0;
        const int predictor = type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : type == 4 ? paeth (a, b, c) : 0;
        // Wraps modulo 256: 3 minus a prediction of 5 is stored as 254, and the decoder's addition
        // wraps back to 3.
        out[i + 1] = (uint8_t) (row[i] - predictor);
    }
    return out;
}

// Reads bytes as signed, so 254 counts as 2. The leading filter type is left out.
long filterCost (const Bytes& filtered)
{
    long sum = 0;
    for (size_t i = 1; i < filtered.size(); ++i)
        sum += std::abs ((int) (int8_t) filtered[i]);
    return sum;
}

Bytes deflate (const Bytes& raw)
{
    uLongf size = compressBound ((uLong) raw.size());
    Bytes out (size);
    compress2 (out.data(), &size, raw.data(), (uLong) raw.size(), Z_BEST_COMPRESSION);
    out.resize (size);
    return out;
}
} // namespace

juce::MemoryBlock encodePng (const juce::Image& image)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

    Bytes raw;
    Bytes previous ((size_t) pixels.width * 4, 0);
    for (int y = 0; y < pixels.height; ++y)
    {
        const auto row = unpremultipliedRgbaRow (pixels, y);
        Bytes best;
        long bestCost = 0;
        for (int type = 0; type <= 4; ++type)
        {
            auto filtered = filterRow (type, row, previous);
            const auto cost = filterCost (filtered);
            // A tie keeps the lower type.
            if (best.empty() || cost < bestCost)
            {
                best = std::move (filtered);
                bestCost = cost;
            }
        }
        raw.insert (raw.end(), best.begin(), best.end());
        previous = row;
    }

    Bytes header;
    appendBigEndian (header, (uint32_t) pixels.width);
    appendBigEndian (header, (uint32_t) pixels.height);
    header.insert (header.end(), { 8, 6, 0, 0, 0 }); // 8 bits, RGBA, deflate, adaptive filter, not interlaced

    Bytes png { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    appendChunk (png, "IHDR", header);
    appendChunk (png, "IDAT", deflate (raw));
    appendChunk (png, "IEND", {});
    return { png.data(), png.size() };
}
} // namespace artwork
