/*
 * Builds, stacks and places everything the editor's top panel shows. The constructor creates the
 * children back to front, attaches the look-and-feels, then sets the size. That last step runs
 * resized(), which dereferences every child without a check, so all of them must exist by then.
 * The destructor releases the children before the look-and-feels they draw with. This class
 * registers itself as a listener on its controls, but its callbacks do nothing.
 */
#include "PluginUI1x.h"
#include "BinaryData.h"

namespace
{
// Makes a button ready to be added, and the caller owns it. Tooltip and text go through
// translation, while the name stays as given. An edge mask of 0 leaves the button free-standing.
std::unique_ptr<juce::TextButton> makeTextButton (const juce::String& name, const juce::String& tooltip,
                                                  const juce::String& text, int connectedEdges,
                                                  juce::Button::Listener& listener)
{
    auto button = std::make_unique<juce::TextButton> (name);
    button->setTooltip (juce::translate (tooltip));
    button->setButtonText (juce::translate (text));
    button->setConnectedEdges (connectedEdges);
    button->addListener (&listener);
    return button;
}

// A logo picture that scales with its button and looks the same in every state.
std::unique_ptr<juce::ImageButton> makeLogoButton (const juce::String& name, const juce::String& text,
                                                   const void* png, int pngSize, float opacity,
                                                   juce::Button::Listener& listener)
{
    auto button = std::make_unique<juce::ImageButton> (name);
    button->setButtonText (juce::translate (text));
    button->addListener (&listener);
    // The cache hands back the already decoded picture while it still holds it, so another panel
    // need not decode the same data again.
    const auto image = juce::ImageCache::getFromMemory (png, pngSize);
    // The three flags leave the button's size alone, scale the picture with the button and keep
    // its proportions. The final 0.0f is the hit-test threshold: at zero the whole rectangle takes
    // clicks, transparent pixels included.
    button->setImages (false, true, true,
                       image, opacity, juce::Colours::transparentBlack,
                       image, opacity, juce::Colours::transparentBlack,
                       image, opacity, juce::Colours::transparentBlack, 0.0f);
    return button;
}

std::unique_ptr<juce::Label> makeInertLabel (const juce::String& name, const juce::String& text)
{
    auto label = std::make_unique<juce::Label> (name, juce::translate (text));
    label->setJustificationType (juce::Justification::centredLeft);
    label->setEditable (false, false, false);
    label->setColour (juce::TextEditor::textColourId, juce::Colours::black);
    label->setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    return label;
}
} // namespace

PluginUI1x::PluginUI1x()
{
    // Stores the component in its member, shows it on top of those added before, and returns it
    // for further set-up. The order of the add calls is therefore the stacking order.
    const auto add = [this] (auto& member, auto&& component) -> auto&
    {
        member = std::move (component);
        addAndMakeVisible (*member);
        return *member;
    };

    add (blackBox, std::make_unique<PluginUI_BlackBox>());
    add (eqPanel, std::make_unique<PluginUI_470>());
    add (headbar, std::make_unique<PluginUI_Headbar>());

    auto& presets = add (presetSelect, std::make_unique<juce::ComboBox> ("presetSelect"));
    presets.setEditableText (false);
    presets.setJustificationType (juce::Justification::centredLeft);
    // Nothing is selected here, so this text shows until a preset is chosen.
    presets.setTextWhenNothingSelected (juce::translate ("Init"));
    presets.setTextWhenNoChoicesAvailable ({});
    // Item ids start at 1 because a ComboBox reserves 0 for "nothing selected".
    presets.addItem (juce::translate ("Init"), 1);
    presets.addItem (juce::translate ("Init 4 Band"), 2);
    presets.addItem (juce::translate ("Master the Universe"), 3);
    presets.addListener (this);

    auto& name = add (pluginLogo, makeInertLabel ("pluginLogo", "Tovan 470"));
    name.setFont (juce::Font (20.0f, juce::Font::plain).withTypefaceStyle ("Regular"));

    auto& stepper = add (presetIncDec, std::make_unique<juce::Slider> ("presetIncDec"));
    stepper.setRange (0.0, 10.0, 0.0);
    stepper.setSliderStyle (juce::Slider::IncDecButtons);
    stepper.setTextBoxStyle (juce::Slider::NoTextBox, true, 80, 20);
    stepper.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff2e2e2e));
    stepper.setColour (juce::Slider::thumbColourId, juce::Colour (0xff2e2e2e));
    stepper.setColour (juce::Slider::trackColourId, juce::Colours::white);
    stepper.setColour (juce::Slider::rotarySliderFillColourId, juce::Colours::white);
    stepper.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colours::white);
    stepper.addListener (this);

    add (versionLabel, makeInertLabel ("versionLabel", "v 1.0.x"))
        .setColour (juce::Label::textColourId, juce::Colour (0xff939399));

    using Edges = juce::Button::ConnectedEdgeFlags;
    // Sharing radio group 1 makes A and B exclusive: switching one on switches the other off. This
    // works only between buttons with the same parent.
    add (presetA, makeTextButton ("presetA", "Compare A", "A", Edges::ConnectedOnRight, *this)).setRadioGroupId (1);
    add (presetB, makeTextButton ("presetB", "Compare B", "B", Edges::ConnectedOnLeft, *this)).setRadioGroupId (1);
    add (presetSwap, makeTextButton ("presetSwap", "Copy comparison slots", "<->",
                                     Edges::ConnectedOnLeft | Edges::ConnectedOnRight, *this));
    // "1", "2" and "3" are the icon font's save, settings and power symbols.
    add (savePreset, makeTextButton ("savePreset", "Save Preset", "1", 0, *this));
    add (geekTweaksButton, makeTextButton ("geekTweaksButton", "Settings", "2", 0, *this));
    add (bypass, makeTextButton ("bypass", "Plugin Bypass", "3", 0, *this));

    add (orvaneLogo, makeLogoButton ("orvaneLogo", "Orvane", BinaryData::orvaneLogo_png,
                                     BinaryData::orvaneLogo_pngSize, 1.0f, *this));
    add (geekTweaks, std::make_unique<GeekTweaks>());
    add (tesmirLogo, makeLogoButton ("tesmirLogo", "Tesmir Music Group", BinaryData::tesmirLogo_png,
                                     BinaryData::tesmirLogo_pngSize, 0.75f, *this));

    versionLabel->setFont (LookAndFeel_OrvEuro::makeInconsolataBold (12.0f));
    // Replaces the placeholder given above. Only the prefix is translated, not the version number.
    versionLabel->setText (juce::translate ("v ") + JucePlugin_VersionString, juce::dontSendNotification);

    dingsLookAndFeel = std::make_unique<LookAndFeel_OrvDings>();
    tarnoLookAndFeel = std::make_unique<TarnoLookAndFeel>();
    browserLookAndFeel = std::make_unique<LookAndFeel_WavBrowser>();
    // Only these three buttons use the icon font; A, B and "<->" are ordinary text and keep the
    // base look. setLookAndFeel takes no ownership, so the members must keep these objects alive.
    for (auto* iconButton : { savePreset.get(), geekTweaksButton.get(), bypass.get() })
        iconButton->setLookAndFeel (dingsLookAndFeel.get());
    presetSelect->setLookAndFeel (browserLookAndFeel.get());

    // Triggers resized() at once, so it must stay below the last add call.
    setSize (980, 397);

    // These buttons hold an on/off state between clicks; the others only report a click. Because A
    // and B are in a radio group, clicking the one that is already on leaves it on.
    for (auto* button : std::initializer_list<juce::Button*> { bypass.get(), presetA.get(), presetB.get(),
                                                               orvaneLogo.get() })
        button->setClickingTogglesState (true);
}

PluginUI1x::~PluginUI1x()
{
    // Children go first, bottom to top, then the look-and-feels they used; the
    // shared base look stays the default while another panel holds it.
    blackBox.reset();
    eqPanel.reset();
    headbar.reset();
    presetSelect.reset();
    pluginLogo.reset();
    presetIncDec.reset();
    versionLabel.reset();
    presetA.reset();
    presetB.reset();
    presetSwap.reset();
    savePreset.reset();
    geekTweaksButton.reset();
    bypass.reset();
    orvaneLogo.reset();
    geekTweaks.reset();
    tesmirLogo.reset();
    // JUCE asserts in debug builds when a look-and-feel is deleted while a component still refers
    // to it, so these follow the children. The shared base look, orvEuro, is released later still,
    // with the remaining members.
    browserLookAndFeel.reset();
    dingsLookAndFeel.reset();
    tarnoLookAndFeel.reset();
}

void PluginUI1x::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

// Logo and labels hang on the left edge, the preset bar on the right, and the plate on the centre
// and bottom. The labels end at x = 440 and presetSelect starts at w - 530, so they would overlap
// in a panel narrower than 970.
void PluginUI1x::resized()
{
    const int w = getWidth();
    const int h = getHeight();

    // Wider than the panel on purpose of its numbers: at 980 it runs from -131 to 1111, and the
    // parent clips the overhang.
    blackBox->setBounds (w / 2 - 621, 60, 1242, 427);
    // At 980 x 397 this gives x = 0 and y = 60, so the header, 69 high and stacked above, covers
    // the plate's top 9 rows.
    eqPanel->setBounds (w / 2 - 490, h - 337, 980, 337);
    headbar->setBounds (0, 0, juce::roundToInt ((float) w * 1.0f), 69);
    presetSelect->setBounds (w - 530, 14, 250, 30);
    pluginLogo->setBounds (224, 10, 216, 20);
    presetIncDec->setBounds (w - 275, 17, 35, 25);
    versionLabel->setBounds (229, 30, 121, 12);
    // The three compare buttons touch, as their connected edges suggest: A ends at w - 200 where
    // the swap button starts, and that ends at w - 160 where B starts.
    presetA->setBounds (w - 230, 14, 30, 30);
    presetB->setBounds (w - 160, 14, 30, 30);
    presetSwap->setBounds (w - 200, 14, 40, 30);
    savePreset->setBounds (w - 120, 14, 30, 30);
    geekTweaksButton->setBounds (w - 80, 14, 30, 30);
    bypass->setBounds (w - 40, 14, 30, 30);
    orvaneLogo->setBounds (10, 13, 201, 35);
    // The right edge, w - 50, lines up with that of geekTweaksButton.
    geekTweaks->setBounds (w - 400, 60, 350, 320);
    // Uses the same anchors as eqPanel, so the logo stays 16 right of and 116 below the plate's
    // top left corner at any size.
    tesmirLogo->setBounds (w / 2 - 474, h - 221, 34, 105);
}

// The editor listens to the same controls and carries out every action.
void PluginUI1x::comboBoxChanged (juce::ComboBox*) {}
void PluginUI1x::sliderValueChanged (juce::Slider*) {}
void PluginUI1x::buttonClicked (juce::Button*) {}
