#include "EditorSnapshot.h"
#include "PluginEditor.h"
#include "TempHome.h"

namespace
{
bool writePng (const juce::Image& picture, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream out (file);
    if (! out.openedOk() || ! juce::PNGImageFormat().writeImageToStream (picture, out))
        return false;
    out.flush();
    if (out.getStatus().failed())
        return false;

    const auto readBack = juce::ImageFileFormat::loadFrom (file);
    return readBack.getBounds() == picture.getBounds();
}
} // namespace

bool writeSnapshots (const juce::File& folder, const juce::Array<double>& gains, juce::StringArray& written)
{
    // The processor keeps presets and preferences under HOME; a snapshot must
    // not leave them in the user's own folders.
    tovan_test::TempHome home;
    Tovan470AudioProcessor processor;

    const auto bands = processor.bandParameters();
    for (size_t i = 0; i < bands.size(); ++i)
        bands[i]->setValueNotifyingHost (bands[i]->convertTo0to1 ((float) gains[(int) i]));

    for (const bool gray : { false, true })
    {
        processor.isThemeGray->setValueNotifyingHost (gray ? 1.0f : 0.0f);
        std::unique_ptr<juce::AudioProcessorEditor> created (processor.createEditor());
        auto* editor = dynamic_cast<Tovan470AudioProcessorEditor*> (created.get());
        if (editor == nullptr)
            return false;

        // One poll moves the knobs and applies the theme, as within 50 ms in a host.
        editor->timerCallback (1);

        for (const bool settingsOpen : { false, true })
        {
            if (settingsOpen)
                editor->buttonClicked (editor->pluginUI->geekTweaksButton.get());

            const juce::String theme = gray ? "gray" : "black";
            const auto file = folder.getChildFile ("tovan470_editor_" + theme + (settingsOpen ? "_settings" : "") + ".png");
            if (! writePng (editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f), file))
                return false;
            written.add (file.getFullPathName());

            if (! settingsOpen)
            {
                // The top panel on its own, as the editor holds it.
                auto& panel = *editor->pluginUI;
                const auto panelFile = folder.getChildFile ("tovan470_" + theme + ".png");
                if (! writePng (panel.createComponentSnapshot (panel.getLocalBounds(), true, 1.0f), panelFile))
                    return false;
                written.add (panelFile.getFullPathName());
            }
        }
    }

    return true;
}
