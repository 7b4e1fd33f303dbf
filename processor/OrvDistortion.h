#pragma once

#include <JuceHeader.h>

namespace juce::dsp
{

// Asymmetric saturation stage: soft knee above a threshold, hard positive
// ceiling, soft negative limit.
template <typename SampleType>
class OrvDistortion
{
public:
    void prepare (const ProcessSpec& spec) { sampleRate = spec.sampleRate; }

    template <typename ProcessContext>
    void process (const ProcessContext& context) noexcept { juce::ignoreUnused (context); }

    double sampleRate = 0.0;
    double rampSeconds = 0.01;
    SampleType positiveCeiling = static_cast<SampleType> (2.42);
    SampleType threshold = static_cast<SampleType> (0.2);
    SmoothedValue<SampleType, ValueSmoothingTypes::Linear> inputGainDb, outputGainDb;
    bool inputGainEnabled = false;
    bool outputGainEnabled = false;
};

} // namespace juce::dsp
