/*
 * Builds the controls of the settings panel, lays them out and draws the background behind them.
 * The constructor gets its groups, labels, rate boxes and switches from small helpers that
 * translate and style them, and stores each in a member that owns it while the panel shows it as a
 * child. Setting the size comes last there, because it calls resized(), which needs the controls
 * in place. The rate boxes only borrow their look-and-feel, so the destructor has to delete in a
 * fixed order.
 */
#include "GeekTweaks.h"

namespace
{
const juce::Colour groupOutline (0x58cacaca);

// The order matters, as the position gives the item id: "8x" in fourth place gets id 4, and the
// factor is 2 to the power of id minus 1. An entry put in between would shift the ids after it.
const char* const rateItemTexts[] = { "1x (none)", "2x", "4x", "8x", "16x", "32x" };

std::unique_ptr<juce::GroupComponent> makeGroup (const juce::String& name, const juce::String& title)
{
    auto group = std::make_unique<juce::GroupComponent> (name, juce::translate (title));
    group->setTextLabelPosition (juce::Justification::centredLeft);
    group->setColour (juce::GroupComponent::outlineColourId, groupOutline);
    return group;
}

std::unique_ptr<juce::Label> makeLabel (const juce::String& name, const juce::String& text, float height,
                                        juce::Justification justification)
{
    auto label = std::make_unique<juce::Label> (name, juce::translate (text));
    label->setFont (juce::Font (height, juce::Font::plain).withTypefaceStyle ("Regular"));
    label->setJustificationType (justification);
    label->setEditable (false, false, false);
    return label;
}

// The item id is the oversampling rate index, 1 to 6.
std::unique_ptr<juce::ComboBox> makeRateBox (const juce::String& name, juce::ComboBox::Listener& listener)
{
    auto box = std::make_unique<juce::ComboBox> (name);
    box->setTooltip (juce::translate ("Changes to this setting are refreshed when you click the Save button below."));
    box->setEditableText (false);
    box->setJustificationType (juce::Justification::centredLeft);
    box->setTextWhenNothingSelected ({});
    box->setTextWhenNoChoicesAvailable (juce::translate ("(no choices)"));
    // Ids start at 1 because a JUCE combo box keeps 0 for "nothing selected".
    int itemId = 1;
    for (const auto* text : rateItemTexts)
        box->addItem (juce::translate (text), itemId++);
    box->addListener (&listener);
    return box;
}

std::unique_ptr<juce::ToggleButton> makeSwitch (const juce::String& name, const juce::String& tooltip,
                                                const juce::String& text, juce::Button::Listener& listener)
{
    auto button = std::make_unique<juce::ToggleButton> (name);
    button->setTooltip (juce::translate (tooltip));
    button->setButtonText (juce::translate (text));
    button->addListener (&listener);
    // Set without notification, since the listener is already registered and is the panel still
    // under construction.
    button->setToggleState (true, juce::dontSendNotification);
    button->setColour (juce::ToggleButton::textColourId, juce::Colours::white);
    return button;
}
} // namespace

GeekTweaks::GeekTweaks()
{
    // The member owns the control; the panel's child list holds only a plain pointer. Later
    // children lie in front, so a group must be added before the controls inside it, or it would
    // cover them and take their clicks.
    const auto add = [this] (auto& member, auto&& component) -> auto&
    {
        member = std::move (component);
        addAndMakeVisible (*member);
        return *member;
    };

    add (OversamplingSettings, makeGroup ("OversamplingSettings", "Oversampling"));
    // Placed here once; resized() does not move this label.
    add (crushLabel, makeLabel ("crushLabel", "Settings", 22.0f, juce::Justification::centredLeft))
        .setBounds (10, 10, 176, 24);
    add (osOnlineLabel, makeLabel ("osOnlineLabel", "Online", 14.0f, juce::Justification::centredLeft));

    auto& save = add (SaveSettings, std::make_unique<juce::TextButton> ("SaveSettings"));
    save.setButtonText (juce::translate ("Save"));
    save.addListener (this);
    save.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff263238));

    add (oversamplingOnline, makeRateBox ("oversamplingOnline", *this));
    add (osOfflineLabel, makeLabel ("osOfflineLabel", "Offline", 14.0f, juce::Justification::centredLeft));
    add (oversamplingOffline, makeRateBox ("oversamplingOffline", *this));

    add (UISettings, makeGroup ("UISettings", "User Interface"));
    add (showTooltips, makeSwitch ("showTooltips", "Shows or hides potentially annoying tooltips.",
                                   "Show Tooltips", *this));
    add (latency, makeLabel ("latency", "Realtime Latency: x Samples", 14.0f, juce::Justification::centred));

    add (themeSettings, makeGroup ("themeSettings", "Theme"));
    add (themeGray, makeSwitch ("themeGray", "Use Gray '815' theme", "Use Grey '815' Theme", *this));

    browserLookAndFeel = std::make_unique<LookAndFeel_WavBrowser>();
    oversamplingOnline->setLookAndFeel (browserLookAndFeel.get());
    oversamplingOffline->setLookAndFeel (browserLookAndFeel.get());

    setSize (450, 320);
}

GeekTweaks::~GeekTweaks()
{
    // Every child goes before the look-and-feel the two boxes draw with.
    OversamplingSettings.reset();
    crushLabel.reset();
    osOnlineLabel.reset();
    SaveSettings.reset();
    oversamplingOnline.reset();
    osOfflineLabel.reset();
    oversamplingOffline.reset();
    UISettings.reset();
    showTooltips.reset();
    latency.reset();
    themeSettings.reset();
    themeGray.reset();
    browserLookAndFeel.reset();
}

void GeekTweaks::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    // Leaves a margin of 5 pixels on each side, which also holds the outer half of the 2-pixel
    // outline: at 450 by 320 the panel is 440 by 310.
    const juce::Rectangle<float> panel ((float) (w / 2 - (w - 10) / 2), (float) (h / 2 - (h - 10) / 2),
                                        (float) (w - 10), (float) (h - 10));

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff454545), (float) (w / 2), 0.0f,
                                             juce::Colour (0xff1f1f1f), (float) (w / 2), (float) h, false));
    g.fillRoundedRectangle (panel, 10.0f);

    g.setColour (juce::Colour (0xe2000000));
    g.drawRoundedRectangle (panel, 10.0f, 2.0f);
}

void GeekTweaks::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    const int groupWidth = w - 44;
    // At the width of 450 the group is 406 wide and a column 162, so the columns span 40 to 202
    // and 228 to 390, inside the group's right edge at 426.
    const int column = juce::roundToInt ((float) groupWidth * 0.399f);

    OversamplingSettings->setBounds (20, 46, groupWidth, 94);
    osOnlineLabel->setBounds (40, 66, column, 18);
    // The one control that follows the height. Below a height of 309 it would run into the theme
    // group, which ends at 268.
    SaveSettings->setBounds (w / 2 - 25, h - 41, 50, 26);
    oversamplingOnline->setBounds (40, 84, column, 24);
    osOfflineLabel->setBounds (column + 66, 66, column, 18);
    oversamplingOffline->setBounds (column + 66, 84, column, 24);
    UISettings->setBounds (20, 145, groupWidth, 59);
    showTooltips->setBounds (40, 167, 150, 24);
    // Centred in the oversampling group: at a width of 450 it starts at 89, which puts its middle
    // at 223, the same as the group's.
    latency->setBounds (groupWidth / 2 - 114, 113, 268, 18);
    themeSettings->setBounds (20, 209, groupWidth, 59);
    themeGray->setBounds (40, 231, 224, 24);
}

// The editor registers on the same controls and does all the reacting.
void GeekTweaks::buttonClicked (juce::Button*) {}
void GeekTweaks::comboBoxChanged (juce::ComboBox*) {}
