/*
 * Reads compiled gettext catalogues into one map that `translate` looks messages up in.
 * `addCatalogue` checks the magic number, which also settles the byte order, then builds a
 * complete map before merging it into the shared one.
 */
#include "fw/tools/text/GetText.h"

#include "platform/ProcessState.h"
#include <map>
#include <stdexcept>

namespace fw {
namespace {

using Messages = std::map<std::string, std::string>;

Messages translations;
// The constant exists for the call it makes. It must stay below `translations`, since globals in a
// file are initialised in order.
const bool kept = (platform::ProcessState::keep(translations), true);

/// Throws `std::out_of_range` at any offset that leads outside the file.
class Catalogue {
public:
    explicit Catalogue(ByteView file) : _file(asText(file)) {}

    // Call once, before `messages`: the first read assumes little-endian, and a mismatch switches
    // the order for the second.
    bool recognise() {
        _bigEndian = word(0) != MAGIC;
        return word(0) == MAGIC;
    }

    Messages messages() const {
        Messages result;
        for (std::size_t index = 0; index < word(COUNT_AT); ++index)
            result[text(word(ORIGINALS_AT), index)] = text(word(TRANSLATIONS_AT), index);
        return result;
    }

private:
    static constexpr std::size_t MAGIC = 0x950412de;
    static constexpr std::size_t WORD = 4;
    static constexpr std::size_t COUNT_AT = 8;
    static constexpr std::size_t ORIGINALS_AT = 12;
    static constexpr std::size_t TRANSLATIONS_AT = 16;

    std::size_t word(std::size_t offset) const {
        std::size_t value = 0;
        for (std::size_t i = 0; i < WORD; ++i)
            value = value << 8U | static_cast<std::uint8_t>(_file.at(offset + (_bigEndian ? i : WORD - 1 - i)));
        return value;
    }

    /// A table holds a length and an offset for each text. Plural forms follow the first behind a zero.
    std::string text(std::size_t table, std::size_t index) const {
        // Entries take eight bytes: in a table at 28, entry 3 starts at 52, with its length there
        // and its offset at 56.
        const std::size_t entry = table + index * 2 * WORD;
        const std::string_view forms = _file.substr(word(entry + WORD), word(entry));
        return std::string(forms.substr(0, forms.find('\0')));
    }

    std::string_view _file;
    bool _bigEndian = false;
};

} // namespace

Status GetText::addCatalogue(ByteView catalogue) {
    try {
        Catalogue reader(catalogue);
        if (!reader.recognise())
            return Failure{"not a gettext catalogue"};
        // `merge` leaves existing keys alone, so the catalogue added first wins. An exception in
        // `messages` comes before any change here.
        translations.merge(reader.messages());
        return Done{};
    } catch (const std::out_of_range&) {
        return Failure{"the catalogue is cut short"};
    }
}

std::string GetText::translate(const std::string& message) {
    const auto found = translations.find(message);
    return found == translations.end() ? message : found->second;
}

} // namespace fw
