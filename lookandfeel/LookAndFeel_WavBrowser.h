/*
 * Extends the base look with overrides for combo boxes, pop-up menus and the file browser. The
 * constructor sets the colours and the row font; afterwards the framework calls the overrides as
 * it lays out and paints, and none of them changes the object.
 */
#pragma once

#include "LookAndFeel_OrvEuro.h"

// The look of the combo boxes and their pop-up menus (Inconsolata Bold, a
// lighter menu and dark text fields), with a complete file-browser look.
class LookAndFeel_WavBrowser : public LookAndFeel_OrvEuro
{
public:
    LookAndFeel_WavBrowser();
    ~LookAndFeel_WavBrowser() override;

    int getDefaultScrollbarWidth() override;
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    // The row's height, file, icon and itemIndex have no effect on the drawing.
    void drawFileBrowserRow (juce::Graphics&, int width, int height, const juce::File& file,
                             const juce::String& filename, juce::Image* icon,
                             const juce::String& fileSizeDescription, const juce::String& fileTimeDescription,
                             bool isDirectory, bool isItemSelected, int itemIndex,
                             juce::DirectoryContentsDisplayComponent& list) override;
    juce::Button* createFileBrowserGoUpButton() override;
    void layoutFileBrowserComponent (juce::FileBrowserComponent& browser,
                                     juce::DirectoryContentsDisplayComponent* fileList,
                                     juce::FilePreviewComponent* preview, juce::ComboBox* currentPathBox,
                                     juce::TextEditor* filenameBox, juce::Button* goUpButton) override;

    juce::Font getPopupMenuFont() override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;

private:
    // Made once in the constructor, so that painting a row only copies a font instead of building
    // one from the embedded data.
    juce::Font rowFont;
};
