/*
 * Moves ownership of oversamplers between four slots. An engine enters through install or offer,
 * and takeOver or takeOverSettingAside puts the offered one in use together with its spec. What
 * install, offer and takeRetired push out goes back to the caller, who decides where it is
 * destroyed.
 */
#include "OversamplingEngine.h"

std::unique_ptr<OversamplingEngine::Oversampler> OversamplingEngine::build (const Spec& spec)
{
    // The oversampler takes a number of doublings, so the factor should be a power of two: 8 has
    // its highest set bit at 3, giving three stages.
    auto engine = std::make_unique<Oversampler> ((size_t) spec.numChannels, (size_t) juce::findHighestSetBit ((juce::uint32) spec.factor),
                                                 Oversampler::filterHalfBandFIREquiripple, spec.maxQuality, false);
    engine->initProcessing ((size_t) spec.blockSize);
    return engine;
}

OversamplingEngine::Retired OversamplingEngine::install (std::unique_ptr<Oversampler> engine, const Spec& spec)
{
    // Empties every slot, so an engine set aside earlier cannot come back after this.
    Retired replaced { std::move (inUse), std::move (offered), std::move (retired), std::move (setAside) };
    inUse = std::move (engine);
    inUseSpec = spec;
    return replaced;
}

OversamplingEngine::Retired OversamplingEngine::offer (std::unique_ptr<Oversampler> engine, const Spec& spec)
{
    Retired replaced { std::move (offered), std::move (retired), nullptr, nullptr };
    offered = std::move (engine);
    offeredSpec = spec;
    return replaced;
}

void OversamplingEngine::takeOver() noexcept
{
    if (! hasOffer())
        return;

    // Every offer takes the retired engine away, so the slot is free here.
    jassert (retired == nullptr);
    retired = std::move (inUse);
    inUse = std::move (offered);
    inUseSpec = offeredSpec;
}

void OversamplingEngine::takeOverSettingAside() noexcept
{
    // Only one engine can be set aside; a later takeover leaves it there and retires the engine it
    // replaces.
    if (! hasOffer() || setAside != nullptr)
        return takeOver();

    setAside = std::move (inUse);
    setAsideSpec = inUseSpec;
    inUse = std::move (offered);
    inUseSpec = offeredSpec;
}

OversamplingEngine::Retired OversamplingEngine::takeRetired() noexcept
{
    return { std::move (retired), nullptr, nullptr, nullptr };
}

bool OversamplingEngine::offerSetAside (const Spec& spec) noexcept
{
    if (setAside == nullptr || setAsideSpec != spec || hasOffer())
        return false;

    offered = std::move (setAside);
    offeredSpec = spec;
    return true;
}

void OversamplingEngine::reset() noexcept
{
    if (inUse != nullptr)
        inUse->reset();
}

juce::dsp::AudioBlock<float> OversamplingEngine::processSamplesUp (const juce::dsp::AudioBlock<const float>& block) noexcept
{
    // Needs an engine in use: unlike reset, this does not check for null.
    return inUse->processSamplesUp (block);
}

void OversamplingEngine::processSamplesDown (juce::dsp::AudioBlock<float>& block) noexcept
{
    inUse->processSamplesDown (block);
}

int OversamplingEngine::latencyOf (const Oversampler* engine) noexcept
{
    // build does not ask for an integer latency, so the filters' figure may be fractional.
    return engine != nullptr ? juce::roundToInt (engine->getLatencyInSamples()) : 0;
}
