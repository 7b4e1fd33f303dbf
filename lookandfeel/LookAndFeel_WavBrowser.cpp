/*
 * Styles the file browser, combo boxes and pop-up menus in Inconsolata Bold with a colour table
 * laid over the base palette. The constructor fills in the colours once; the painting code looks
 * them up again by id, so a component that sets a colour of its own still overrides the table. A
 * browser row is painted from back to front: highlight, icon, then text, with the icon and name at
 * fixed offsets and the size and date columns at a share of the width. The other overrides supply
 * sizes, fonts and backgrounds, or hand over to the framework's V2 look.
 */
#include "LookAndFeel_WavBrowser.h"
#include "BinaryData.h"

namespace
{
using ColourSetting = LookAndFeel_OrvEuro::ColourSetting;

// Applied over the base palette, so only the colours that differ from it and
// the ids it lacks are listed.
constexpr ColourSetting wavBrowserColours[] = {
    { juce::TextButton::buttonColourId,                                0xff636363 },
    { juce::TextButton::buttonOnColourId,                              0xff636363 },
    { juce::TextButton::textColourOnId,                                0xffdddddd },
    { juce::TextEditor::backgroundColourId,                            0xff1a1a1a },
    { juce::TextEditor::textColourId,                                  0xffdddddd },
    { juce::TextEditor::highlightColourId,                             0xff4c4c4c },
    { juce::TextEditor::highlightedTextColourId,                       0xffe6e6e6 },
    { juce::TextEditor::focusedOutlineColourId,                        0xff636363 },
    { juce::Label::textColourId,                                       0xffdddddd },
    { juce::ScrollBar::backgroundColourId,                             0xff111111 },
    { juce::ScrollBar::thumbColourId,                                  0xff565656 },
    { juce::ScrollBar::trackColourId,                                  0xff222222 },
    { juce::PopupMenu::backgroundColourId,                             0xff434343 },
    { juce::PopupMenu::headerTextColourId,                             0xff000000 },
    { juce::PopupMenu::highlightedTextColourId,                        0xffffffff },
    { juce::PopupMenu::highlightedBackgroundColourId,                  0xff1a1a1a },
    { juce::ComboBox::outlineColourId,                                 0xff000000 },
    { juce::TextPropertyComponent::backgroundColourId,                 0xff1a1a1a },
    { juce::TextPropertyComponent::textColourId,                       0xffdddddd },
    { juce::TextPropertyComponent::outlineColourId,                    0xff000000 },
    { juce::BooleanPropertyComponent::outlineColourId,                 0xff000000 },
    { juce::ListBox::outlineColourId,                                  0xff000000 },
    { juce::ListBox::textColourId,                                     0xff000000 },
    { juce::Slider::thumbColourId,                                     0xff636363 },
    { juce::Slider::textBoxHighlightColourId,                          0xff4c4c4c },
    { juce::Slider::textBoxOutlineColourId,                            0xff000000 },
    { juce::AlertWindow::backgroundColourId,                           0xffededed },
    { juce::AlertWindow::textColourId,                                 0xff000000 },
    { juce::TabbedComponent::outlineColourId,                          0xff000000 },
    { juce::GroupComponent::textColourId,                              0xff000000 },
    { juce::DirectoryContentsDisplayComponent::highlightColourId,      0xff4c4c4c },
    { juce::CodeEditorComponent::highlightColourId,                    0xff4c4c4c },
    { juce::FileBrowserComponent::currentPathBoxBackgroundColourId,    0xff1a1a1a },
    { juce::FileBrowserComponent::currentPathBoxTextColourId,          0xffeeeeee },
    { juce::FileBrowserComponent::currentPathBoxArrowColourId,         0x99eeeeee },
    { juce::FileBrowserComponent::filenameBoxBackgroundColourId,       0xff1a1a1a },
    { juce::FileBrowserComponent::filenameBoxTextColourId,             0xffeeeeee },
};

// Text is centred vertically in the row's top 20 pixels, so its middle lies at y = 10. The icon
// box runs from y = 2 to 18 and has the same middle; change the two together or icon and name
// drift apart.
constexpr int rowTextHeight = 20;

// The list interface is not itself a component, though the framework's list and tree views are
// both. The cast reaches that component so that its own colours and its own look come first; a
// list that is no component takes the colour from the look passed in.
juce::Colour listColour (juce::DirectoryContentsDisplayComponent& list, int colourId, juce::LookAndFeel& fallback)
{
    if (auto* component = dynamic_cast<juce::Component*> (&list))
        return component->findColour (colourId);
    return fallback.findColour (colourId);
}

// The icon depends only on whether the row is a directory; every other entry gets the audio icon,
// whatever its type.
void drawRowIcon (juce::Graphics& g, bool isDirectory)
{
    const auto drawable = isDirectory
        ? juce::Drawable::createFromImageData (BinaryData::folderIcon_svg, (size_t) BinaryData::folderIcon_svgSize)
        : juce::Drawable::createFromImageData (BinaryData::audioIcon_svg, (size_t) BinaryData::audioIcon_svgSize);

    // The result is null when the image data cannot be parsed, and the row then simply has no
    // icon. The box ends at x = 30, two pixels before the name starts at 32, and the placement
    // flags shrink a large drawing to fit but never enlarge a small one.
    if (drawable != nullptr)
        drawable->drawWithin (g, { 2.0f, 2.0f, 28.0f, 16.0f },
                              juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
}
} // namespace

LookAndFeel_WavBrowser::LookAndFeel_WavBrowser()
    : rowFont (makeInconsolataBold (14.0f))
{
    // The base constructor has finished by now, so for an id found in both palettes the value set
    // here is the one that stays.
    applyColours (wavBrowserColours);
}

LookAndFeel_WavBrowser::~LookAndFeel_WavBrowser() = default;

int LookAndFeel_WavBrowser::getDefaultScrollbarWidth()
{
    return 12;
}

// The requested font is ignored, name and style included, so every font resolved through this look
// comes out in the one typeface.
juce::Typeface::Ptr LookAndFeel_WavBrowser::getTypefaceForFont (const juce::Font&)
{
    // Built on the first call and then shared by all instances for the life of the process, so the
    // embedded data is not parsed for each font.
    static const juce::Typeface::Ptr listerFont = juce::Typeface::createSystemTypefaceFor (
        BinaryData::InconsolataBold_ttf, (size_t) BinaryData::InconsolataBold_ttfSize);
    return listerFont;
}

// Width and height go unused because fillAll covers the whole clip region, which is the editor's
// own area while it paints.
void LookAndFeel_WavBrowser::fillTextEditorBackground (juce::Graphics& g, int, int, juce::TextEditor& editor)
{
    g.fillAll (editor.findColour (juce::TextEditor::backgroundColourId));
}

// The icon image handed in is ignored in favour of the embedded drawings. The highlight has to
// come first, since it fills the entire row and would cover anything painted earlier.
void LookAndFeel_WavBrowser::drawFileBrowserRow (juce::Graphics& g, int width, int, const juce::File&,
                                                 const juce::String& filename, juce::Image*,
                                                 const juce::String& fileSizeDescription,
                                                 const juce::String& fileTimeDescription, bool isDirectory,
                                                 bool isItemSelected, int,
                                                 juce::DirectoryContentsDisplayComponent& list)
{
    // Fixed sizes, whatever the row height; selected rows keep the normal text colour.
    if (isItemSelected)
        g.fillAll (listColour (list, juce::DirectoryContentsDisplayComponent::highlightColourId, *this));

    drawRowIcon (g, isDirectory);

    g.setColour (listColour (list, juce::DirectoryContentsDisplayComponent::textColourId, *this));
    g.setFont (rowFont.withHeight (14.0f));

    // The size and date columns appear only from a width of 451 pixels, and never for a directory,
    // whose name may use the full width instead.
    if (width < 451 || isDirectory)
    {
        // The last argument allows a single line: a long name is squeezed, then cut with an
        // ellipsis, and never wraps.
        g.drawFittedText (filename, 32, 0, width - 32, rowTextHeight, juce::Justification::centredLeft, 1);
        return;
    }

    // For a row 500 pixels wide, sizeX is 350 and dateX is 400: the name takes 32 to 350, the size
    // 350 to 392 and the date 400 to 492. The 8 pixels taken off keep the right-aligned size clear
    // of the date, and the date clear of the row's edge.
    const int sizeX = juce::roundToInt ((float) width * 0.7f);
    const int dateX = juce::roundToInt ((float) width * 0.8f);

    g.drawFittedText (filename, 32, 0, sizeX - 32, rowTextHeight, juce::Justification::centredLeft, 1);

    // This font names no typeface, so the framework asks the process-wide default look for one;
    // rowFont plays no part in these two columns.
    g.setFont (juce::Font (10.0f));
    g.setColour (juce::Colours::darkgrey);
    g.drawFittedText (fileSizeDescription, sizeX, 0, dateX - sizeX - 8, rowTextHeight,
                      juce::Justification::centredRight, 1);
    g.drawFittedText (fileTimeDescription, dateX, 0, width - 8 - dateX, rowTextHeight,
                      juce::Justification::centredRight, 1);
}

juce::Button* LookAndFeel_WavBrowser::createFileBrowserGoUpButton()
{
    // The framework's grey arrow suits the dark browser as it is.
    return juce::LookAndFeel_V2::createFileBrowserGoUpButton();
}

// The layout call is the hook for reaching the filename box, which must not be null. Its font is
// set on each layout, and the positions are left entirely to V2.
void LookAndFeel_WavBrowser::layoutFileBrowserComponent (juce::FileBrowserComponent& browser,
                                                         juce::DirectoryContentsDisplayComponent* fileList,
                                                         juce::FilePreviewComponent* preview,
                                                         juce::ComboBox* currentPathBox,
                                                         juce::TextEditor* filenameBox, juce::Button* goUpButton)
{
    filenameBox->setFont (makeInconsolataBold (14.0f));
    juce::LookAndFeel_V2::layoutFileBrowserComponent (browser, fileList, preview, currentPathBox, filenameBox,
                                                      goUpButton);
}

juce::Font LookAndFeel_WavBrowser::getPopupMenuFont()
{
    return makeInconsolataBold (17.0f);
}

// The text follows the box's height up to a ceiling of 15: a box 16 pixels high gives 12.8, and
// from about 19 pixels on the height stays at 15.
juce::Font LookAndFeel_WavBrowser::getComboBoxFont (juce::ComboBox& box)
{
    return makeInconsolataBold (juce::jmin ((float) box.getHeight() * 0.8f, 15.0f));
}
