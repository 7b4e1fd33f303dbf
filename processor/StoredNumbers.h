#pragma once

#include <JuceHeader.h>

// Numbers the plug-in stores as text: the host state, preset files, the
// preferences file and the comparison slots turned into XML.
//
// The framework writes a double through a std::ostream that takes the
// process's global C++ locale, so once a host or another plug-in sets one
// with a decimal comma it writes "0,6875", which reads back as 0. These
// write exactly the framework's digits under the classic locale, whatever
// the process's locale, so files written before and after read alike.
namespace StoredNumbers
{
// The framework's text for a double (XmlElement::setAttribute, var) as it is
// under the classic locale: e.g. "0.0", "1.0", "0.5", "0.5687500238418579",
// "1.0e6", "1.5e-7".
juce::String toText (double value);

void setAttribute (juce::XmlElement& xml, const juce::Identifier& name, double value);

// ValueTree::createXml with every double property written by toText; none
// for an invalid tree.
std::unique_ptr<juce::XmlElement> createXml (const juce::ValueTree& tree);
} // namespace StoredNumbers
