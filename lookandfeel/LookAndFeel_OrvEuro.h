#pragma once

#include <JuceHeader.h>

// The interface's base look: the dark palette, one typeface for every font
// that names none of its own, and the slider text box in Inconsolata Bold.
// The top panel makes one instance the process-wide default.
class LookAndFeel_OrvEuro : public juce::LookAndFeel_V3
{
public:
    // A slider's value box that ignores the mouse wheel, so a wheel turn over
    // the box neither edits it nor reaches the slider.
    class SliderLabelComp : public juce::Label
    {
    public:
        SliderLabelComp() : juce::Label ({}, {}) {}
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    };

    LookAndFeel_OrvEuro();
    ~LookAndFeel_OrvEuro() override;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    juce::Label* createSliderTextBox (juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;

    // Inconsolata Bold, freshly made from the embedded font at the given height.
    static juce::Font makeInconsolataBold (float height);

    // One entry of a look's colour table.
    struct ColourSetting
    {
        juce::uint32 colourId;
        juce::uint32 argb;
    };

protected:
    template <size_t numSettings>
    void applyColours (const ColourSetting (&settings)[numSettings])
    {
        for (const auto& setting : settings)
            setColour ((int) setting.colourId, juce::Colour (setting.argb));
    }
};

// The base look as the process-wide default while any editor lives. Each top
// panel holds it through a juce::SharedResourcePointer: the first holder
// builds it and makes it the default, the last one lets it go, and it hands
// the framework's own default back before it is destroyed. One panel closing
// thus never takes the look from the windows of other instances.
class LookAndFeel_OrvEuroDefault : public LookAndFeel_OrvEuro
{
public:
    LookAndFeel_OrvEuroDefault();
    ~LookAndFeel_OrvEuroDefault() override;

private:
    JUCE_DECLARE_NON_COPYABLE (LookAndFeel_OrvEuroDefault)
};
