#pragma once

#include <JuceHeader.h>

// The oversampler in use and one waiting to take over from it. Engines are
// built and freed off the audio thread: it only swaps them, at a moment of
// its choosing. Every call but build is made under the callback lock.
class OversamplingEngine
{
public:
    using Oversampler = juce::dsp::Oversampling<float>;

    // What an engine is built for.
    struct Spec
    {
        int factor = 0;
        bool maxQuality = false;
        int blockSize = 0;
        int numChannels = 0;

        bool operator== (const Spec& other) const noexcept
        {
            return factor == other.factor && maxQuality == other.maxQuality && blockSize == other.blockSize
                   && numChannels == other.numChannels;
        }
        bool operator!= (const Spec& other) const noexcept { return ! (*this == other); }
    };

    // The engines let go of, to free once the callback lock is released.
    using Retired = std::array<std::unique_ptr<Oversampler>, 4>;

    static std::unique_ptr<Oversampler> build (const Spec& spec);

    // In use at once.
    [[nodiscard]] Retired install (std::unique_ptr<Oversampler> engine, const Spec& spec);
    // Waits for takeOver; replaces an offer not taken yet.
    [[nodiscard]] Retired offer (std::unique_ptr<Oversampler> engine, const Spec& spec);
    bool hasOffer() const noexcept { return offered != nullptr; }
    // The offered engine takes over; the one it replaces waits for
    // takeRetired, or, set aside, for offerSetAside.
    void takeOver() noexcept;
    void takeOverSettingAside() noexcept;
    [[nodiscard]] Retired takeRetired() noexcept;
    // Offers the engine set aside again when it fits the spec and nothing
    // else is offered: a way back that allocates nothing.
    bool offerSetAside (const Spec& spec) noexcept;

    // Of the engine in use.
    const Spec& spec() const noexcept { return inUseSpec; }
    int latency() const noexcept { return latencyOf (inUse.get()); }
    // Of the offered engine, or else of the one in use: what the host is told.
    const Spec& newestSpec() const noexcept { return hasOffer() ? offeredSpec : inUseSpec; }
    int newestLatency() const noexcept { return hasOffer() ? latencyOf (offered.get()) : latency(); }

    // Clears the filters of the engine in use.
    void reset() noexcept;
    juce::dsp::AudioBlock<float> processSamplesUp (const juce::dsp::AudioBlock<const float>& block) noexcept;
    void processSamplesDown (juce::dsp::AudioBlock<float>& block) noexcept;

private:
    static int latencyOf (const Oversampler* engine) noexcept;

    std::unique_ptr<Oversampler> inUse, offered, retired, setAside;
    Spec inUseSpec, offeredSpec, setAsideSpec;
};
