/*
 * Plays the same sine through two processors, one with editor actions between blocks and one
 * without, and requires identical output. playSine runs the given callback before each block on
 * the same thread, so an action falls at a fixed block boundary and the run is repeatable. The
 * processor with the editor is the fixture's own, because openEditor works on that one.
 */
#include "EditorTestKit.h"
#include "SignalTestKit.h"
#include <functional>

using namespace tovan_test;

// What the editor does on the message thread must not reach the running
// chain unless the user asked for a change of sound.
class EditorLeavesAudioAlone : public EditorTest
{
protected:
    static constexpr double rate = 48000.0;
    static constexpr int blockSize = 512;
    // 48 blocks of 512 are 24576 samples, 0.512 s at 48 kHz, long enough to run on past the last
    // action at block 34.
    static constexpr int numBlocks = 48;

    static void prepare (Tovan470AudioProcessor& p)
    {
        p.setRateAndBufferSizeDetails (rate, blockSize);
        p.prepareToPlay (rate, blockSize);
    }

    // A 1 kHz sine through the processor block by block, as the host would
    // play it, with `beforeBlock` run on the message thread before each one.
    static juce::AudioBuffer<float> playSine (Tovan470AudioProcessor& p, const std::function<void (int)>& beforeBlock)
    {
        auto signal = tovan_test::sines ({ 1000.0, 1000.0 }, rate, numBlocks * blockSize, 0.5f);
        juce::MidiBuffer midi;
        for (int b = 0; b < numBlocks; ++b)
        {
            beforeBlock (b);
            // Refers to the samples of signal rather than copying them, so the processing is in
            // place and signal ends up as the output; block 3 covers samples 1536 to 2047.
            juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), 2, b * blockSize, blockSize);
            p.processBlock (block, midi);
        }
        return signal;
    }
};

TEST_F (EditorLeavesAudioAlone, OutputEqualsARunWithoutEditor)
{
    struct Case
    {
        const char* name;
        std::function<void (int block)> beforeBlock;
    };

    const Case cases[] = {
        { "editor opened and closed three times",
          [this] (int block)
          {
              // The editor stays open for six blocks and closed for six before the next opening.
              if (block == 4 || block == 16 || block == 28)
              {
                  openEditor();
                  deliverPendingMessages();
              }
              else if (block == 10 || block == 22 || block == 34)
                  closeEditor();
          } },
        { "offline rate picked and the same live rate shown again while playing live",
          [this] (int block)
          {
              if (block == 2)
              {
                  openEditor();
                  passGuardTime();
              }
              else if (block == 12)
                  choose (*settings().oversamplingOffline, 5);
              else if (block == 20)
              {
                  editor->refreshUIState();
                  deliverPendingMessages();
              }
              else if (block == 30)
                  closeEditor();
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        processor = std::make_unique<Tovan470AudioProcessor>();
        prepare (*processor);
        const auto withEditor = playSine (*processor, c.beforeBlock);
        // The editor must be gone before the next case replaces the processor it belongs to.
        closeEditor();

        Tovan470AudioProcessor alone;
        prepare (alone);
        const auto withoutEditor = playSine (alone, [] (int) {});

        EXPECT_EQ (tovan_test::maxDifference (withEditor, withoutEditor, 0, numBlocks * blockSize), 0.0f);
    }
}
