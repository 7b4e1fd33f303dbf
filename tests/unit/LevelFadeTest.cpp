/*
 * Checks the gain curve of LevelFade by running it over buffers of ones, so that the output is the
 * gain itself. gainsOver() moves the fade on by as many samples as it returns; successive calls in
 * a test therefore trace one continuous curve, and their order and lengths matter.
 */
#include "LevelFade.h"
#include <gtest/gtest.h>

namespace
{
// Ten samples per fade.
LevelFade preparedFade()
{
    LevelFade fade;
    fade.prepare (1000.0, 0.01);
    return fade;
}

// The gains a fade applies to the next `count` samples.
std::vector<float> gainsOver (LevelFade& fade, int count)
{
    juce::AudioBuffer<float> ones (2, count);
    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::fill (ones.getWritePointer (ch), 1.0f, count);
    fade.process (ones, 2);
    EXPECT_EQ (ones.getSample (1, count - 1), ones.getSample (0, count - 1)) << "both channels alike";
    return { ones.getReadPointer (0), ones.getReadPointer (0) + count };
}

void expectGains (const std::vector<float>& gains, std::initializer_list<float> expected)
{
    // A failed ASSERT leaves just this helper, before an index could run past the end; the calling
    // test goes on.
    ASSERT_EQ (gains.size(), expected.size());
    size_t i = 0;
    for (const auto value : expected)
        EXPECT_NEAR (gains[i++], value, 1.0e-6f) << "sample " << i - 1;
}
} // namespace

// Out to silence in a straight line, held there until told, and back in.
TEST (LevelFade, FadesOutWaitsAtTheTroughAndFadesIn)
{
    auto fade = preparedFade();
    // With no fade-out under way there is no silence to wait for, which is reported as the largest
    // int.
    EXPECT_EQ (fade.samplesUntilSilent(), std::numeric_limits<int>::max());
    expectGains (gainsOver (fade, 3), { 1.0f, 1.0f, 1.0f });

    fade.fadeOut();
    EXPECT_EQ (fade.samplesUntilSilent(), 10);
    // The first sample after fadeOut() is already one step down, so the tenth reaches 0, in line
    // with the count above.
    expectGains (gainsOver (fade, 10), { 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f });
    EXPECT_TRUE (fade.isAtTrough());
    expectGains (gainsOver (fade, 3), { 0.0f, 0.0f, 0.0f });
    EXPECT_TRUE (fade.isAtTrough());

    fade.fadeIn();
    EXPECT_FALSE (fade.isAtTrough());
    expectGains (gainsOver (fade, 12), { 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f, 1.0f });
    EXPECT_FALSE (fade.isFadingOut());
}

// A change of direction starts from the gain where it stands, without a step.
TEST (LevelFade, TurnsBackFromWhereItStands)
{
    auto fade = preparedFade();
    fade.fadeOut();
    expectGains (gainsOver (fade, 4), { 0.9f, 0.8f, 0.7f, 0.6f });
    fade.fadeIn();
    expectGains (gainsOver (fade, 2), { 0.7f, 0.8f });
    fade.fadeOut();
    // The gain stands at 0.8 and falls by 0.1 a sample, so eight samples remain instead of a full
    // ten.
    EXPECT_EQ (fade.samplesUntilSilent(), 8);

    // silence() drops to 0 at once, yet fadeIn() still climbs from there in steps of 0.1; reset()
    // jumps straight back to 1.
    fade.silence();
    EXPECT_FALSE (fade.isAtTrough()) << "silenced, not waiting for a change";
    expectGains (gainsOver (fade, 2), { 0.0f, 0.0f });
    fade.fadeIn();
    expectGains (gainsOver (fade, 2), { 0.1f, 0.2f });

    fade.reset();
    expectGains (gainsOver (fade, 2), { 1.0f, 1.0f });
}
