#include "PluginUI_470.h"
#include "BinaryData.h"
#include "EqBandTable.h"
#include <atomic>
#include <thread>

namespace
{
void configureBandSlider (juce::Slider* slider, juce::Slider::Listener& listener)
{
    slider->setRange (0.0, 10.0, 0.1);
    slider->setSliderStyle (juce::Slider::RotaryVerticalDrag);
    slider->setTextBoxStyle (juce::Slider::NoTextBox, false, 82, 15);
    slider->setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xdc222222));
    slider->setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x86393d42));
    slider->addListener (&listener);
}

// Fits the plate centred into the panel, or parks it far outside it.
void drawPlate (juce::Graphics& g, juce::Drawable* plate, bool shown, juce::Rectangle<int> panel)
{
    g.setColour (juce::Colours::black);
    if (plate == nullptr)
        return;
    const float offset = shown ? 0.0f : -2000.0f;
    plate->drawWithin (g, { offset, offset, (float) panel.getWidth(), (float) panel.getHeight() },
                       juce::RectanglePlacement::centred, 1.0f);
}
struct StripSource
{
    juce::Image& strip;
    const char* png;
    int pngSize;
};

// The image cache's key for a picture read from memory: its data's address.
juce::int64 cacheKeyOf (const char* png)
{
    return (juce::int64) (juce::pointer_sized_int) png;
}

// Decoding the strips is nearly all of an editor's first opening, so they are
// decoded side by side. Only the decoding runs on the helper threads: the
// cache starts its own timer when it takes an image, which belongs to the
// calling (message) thread. Each strip is still decoded once and kept by the
// cache. All are done on return.
void decodeStrips (const std::vector<StripSource>& sources)
{
    std::vector<juce::Image> decoded (sources.size());
    std::atomic<size_t> next { 0 };
    const auto decodeRemaining = [&sources, &decoded, &next]
    {
        for (auto i = next++; i < sources.size(); i = next++)
            if (juce::ImageCache::getFromHashCode (cacheKeyOf (sources[i].png)).isNull())
                decoded[i] = juce::ImageFileFormat::loadFrom (sources[i].png, (size_t) sources[i].pngSize);
    };

    // The calling thread takes its share too.
    constexpr int maxThreads = 7;
    const int numHelpers = juce::jlimit (0, maxThreads - 1, juce::SystemStats::getNumCpus() - 1);
    std::vector<std::thread> helpers;
    for (int i = 0; i < numHelpers; ++i)
    {
        try
        {
            helpers.emplace_back (decodeRemaining);
        }
        catch (const std::system_error&)
        {
            break; // fewer helpers; the strips still all get decoded
        }
    }
    decodeRemaining();
    for (auto& helper : helpers)
        helper.join();

    for (size_t i = 0; i < sources.size(); ++i)
    {
        if (decoded[i].isValid())
            juce::ImageCache::addImageToCache (decoded[i], cacheKeyOf (sources[i].png));
        sources[i].strip = juce::ImageCache::getFromMemory (sources[i].png, sources[i].pngSize);
    }
}
} // namespace

PluginUI_470::PluginUI_470()
{
    const auto bands = bandsInOrder();
    for (size_t i = 0; i < bands.size(); ++i)
    {
        auto& slider = bands[i].slider;
        slider = std::make_unique<juce::Slider> (eqBandTable[i].id);
        addAndMakeVisible (slider.get());
        // The editor's binding later replaces this range with the parameter's.
        configureBandSlider (slider.get(), *this);
    }
    eq50->setBounds (82, 31, 79, 305);

    backgroundGray = juce::Drawable::createFromImageData (BinaryData::eq470_bg_gray_png, BinaryData::eq470_bg_gray_pngSize);
    backgroundBlack = juce::Drawable::createFromImageData (BinaryData::eq470_bg_black_png, BinaryData::eq470_bg_black_pngSize);

    numFrames = 51;
    grayTheme = false;

    // All black strips, then all grey ones.
    std::vector<StripSource> strips;
    for (size_t i = 0; i < bands.size(); ++i)
        strips.push_back ({ bands[i].blackStrip, *eqBandTable[i].blackStrip.data, eqBandTable[i].blackStrip.size });
    for (size_t i = 0; i < bands.size(); ++i)
        strips.push_back ({ bands[i].grayStrip, *eqBandTable[i].grayStrip.data, eqBandTable[i].grayStrip.size });
    decodeStrips (strips);

    for (const auto& band : bands)
        band.blackLook = std::make_unique<LookAndFeel_OrvFilmstripSlider> (band.blackStrip, numFrames);
    for (const auto& band : bands)
        band.grayLook = std::make_unique<LookAndFeel_OrvFilmstripSlider> (band.grayStrip, numFrames);
    for (const auto& band : bands)
        band.slider->setLookAndFeel (band.blackLook.get());

    setSize (980, 337);
}

PluginUI_470::~PluginUI_470()
{
    // The sliders go first: none may outlive the look-and-feel it draws with.
    for (const auto& band : bandsInOrder())
        band.slider = nullptr;
    backgroundGray = nullptr;
    backgroundBlack = nullptr;
}

std::vector<PluginUI_470::BandParts> PluginUI_470::bandsInOrder()
{
    return { { eq50, filmstripBlack50, filmstripGray50, lookAndFeelBlack50, lookAndFeelGray50 },
             { eq130, filmstripBlack130, filmstripGray130, lookAndFeelBlack130, lookAndFeelGray130 },
             { eq320, filmstripBlack320, filmstripGray320, lookAndFeelBlack320, lookAndFeelGray320 },
             { eq800, filmstripBlack800, filmstripGray800, lookAndFeelBlack800, lookAndFeelGray800 },
             { eq2000, filmstripBlack2000, filmstripGray2000, lookAndFeelBlack2000, lookAndFeelGray2000 },
             { eq5000, filmstripBlack5000, filmstripGray5000, lookAndFeelBlack5000, lookAndFeelGray5000 },
             { eq12500, filmstripBlack12500, filmstripGray12500, lookAndFeelBlack12500, lookAndFeelGray12500 } };
}

std::vector<juce::Slider*> PluginUI_470::bandSliders()
{
    std::vector<juce::Slider*> sliders;
    for (const auto& band : bandsInOrder())
        sliders.push_back (band.slider.get());
    return sliders;
}

void PluginUI_470::paint (juce::Graphics& g)
{
    drawPlate (g, backgroundGray.get(), grayTheme, getLocalBounds());
    drawPlate (g, backgroundBlack.get(), ! grayTheme, getLocalBounds());
}

void PluginUI_470::resized()
{
    // eq50 keeps the bounds the constructor gave it.
    eq130->setBounds (206, 31, 77, 305);
    eq320->setBounds (329, 31, 77, 305);
    eq800->setBounds (451, 31, 78, 305);
    eq2000->setBounds (574, 31, 78, 305);
    eq5000->setBounds (696, 31, 77, 305);
    eq12500->setBounds (819, 31, 78, 305);
}

void PluginUI_470::sliderValueChanged (juce::Slider*) {}

void PluginUI_470::setGrayTheme (bool gray)
{
    grayTheme = gray;
    for (const auto& band : bandsInOrder())
        band.slider->setLookAndFeel (gray ? band.grayLook.get() : band.blackLook.get());
    repaint();
}
