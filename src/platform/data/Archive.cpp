/*
 * Packs named inner files into one compressed record and unpacks them again. Decoding
 * decompresses, reads the AMF3 value and accepts it only if it is a record; encoding takes the
 * same steps backwards. Failures are passed up as results, and read puts the path in front of
 * them.
 */
#include "platform/data/Archive.h"

#include "platform/data/Amf3.h"
#include "platform/data/Lzma.h"

#include <fstream>
#include <sstream>

namespace platform {

Result<Archive> Archive::decode(ByteView packed) {
    const auto unpacked = decompressLzma(packed);
    if (!unpacked)
        return Failure{unpacked.error()};
    auto files = decodeAmf3(*unpacked);
    if (!files)
        return Failure{files.error()};
    // Any AMF3 value decodes well enough, but the lookups by name need a record.
    if (!files->isRecord())
        return Failure{"the archive holds no list of files"};

    Archive archive;
    archive._files = std::move(*files);
    return archive;
}

Result<Archive> Archive::read(const std::filesystem::path& file) {
    std::ostringstream content;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file fails here
    // just like a missing one.
    if (std::ifstream in(file, std::ios::binary); !(content << in.rdbuf()))
        return Failure{file.string() + ": missing, empty or unreadable"};
    auto archive = decode(asBytes(content.view()));
    if (!archive)
        return Failure{file.string() + ": " + archive.error()};
    return archive;
}

Bytes Archive::encode(unsigned level) const {
    return compressLzma(encodeAmf3(_files), level);
}

void Archive::addXml(std::string_view name, std::string document) {
    _files.set(name, Value::xml(std::move(document)));
}

void Archive::addBytes(std::string_view name, Bytes bytes) {
    _files.set(name, Value::bytes(std::move(bytes)));
}

std::vector<std::string> Archive::names() const {
    std::vector<std::string> names;
    for (const auto& file : _files.members())
        names.push_back(file.name);
    return names;
}

Xml Archive::xml(std::string_view name) const {
    return Xml::parse(asText(bytes(name))).valueOr({});
}

} // namespace platform
