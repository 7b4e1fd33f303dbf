#pragma once

#include <JuceHeader.h>

// Loads the freshly built Tovan 470 bundle through the framework's own VST3
// hosting, the way a host would, and prepares it for playback.
// Must be called on the message thread (the test thread).
namespace tovan_test
{
inline juce::File builtBundle() { return juce::File (TOVAN_VST3_BUNDLE); }

// Descriptions of the classes the bundle offers; empty when it cannot be read.
inline juce::OwnedArray<juce::PluginDescription> describeBuiltBundle()
{
    juce::OwnedArray<juce::PluginDescription> descriptions;
    juce::VST3PluginFormat format;
    format.findAllTypesForFile (descriptions, builtBundle().getFullPathName());
    return descriptions;
}

// The parameter the plug-in calls by this name, nullptr if none.
inline juce::AudioProcessorParameter* parameterNamed (juce::AudioProcessor& plugin, const juce::String& name)
{
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName (256) == name)
            return parameter;
    return nullptr;
}

// The processor's own block inside the wrapper's state: the IComponent stream.
inline std::unique_ptr<juce::XmlElement> processorStateInside (const juce::MemoryBlock& hostState)
{
    const auto head = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    if (head == nullptr || head->getChildByName ("IComponent") == nullptr)
        return nullptr;

    juce::MemoryBlock component;
    if (! component.fromBase64Encoding (head->getChildByName ("IComponent")->getAllSubText()))
        return nullptr;

    return juce::AudioProcessor::getXmlFromBinary (component.getData(), (int) component.getSize());
}

// A host state as the framework's VST3 hosting keeps it, whose IComponent
// stream holds these bytes: the processor's own block, as the wrapper hands
// it to setStateInformation.
inline juce::MemoryBlock hostStateHolding (const juce::MemoryBlock& processorState)
{
    juce::XmlElement head ("VST3PluginState");
    head.createNewChildElement ("IComponent")->addTextElement (processorState.toBase64Encoding());
    juce::MemoryBlock hostState;
    juce::AudioProcessor::copyXmlToBinary (head, hostState);
    return hostState;
}

// Returns the prepared instance, or nullptr with the reason in `error`.
inline std::unique_ptr<juce::AudioPluginInstance> loadBuiltPlugin (double sampleRate = 48000.0,
                                                                   int blockSize = 512,
                                                                   juce::String* error = nullptr)
{
    juce::String message;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    const auto descriptions = describeBuiltBundle();

    if (descriptions.isEmpty())
        message = "no plug-in found in " + builtBundle().getFullPathName();
    else
        instance = juce::VST3PluginFormat().createInstanceFromDescription (*descriptions.getFirst(), sampleRate, blockSize, message);

    if (instance != nullptr)
        instance->prepareToPlay (sampleRate, blockSize);

    if (error != nullptr)
        *error = message;
    return instance;
}
} // namespace tovan_test
