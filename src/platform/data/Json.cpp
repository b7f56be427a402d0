/*
 * Writing walks a `Value` tree recursively and appends to one string, so every nested value lands
 * in the text right where its parent left off. Reading never builds the library's own tree: the
 * parser calls a `Builder` for each piece, and the `Builder` keeps a stack of the containers still
 * open. A finished container moves into the one below it, or becomes the result if none is left.
 * The first broken limit or syntax error stops the parser and turns the outcome into a `Failure`.
 */
#include "platform/data/Json.h"

#include "platform/data/Base64.h"
#include "platform/data/Limits.h"
#include "platform/data/Strings.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Library = nlohmann::json;

void write(std::string& out, const Value& value);

void writeText(std::string& out, const std::string& text) {
    out += Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
}

void writeList(std::string& out, const Value& list) {
    out += '[';
    for (const Value& item : list.items()) {
        // The last character tells whether an item came before, since no written value ends in an
        // opening bracket; even a text "[" ends in its quote.
        if (out.back() != '[')
            out += ',';
        write(out, item);
    }
    out += ']';
}

void writeRecord(std::string& out, const Value& record) {
    out += '{';
    for (const auto& [name, value] : record.members()) {
        // Skipped before the comma is considered, so {a: undefined, b: 1} gives {"b":1} with no
        // stray comma.
        if (value.isUndefined())
            continue;
        if (out.back() != '{')
            out += ',';
        writeText(out, name);
        out += ':';
        write(out, value);
    }
    out += '}';
}

void write(std::string& out, const Value& value) {
    switch (value.type()) {
    case Value::Type::Undefined:
    case Value::Type::Null:
        out += "null";
        break;
    case Value::Type::Bool:
        out += value.truthy() ? "true" : "false";
        break;
    case Value::Type::Number:
    case Value::Type::Date:
        // JSON has no spelling for NaN or the infinities.
        out += std::isfinite(value.toNumber()) ? value.toText() : "null";
        break;
    case Value::Type::Text:
    case Value::Type::XmlText:
        writeText(out, value.toText());
        break;
    case Value::Type::ByteArray:
        writeText(out, encodeBase64(value.toBytes()));
        break;
    case Value::Type::List:
        writeList(out, value);
        break;
    case Value::Type::Record:
        writeRecord(out, value);
        break;
    }
}

/// Builds the value as the parser reports its pieces, and stops the parser at the first broken limit.
class Builder final : public Library::json_sax_t {
public:
    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return fail("binary data"); }
    bool start_object(std::size_t) override { return open(Value::record()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        _open.back().key = std::move(name);
        // Checked before the member is added: the 4096th passes and the next key fails, even if it
        // repeats an earlier name.
        return _open.back().value.size() < MAX_MEMBERS || fail("too many members");
    }

    // The library's message quotes the input, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const Library::exception&) override {
        return fail("syntax error at byte " + std::to_string(position));
    }

    Result<Value> take() {
        if (!_error.empty())
            return Failure{"Bad JSON: " + _error};
        return std::move(_result);
    }

private:
    struct Container {
        Value value;
        // The name waiting for its value. Each container keeps its own, so in {"a":{"b":1}} the
        // "a" outlasts the reading of "b".
        std::string key;
    };

    bool add(Value value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Container& parent = _open.back(); parent.value.isList()) {
            parent.value.push(std::move(value));
        } else {
            // A repeated name overwrites the earlier value and keeps its place.
            parent.value.set(parent.key, std::move(value));
        }
        return true;
    }

    bool open(Value container) {
        _open.push_back({std::move(container), {}});
        // The container just pushed counts, so 64 levels pass and the 65th fails.
        return _open.size() <= MAX_NESTING || fail("nested too deeply");
    }

    bool close() {
        // Moved out before the pop, because `add` must find the parent on top of the stack.
        Value finished = std::move(_open.back().value);
        _open.pop_back();
        return add(std::move(finished));
    }

    // Returning false is what makes the parser stop.
    bool fail(std::string error) {
        _error = std::move(error);
        return false;
    }

    std::vector<Container> _open;
    Value _result;
    std::string _error;
};

} // namespace

std::string encodeJson(const Value& value) {
    std::string out;
    write(out, value);
    return out;
}

Result<Value> decodeJson(std::string_view text) {
    Builder builder;
    // The returned flag can be ignored: each failure leaves a message in the builder, which `take`
    // checks before the value. That also covers text after a complete value.
    Library::sax_parse(text, &builder);
    return builder.take();
}

} // namespace platform
