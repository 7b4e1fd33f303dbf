#include "StagedFile.h"
#include <filesystem>

namespace
{
// Random, so that two processes writing into one folder at once stage apart.
juce::File temporaryBeside (const juce::File& target)
{
    const auto tag = juce::String::toHexString (juce::Random::getSystemRandom().nextInt64());
    return target.getSiblingFile (".tovan-" + tag + ".part").getNonexistentSibling (false);
}

std::filesystem::path pathOf (const juce::File& file)
{
    return std::filesystem::u8path (file.getFullPathName().toRawUTF8());
}
} // namespace

StagedFile::StagedFile (const juce::File& targetFile)
    : target (targetFile),
      temporary (temporaryBeside (targetFile))
{
}

StagedFile::StagedFile (StagedFile&& other) noexcept
    : target (std::move (other.target)),
      temporary (std::exchange (other.temporary, juce::File()))
{
}

StagedFile::~StagedFile()
{
    if (temporary != juce::File())
        temporary.deleteFile();
}

bool StagedFile::write (const void* data, size_t numBytes)
{
    juce::FileOutputStream out (temporary);
    if (out.failedToOpen())
        return false;

    const auto written = out.write (data, numBytes);
    out.flush();
    return written && out.getStatus().wasOk() && temporary.getSize() == (juce::int64) numBytes;
}

bool StagedFile::write (const juce::XmlElement& xml, const juce::XmlElement::TextFormat& format)
{
    juce::MemoryOutputStream text;
    xml.writeTo (text, format);
    return write (text.getData(), text.getDataSize());
}

bool StagedFile::replaceTarget()
{
    // A plain rename: never the framework's move, which deletes the target
    // first and may fall back to a copy that could end half written.
    std::error_code error;
    std::filesystem::rename (pathOf (temporary), pathOf (target), error);
    if (error)
        return false;

    temporary = juce::File();
    return true;
}

bool writeXmlReplacing (const juce::XmlElement& xml, const juce::XmlElement::TextFormat& format, const juce::File& target)
{
    StagedFile staged (target);
    return staged.write (xml, format) && staged.replaceTarget();
}
