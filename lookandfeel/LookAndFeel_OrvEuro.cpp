/*
 * Supplies the base look: a colour table, one embedded typeface, and the text box and layout of
 * sliders. Each look-and-feel object takes the table in its constructor, while
 * LookAndFeel_OrvEuroDefault also installs itself as the process default and withdraws on
 * destruction. Being the default matters for type, since JUCE asks the default look for the face
 * of a font that has none. makeInconsolataBold goes round that lookup by tying its font to a
 * typeface directly. Slider text boxes take their colours from the slider, so a colour set on one
 * slider wins over the table.
 */
#include "LookAndFeel_OrvEuro.h"
#include "BinaryData.h"

// The interface typeface: an OpenType (CFF) font embedded at build time as
// `static const unsigned char temp9[]`.
#include "Temp9Font.inc"

namespace
{
using ColourSetting = LookAndFeel_OrvEuro::ColourSetting;

// Ids 0x1005007 and 0x1005008 have no name in this framework version; no
// component reads them, they are set like the others.
constexpr ColourSetting orvEuroColours[] = {
    { juce::TextButton::buttonColourId,                               0xff222223 },
    { juce::TextButton::buttonOnColourId,                             0xffc4c4cd },
    { juce::TextButton::textColourOnId,                               0xff111112 },
    { juce::TextButton::textColourOffId,                              0xffffffff },
    { juce::ToggleButton::textColourId,                               0xff000000 },
    { juce::ToggleButton::tickColourId,                               0xccffffff },
    { juce::TextEditor::backgroundColourId,                           0xff444448 },
    { juce::TextEditor::textColourId,                                 0xffffffff },
    { juce::TextEditor::highlightColourId,                            0x95ffffff },
    { juce::TextEditor::highlightedTextColourId,                      0xff000000 },
    { juce::TextEditor::outlineColourId,                              0x00000000 },
    { juce::TextEditor::focusedOutlineColourId,                       0xffc4c4cd },
    { juce::TextEditor::shadowColourId,                               0x38000000 },
    { juce::CaretComponent::caretColourId,                            0xffefefef },
    { juce::Label::backgroundColourId,                                0x00000000 },
    { juce::Label::textColourId,                                      0xffffffff },
    { juce::Label::outlineColourId,                                   0x00000000 },
    { juce::ScrollBar::backgroundColourId,                            0x00000000 },
    { juce::ScrollBar::thumbColourId,                                 0xffffffff },
    { juce::TreeView::linesColourId,                                  0x4c000000 },
    { juce::TreeView::backgroundColourId,                             0x00000000 },
    { juce::TreeView::dragAndDropIndicatorColourId,                   0x80ff0000 },
    { juce::TreeView::selectedItemBackgroundColourId,                 0x00000000 },
    { juce::PopupMenu::backgroundColourId,                            0xff2c2c2c },
    { juce::PopupMenu::textColourId,                                  0xffffffff },
    { juce::PopupMenu::headerTextColourId,                            0xffffffff },
    { juce::PopupMenu::highlightedTextColourId,                       0xff111111 },
    { juce::PopupMenu::highlightedBackgroundColourId,                 0xffdedcd4 },
    { juce::ComboBox::buttonColourId,                                 0xffbbbbff },
    { juce::ComboBox::outlineColourId,                                0xff1c1c1c },
    { juce::ComboBox::textColourId,                                   0xffffffff },
    { juce::ComboBox::backgroundColourId,                             0xff333336 },
    { juce::ComboBox::arrowColourId,                                  0xffffffff },
    { juce::PropertyComponent::backgroundColourId,                    0x66ffffff },
    { juce::PropertyComponent::labelTextColourId,                     0xff000000 },
    { juce::TextPropertyComponent::backgroundColourId,                0xffffffff },
    { juce::TextPropertyComponent::textColourId,                      0xff000000 },
    { juce::TextPropertyComponent::outlineColourId,                   0xff1c1c1c },
    { juce::BooleanPropertyComponent::backgroundColourId,             0xffffffff },
    { juce::BooleanPropertyComponent::outlineColourId,                0xff1c1c1c },
    { juce::ListBox::backgroundColourId,                              0xff1a1a1a },
    { juce::ListBox::outlineColourId,                                 0xff1c1c1c },
    { juce::ListBox::textColourId,                                    0xffffffff },
    { juce::Slider::backgroundColourId,                               0x00000000 },
    { juce::Slider::thumbColourId,                                    0xffc4c4cd },
    { juce::Slider::trackColourId,                                    0x7fffffff },
    { juce::Slider::rotarySliderFillColourId,                         0x7f0000ff },
    { juce::Slider::rotarySliderOutlineColourId,                      0xff333336 },
    { juce::Slider::textBoxTextColourId,                              0xffb9b9b9 },
    { juce::Slider::textBoxBackgroundColourId,                        0xff222222 },
    { juce::Slider::textBoxHighlightColourId,                         0x95ffffff },
    { juce::Slider::textBoxOutlineColourId,                           0xff1c1c1c },
    { juce::ResizableWindow::backgroundColourId,                      0xff777777 },
    { juce::AlertWindow::backgroundColourId,                          0xff333333 },
    { juce::AlertWindow::textColourId,                                0xffeeeeee },
    { juce::AlertWindow::outlineColourId,                             0xff666666 },
    { juce::ProgressBar::backgroundColourId,                          0xffeeeeee },
    { juce::ProgressBar::foregroundColourId,                          0xffaaaaee },
    { juce::TooltipWindow::backgroundColourId,                        0xffeeeebb },
    { juce::TooltipWindow::textColourId,                              0xff000000 },
    { juce::TooltipWindow::outlineColourId,                           0x4c000000 },
    { juce::TabbedComponent::backgroundColourId,                      0x00000000 },
    { juce::TabbedComponent::outlineColourId,                         0xff777777 },
    { juce::TabbedButtonBar::tabOutlineColourId,                      0x80000000 },
    { juce::TabbedButtonBar::frontOutlineColourId,                    0x90000000 },
    { juce::Toolbar::backgroundColourId,                              0xfff6f8f9 },
    { juce::Toolbar::separatorColourId,                               0x4c000000 },
    { juce::Toolbar::buttonMouseOverBackgroundColourId,               0x4c0000ff },
    { juce::Toolbar::buttonMouseDownBackgroundColourId,               0x800000ff },
    { juce::Toolbar::labelTextColourId,                               0xff000000 },
    { juce::Toolbar::editingModeOutlineColourId,                      0xffff0000 },
    { juce::DrawableButton::textColourId,                             0xff000000 },
    { juce::DrawableButton::textColourOnId,                           0xff000000 },
    { juce::DrawableButton::backgroundColourId,                       0x00000000 },
    { juce::DrawableButton::backgroundOnColourId,                     0xaabbbbff },
    { juce::HyperlinkButton::textColourId,                            0xcc1111ee },
    { juce::GroupComponent::outlineColourId,                          0x66000000 },
    { juce::GroupComponent::textColourId,                             0xffffffff },
    { juce::BubbleComponent::backgroundColourId,                      0xeeeeeebb },
    { juce::BubbleComponent::outlineColourId,                         0x77000000 },
    { juce::DirectoryContentsDisplayComponent::highlightColourId,     0x95ffffff },
    { juce::DirectoryContentsDisplayComponent::textColourId,          0xffdddddd },
    { juce::LassoComponent<int>::lassoFillColourId,                   0x66dddddd },
    { juce::LassoComponent<int>::lassoOutlineColourId,                0x99111111 },
    { juce::MidiKeyboardComponent::whiteNoteColourId,                 0xffffffff },
    { juce::MidiKeyboardComponent::blackNoteColourId,                 0xff000000 },
    { juce::MidiKeyboardComponent::keySeparatorLineColourId,          0x66000000 },
    { juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId,       0x80ffff00 },
    { juce::MidiKeyboardComponent::keyDownOverlayColourId,            0xffb6b600 },
    { juce::MidiKeyboardComponent::textLabelColourId,                 0xff000000 },
    { juce::MidiKeyboardComponent::shadowColourId,                    0xffd3d3d3 },
    { 0x1005007,                                                      0xff000000 },
    { 0x1005008,                                                      0x4c000000 },
    { juce::CodeEditorComponent::backgroundColourId,                  0xffffffff },
    { juce::CodeEditorComponent::highlightColourId,                   0x95ffffff },
    { juce::CodeEditorComponent::defaultTextColourId,                 0xff000000 },
    { juce::CodeEditorComponent::lineNumberBackgroundId,              0x44999999 },
    { juce::CodeEditorComponent::lineNumberTextId,                    0x44000000 },
    { juce::ColourSelector::backgroundColourId,                       0xffe5e5e5 },
    { juce::ColourSelector::labelTextColourId,                        0xff000000 },
    { juce::KeyMappingEditorComponent::backgroundColourId,            0x00000000 },
    { juce::KeyMappingEditorComponent::textColourId,                  0xff000000 },
    { juce::FileSearchPathListComponent::backgroundColourId,          0xffffffff },
    { juce::FileChooserDialogBox::titleTextColourId,                  0xff000000 },
};

// Tells whether the value text lies on top of the slider's own bar, which holds for both bar
// directions. Other styles, such as RotaryVerticalDrag or IncDecButtons, give false.
bool isBar (const juce::Slider& slider)
{
    const auto style = slider.getSliderStyle();
    return style == juce::Slider::LinearBar || style == juce::Slider::LinearBarVertical;
}
} // namespace

LookAndFeel_OrvEuro::LookAndFeel_OrvEuro()
{
    // Colours belong to the instance, so a derived look such as LookAndFeel_OrvDings gets the same
    // table through this constructor without being the default. The values are ARGB and act as
    // fallbacks: a colour set on a component comes first. presetIncDec, for example, keeps its own
    // thumb colour 0xff2e2e2e instead of the table's 0xffc4c4cd.
    applyColours (orvEuroColours);
}

LookAndFeel_OrvEuro::~LookAndFeel_OrvEuro() = default;

// Panels hold this object through a SharedResourcePointer, so it is built for the first holder and
// simply shared by later ones. A holder must create it before its children, so that they find this
// look from the start.
LookAndFeel_OrvEuroDefault::LookAndFeel_OrvEuroDefault()
{
    // JUCE does not take ownership of the default look, which is why the destructor has to
    // withdraw it. Components with no look of their own or from a parent now resolve to this one.
    juce::LookAndFeel::setDefaultLookAndFeel (this);
    // Fonts looked up earlier in the process would keep the typeface cache's
    // older answer; from here on the base look's typeface must apply.
    juce::Typeface::clearTypefaceCache();
}

// Runs when the last holder lets go. With two panels open, closing one leaves the default in place
// for the other.
LookAndFeel_OrvEuroDefault::~LookAndFeel_OrvEuroDefault()
{
    // Withdraws only if this object is still the default, so a look installed by other code in the
    // meantime is left alone. Passing nullptr sends JUCE back to its built-in look.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == this)
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    // Cached lookups may still hold the face this look supplied. Clearing comes after the switch,
    // so that the next lookup asks the new default.
    juce::Typeface::clearTypefaceCache();
}

// The typeface cache calls this on the default look when it has no stored answer for a font. The
// argument is ignored, so a request for bold or italic gets the plain face too. Fonts built from a
// typeface, such as those of makeInconsolataBold and LookAndFeel_OrvDings, do not come through
// here.
juce::Typeface::Ptr LookAndFeel_OrvEuro::getTypefaceForFont (const juce::Font&)
{
    // One per module, shared by every instance; every font without a typeface
    // of its own, whatever name or style it asks for, gets this face.
    static const juce::Typeface::Ptr orvEuroPlain = juce::Typeface::createSystemTypefaceFor (temp9, sizeof (temp9));
    // This is a counted reference. The static keeps one of its own, so clearing the typeface cache
    // does not free the face, and only the first call pays for loading it.
    return orvEuroPlain;
}

// Returns a font bound to the embedded face, so the result does not depend on which look is the
// default. Unlike getTypefaceForFont it keeps nothing between calls: each one asks for the
// typeface anew, so a caller that draws often does better to keep the Font.
juce::Font LookAndFeel_OrvEuro::makeInconsolataBold (float height)
{
    juce::Font font (juce::Typeface::createSystemTypefaceFor (BinaryData::InconsolataBold_ttf,
                                                              (size_t) BinaryData::InconsolataBold_ttfSize));
    // A font made from a typeface alone starts at JUCE's default height, so the wanted one has to
    // be set afterwards.
    font.setHeight (height);
    return font;
}

// The slider calls this whenever it needs a new text box, for instance after its look or one of
// its colours changes, and the label copies the colours as they are at that moment. Sliders set to
// NoTextBox, such as presetIncDec and the EQ bands, do not ask for one.
juce::Label* LookAndFeel_OrvEuro::createSliderTextBox (juce::Slider& slider)
{
    const auto font = makeInconsolataBold (14.0f);
    const bool bar = isBar (slider);

    // Returned as a raw pointer; the slider that asked for it takes ownership and deletes it.
    auto* label = new SliderLabelComp();
    label->setJustificationType (juce::Justification::centred);
    // Affects on-screen keyboards only: touch devices offer digits and a decimal point.
    label->setKeyboardType (juce::TextInputTarget::decimalKeyboard);

    // findColour looks at the slider first and then at its look-and-feel. A slider without a
    // colour of its own gets the table's 0xffb9b9b9 here.
    label->setColour (juce::Label::textColourId, slider.findColour (juce::Slider::textBoxTextColourId));
    // A bar's text box covers the whole slider, so a filled background would hide the bar beneath.
    // Other styles get the box colour, 0xff222222 from the table.
    label->setColour (juce::Label::backgroundColourId,
                      bar ? juce::Colours::transparentBlack : slider.findColour (juce::Slider::textBoxBackgroundColourId));
    label->setColour (juce::Label::outlineColourId, slider.findColour (juce::Slider::textBoxOutlineColourId));
    // The TextEditor colours are stored on the label because it passes them to the editor it opens
    // when the user types a value. They have no effect on the label at rest.
    label->setColour (juce::TextEditor::textColourId, slider.findColour (juce::Slider::textBoxTextColourId));
    // withAlpha replaces the alpha and does not multiply it. From 0xff222222 a bar gets
    // 0xb2222222, about 70 percent opaque, so the bar shows faintly behind the typed text.
    // Elsewhere even a translucent box colour such as 0xdc222222 becomes fully opaque. The cast
    // picks the 0 to 255 overload; a plain int would be ambiguous between that and the float one.
    label->setColour (juce::TextEditor::backgroundColourId,
                      slider.findColour (juce::Slider::textBoxBackgroundColourId).withAlpha ((juce::uint8) (bar ? 0xb2 : 0xff)));
    label->setColour (juce::TextEditor::outlineColourId, slider.findColour (juce::Slider::textBoxOutlineColourId));
    // This colour marks the selected text during editing; the table's 0x95ffffff is translucent
    // white.
    label->setColour (juce::TextEditor::highlightColourId, slider.findColour (juce::Slider::textBoxHighlightColourId));

    label->setFont (font);
    return label;
}

// Splits the slider's area between text box and track. For bar styles the V2 layout gives the text
// box the full area, which is the case createSliderTextBox handles with a transparent background.
// The class name in the call also turns off virtual dispatch; without it this override would call
// itself endlessly.
juce::Slider::SliderLayout LookAndFeel_OrvEuro::getSliderLayout (juce::Slider& slider)
{
    // The V2 arithmetic is the one wanted; naming it keeps it even if a base
    // class in between overrides the layout.
    return juce::LookAndFeel_V2::getSliderLayout (slider);
}
