// A packed archive (".bin"): one LZMA-compressed AMF3 record that maps inner file names to XML documents or bytes.
#pragma once

#include "platform/data/Result.h"
#include "platform/data/Value.h"
#include "platform/data/Xml.h"

#include <filesystem>

namespace platform {

/// Copies are cheap: they share the bytes of the inner files.
class Archive {
public:
    static Result<Archive> decode(ByteView packed);
    /// Reads and decodes at once. A failure's message begins with the path.
    static Result<Archive> read(const std::filesystem::path& file);

    /// `level` is that of `compressLzma`.
    Bytes encode(unsigned level = 6) const;
    void addXml(std::string_view name, std::string document);
    void addBytes(std::string_view name, Bytes bytes);

    bool has(std::string_view name) const { return _files.has(name); }
    std::vector<std::string> names() const;

    /// A freshly parsed document; the absent element when the inner file is missing or is not well-formed.
    Xml xml(std::string_view name) const;
    /// Valid as long as this archive; empty when the inner file is missing.
    ByteView bytes(std::string_view name) const { return _files[name].toBytes(); }

private:
    Value _files = Value::record();
};

} // namespace platform
