/*
 * Draws with LookAndFeel_WavBrowser into off-screen images and lays out a real file browser with
 * it, then checks the result by pixel colour and by component bounds. The row tests share
 * FileList, which paints names in pure red so that boundsOfPixels can tell name ink from the grey
 * of icons, sizes and dates. The layout test uses one browser size with and without a preview, and
 * the last two tests check fonts, colours, menu drawing and the text field fill.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "LookAndFeel_WavBrowser.h"
#include "PanelsTestKit.h"

using namespace tovan_test;

namespace
{
const juce::Colour nameColour (0xffff0000);

// Alpha of 0x40 or less is ignored as too faint. Red must lead green by more than 0x40: full red
// leads by 255, while a grey such as 0xff4c4c4c leads by 0 and is rejected.
bool isNameInk (juce::Colour c) { return c.getAlpha() > 0x40 && c.getRed() > c.getGreen() + 0x40; }
// The size and date are dark grey; the icons are lighter grey and stay left of x = 30.
bool isGreyInk (juce::Colour c)
{
    return c.getAlpha() > 0x40 && std::abs (c.getRed() - c.getGreen()) < 8 && std::abs (c.getGreen() - c.getBlue()) < 8;
}

// A real file list component to draw rows for; the rows read only its colours.
struct FileList
{
    FileList()
    {
        list.setLookAndFeel (&browser);
        list.setColour (juce::DirectoryContentsDisplayComponent::textColourId, nameColour);
    }
    ~FileList() { list.setLookAndFeel (nullptr); }

    // The name is long enough to fill whatever space the row gives it, so the right edge of its
    // ink shows where the name column ends. The null icon leaves the look-and-feel to draw its
    // own.
    juce::Image drawRow (int width, bool isDirectory, bool selected = false)
    {
        auto image = blankImage (width, 20);
        juce::Graphics g (image);
        browser.drawFileBrowserRow (g, width, 20, juce::File ("/tmp/take.wav"),
                                    "a-rather-long-take-name-from-the-evening-session-on-the-thirty-first-of-december-mixdown", nullptr, "1.2 MB",
                                    "31/12/2026 10:30", isDirectory, selected, 0, list);
        return image;
    }

    // Declaration order matters: contents refers to thread and list refers to contents, so
    // destruction in reverse takes list down first and browser last. Nothing here starts the
    // thread or sets a directory, so the list has no rows of its own.
    LookAndFeel_WavBrowser browser;
    juce::TimeSliceThread thread { "browser test" };
    juce::DirectoryContentsList contents { nullptr, thread };
    juce::FileListComponent list { contents };
};

struct Preview : juce::FilePreviewComponent
{
    void selectedFileChanged (const juce::File&) override {}
};
} // namespace

TEST (BrowserRows, FourHundredFiftyWideShowsOnlyTheName)
{
    FileList files;
    const auto row = files.drawRow (450, false);
    keepPicture (row, "browser-row-450");

    const auto name = boundsOfPixels (row, isNameInk);
    EXPECT_GE (name.getX(), 32);
    EXPECT_GT (name.getRight(), 400);
    EXPECT_LE (name.getRight(), 450);
    EXPECT_LE (boundsOfPixels (row, isGreyInk).getRight(), 30);
}

TEST (BrowserRows, FourHundredFiftyOneWideSplitsNameSizeAndDate)
{
    FileList files;
    const auto row = files.drawRow (451, false);
    keepPicture (row, "browser-row-451");

    const auto name = boundsOfPixels (row, isNameInk);
    EXPECT_GE (name.getX(), 32);
    EXPECT_LE (name.getRight(), 316);
    EXPECT_GT (name.getRight(), 280);

    // The crop starts at 300, past the icon and left of the column, so ink that strays left of 316
    // would still be found; translating by 300 brings the bounds back to row coordinates. The date
    // crop does the same from 355.
    const auto size = boundsOfPixels (row.getClippedImage ({ 300, 0, 61, 20 }), isGreyInk).translated (300, 0);
    const auto date = boundsOfPixels (row.getClippedImage ({ 355, 0, 96, 20 }), isGreyInk).translated (355, 0);
    ASSERT_FALSE (size.isEmpty());
    ASSERT_FALSE (date.isEmpty());
    // Right-justified in (316, 0, 37, 20) and (361, 0, 82, 20).
    EXPECT_GE (size.getX(), 316);
    // 316 + 37 = 353 is the column's right edge, and 4 pixels of slack allow for blank space
    // beside the last glyph. The date likewise ends between 439 and 361 + 82 = 443.
    EXPECT_LE (size.getRight(), 353);
    EXPECT_GE (size.getRight(), 349);
    EXPECT_GE (date.getX(), 361);
    EXPECT_LE (date.getRight(), 443);
    EXPECT_GE (date.getRight(), 439);
    EXPECT_EQ (row.getPixelAt (size.getRight() - 1, 10).getRed(), row.getPixelAt (size.getRight() - 1, 10).getGreen());
}

TEST (BrowserRows, DirectoriesNeverSplitAndSelectedRowsKeepTheTextColour)
{
    FileList files;
    // 600 is well past the width of 451 at which a file row splits, so the missing columns come
    // from isDirectory.
    const auto directory = files.drawRow (600, true);
    EXPECT_GT (boundsOfPixels (directory, isNameInk).getRight(), 400);
    EXPECT_LE (boundsOfPixels (directory, isGreyInk).getRight(), 30);

    const auto selected = files.drawRow (300, false, true);
    keepPicture (selected, "browser-row-selected");
    EXPECT_EQ (selected.getPixelAt (299, 1).getARGB(), 0xff4c4c4cu);
    EXPECT_FALSE (boundsOfPixels (selected, isNameInk).isEmpty());
}

TEST (BrowserRows, IconsFitTheirBox)
{
    FileList files;
    for (bool isDirectory : { false, true })
    {
        auto image = blankImage (300, 20);
        juce::Graphics g (image);
        // Name, size and date are empty, so whatever is visible is the icon.
        files.browser.drawFileBrowserRow (g, 300, 20, {}, {}, nullptr, {}, {}, isDirectory, false, 0, files.list);
        const auto icon = boundsOfPixels (image, isVisible);
        EXPECT_TRUE (juce::Rectangle<int> (2, 2, 28, 16).contains (icon)) << icon.toString();
        EXPECT_GE (icon.getHeight(), 12);
    }
}

TEST (BrowserLayout, WithoutAndWithPreview)
{
    LookAndFeel_WavBrowser browserLook;
    Preview preview;
    const auto flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;

    for (auto* previewComponent : { (juce::FilePreviewComponent*) nullptr, (juce::FilePreviewComponent*) &preview })
    {
        juce::FileBrowserComponent browser (flags, juce::File::getSpecialLocation (juce::File::tempDirectory),
                                            nullptr, previewComponent);
        browser.setLookAndFeel (&browserLook);
        browser.setSize (316, 400);

        auto* list = findDescendant<juce::FileListComponent> (browser);
        auto* pathBox = findDescendant<juce::ComboBox> (browser);
        auto* nameBox = findDescendant<juce::TextEditor> (browser);
        auto* upButton = findDescendant<juce::DrawableButton> (browser);
        ASSERT_TRUE (list != nullptr && pathBox != nullptr && nameBox != nullptr && upButton != nullptr);

        using R = juce::Rectangle<int>;
        if (previewComponent == nullptr)
        {
            // 316 less 8 on either side leaves 300, ending at x = 308: path 8 to 252, a gap of 6,
            // button 258 to 308.
            EXPECT_EQ (pathBox->getBounds(), R (8, 4, 244, 22));
            EXPECT_EQ (upButton->getBounds(), R (258, 4, 50, 22));
            EXPECT_EQ (list->getBounds(), R (8, 30, 300, 340));
            EXPECT_EQ (nameBox->getBounds(), R (58, 374, 250, 22));
        }
        else
        {
            // The preview takes 100 pixels at full height, and a gap of 4 moves the other right
            // edges from 308 to 204.
            EXPECT_EQ (preview.getBounds(), R (208, 0, 100, 400));
            EXPECT_EQ (pathBox->getBounds(), R (8, 4, 140, 22));
            EXPECT_EQ (upButton->getBounds(), R (154, 4, 50, 22));
            EXPECT_EQ (list->getBounds(), R (8, 30, 196, 340));
            EXPECT_EQ (nameBox->getBounds(), R (58, 374, 146, 22));
        }
        EXPECT_EQ (nameBox->getFont().getTypefaceName(), "Inconsolata");
        EXPECT_FLOAT_EQ (nameBox->getFont().getHeight(), 14.0f);
        EXPECT_EQ (upButton->getName(), "up");
        browser.setLookAndFeel (nullptr);
    }
}

TEST (BrowserLook, FontsScrollBarAndColours)
{
    LookAndFeel_WavBrowser browser;
    juce::ComboBox box;
    box.setSize (100, 22);
    EXPECT_FLOAT_EQ (browser.getComboBoxFont (box).getHeight(), 15.0f);
    box.setSize (100, 16);
    // 12.8 is 0.8 of 16; 0.8 of 22 would be 17.6, but the taller box stays at 15.
    EXPECT_FLOAT_EQ (browser.getComboBoxFont (box).getHeight(), 12.8f);
    EXPECT_EQ (browser.getComboBoxFont (box).getTypefaceName(), "Inconsolata");
    EXPECT_FLOAT_EQ (browser.getPopupMenuFont().getHeight(), 17.0f);
    EXPECT_EQ (browser.getPopupMenuFont().getTypefaceName(), "Inconsolata");
    EXPECT_EQ (browser.getDefaultScrollbarWidth(), 12);

    EXPECT_EQ (browser.findColour (juce::ToggleButton::tickColourId).getARGB(), 0xccffffffu);
    EXPECT_EQ (browser.findColour (juce::ScrollBar::trackColourId).getARGB(), 0xff222222u);
    EXPECT_EQ (browser.findColour (juce::TextButton::buttonColourId).getARGB(), 0xff636363u);
    EXPECT_EQ (browser.findColour (juce::DirectoryContentsDisplayComponent::textColourId).getARGB(), 0xffddddddu);
    EXPECT_EQ (browser.getTypefaceForFont ({}).get(), browser.getTypefaceForFont (juce::Font (30.0f)).get());
    EXPECT_EQ (browser.getTypefaceForFont ({})->getName(), "Inconsolata");
}

TEST (BrowserLook, MenuItemsAndTextFields)
{
    LookAndFeel_WavBrowser browser;

    auto menu = blankImage (200, 24);
    {
        juce::Graphics g (menu);
        browser.drawPopupMenuBackground (g, 200, 24);
    }
    EXPECT_EQ (menu.getPixelAt (100, 12).getARGB(), 0xff434343u);

    auto item = blankImage (200, 24);
    {
        juce::Graphics g (item);
        browser.drawPopupMenuItem (g, { 0, 0, 200, 24 }, false, true, true, false, false, "2x", {}, nullptr, nullptr);
    }
    keepPicture (item, "browser-menu-item");
    EXPECT_EQ (item.getPixelAt (195, 2).getARGB(), 0xff1a1a1au);
    EXPECT_EQ (boundsOfPixels (item, [] (juce::Colour c) { return c.getARGB() == 0xffffffffu; }).isEmpty(), false);

    juce::TextEditor editor;
    editor.setSize (50, 20);
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff123456));
    auto field = blankImage (50, 20);
    {
        juce::Graphics g (field);
        // Passes a size of 1 by 1, yet the far corner (49, 19) must be filled: the fill covers the
        // whole drawing area, not the given size.
        browser.fillTextEditorBackground (g, 1, 1, editor);
    }
    EXPECT_EQ (field.getPixelAt (49, 19).getARGB(), 0xff123456u);
}
