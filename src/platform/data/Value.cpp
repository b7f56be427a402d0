/*
 * Holds any kind of value in one set of fields, with the type saying which of them count. Reading
 * does not change a value: missing members and items come back as one shared undefined value, and
 * conversions that don't apply give the fallback. Writing adapts the value instead, turning it
 * into a list or record when it is something else, which drops what it held. Conversion to text
 * and JSON encoding call each other, split by type so that neither goes round in circles.
 */
#include "platform/data/Value.h"

#include "platform/data/Json.h"
#include "platform/data/Strings.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace platform {
namespace {

const Value& undefined() {
    // Lives until the program ends, so references to it can be handed out freely.
    static const Value value;
    return value;
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) : _type(Type::Null) {}
Value::Value(bool flag) : _type(Type::Bool), _number(flag ? 1 : 0) {}
Value::Value(double number) : _type(Type::Number), _number(number) {}
Value::Value(std::string text) : _type(Type::Text), _text(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(List items) : _type(Type::List), _items(std::move(items)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Taken by value, so that assigning a value one of its own members is safe.
Value& Value::operator=(Value other) noexcept {
    // Every field must be carried over here; the old contents go away with `other`.
    _type = other._type;
    _number = other._number;
    _text.swap(other._text);
    _bytes.swap(other._bytes);
    _items.swap(other._items);
    _members.swap(other._members);
    return *this;
}

Value Value::ofType(Type type) {
    Value value;
    value._type = type;
    return value;
}

Value Value::list(std::initializer_list<Value> items) {
    return listOf(items);
}

Value Value::record() {
    return ofType(Type::Record);
}

Value Value::record(Members members, std::string alias) {
    Value value = record();
    value._members = std::move(members);
    // A record keeps its alias in the field that holds the characters of a text.
    value._text = std::move(alias);
    return value;
}

Value Value::date(double millisecondsSinceEpoch) {
    Value value = ofType(Type::Date);
    value._number = millisecondsSinceEpoch;
    return value;
}

Value Value::xml(std::string document) {
    Value value = ofType(Type::XmlText);
    value._text = std::move(document);
    return value;
}

Value Value::bytes(Bytes bytes) {
    Value value = ofType(Type::ByteArray);
    // Copies of the value share these bytes, which is why they are constant.
    value._bytes = std::make_shared<const Bytes>(std::move(bytes));
    return value;
}

bool Value::truthy() const {
    if (isBool() || isNumber())
        return _number != 0 && !std::isnan(_number);
    // Empty lists, records and byte arrays count as true, and so does a date of 0.
    return isText() ? !_text.empty() : !isNullish();
}

std::optional<double> Value::asNumber() const {
    if (isBool() || isNumber() || isDate())
        return _number;
    return isText() ? parseNumber(_text) : std::nullopt;
}

double Value::toNumber(double fallback) const {
    return asNumber().value_or(fallback);
}

int Value::toInt(int fallback) const {
    // The fallback replaces a missing number, not a bad one: NaN gives 0.
    return truncateToInt(toNumber(fallback));
}

std::int64_t Value::toInt64(std::int64_t fallback) const {
    const auto number = asNumber();
    // The fallback skips the detour through double, which would round integers beyond 2^53.
    return number ? truncateToInt64(*number) : fallback;
}

std::string Value::toText(std::string_view fallback) const {
    if (isNullish())
        return std::string(fallback);
    if (isNumber() || isDate())
        return numberToText(_number);
    if (isText() || isXml() || isBytes())
        return std::string(asText(toBytes()));
    // What remains is a bool, list or record. Numbers and texts must be dealt with above, since
    // the encoder calls back here for them.
    return encodeJson(*this);
}

// The view points into storage held by this value, so it must not outlive the value or a change to
// it.
ByteView Value::toBytes() const {
    if (_bytes)
        return *_bytes;
    return isText() || isXml() ? asBytes(_text) : ByteView{};
}

const Value& Value::at(std::size_t index) const {
    // Past the items, the index is tried as a name, so at(7) also finds a member called "7".
    return index < _items.size() ? _items[index] : (*this)[std::to_string(index)];
}

Value& Value::push(Value item) {
    // `item` is a copy of its own, so it survives even if it came from the contents dropped here.
    if (!isList())
        *this = list();
    _items.push_back(std::move(item));
    return *this;
}

const Value::Member* Value::find(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found == _members.end() ? nullptr : &*found;
}

const Value& Value::operator[](std::string_view name) const {
    const Member* found = find(name);
    return found ? found->value : undefined();
}

bool Value::has(std::string_view name) const {
    return find(name) != nullptr;
}

Value& Value::member(std::string_view name) {
    // Lists pass as well: they can have named members beside their items.
    if (!isRecord() && !isList())
        *this = record();
    const auto found = std::ranges::find(_members, name, &Member::name);
    // A missing member is created undefined. `has` then reports it, though the JSON text leaves it
    // out.
    return found != _members.end() ? found->value : _members.emplace_back(Member{std::string(name), {}}).value;
}

Value& Value::set(std::string_view name, Value value) {
    member(name) = std::move(value);
    return *this;
}

void Value::remove(std::string_view name) {
    const auto found = std::ranges::find(_members, name, &Member::name);
    if (found != _members.end())
        _members.erase(found);
}

std::size_t Value::size() const {
    // Named members of a list are not counted.
    return isList() ? _items.size() : _members.size();
}

const std::string& Value::alias() const {
    // Other types may hold their own characters in `_text`, so they answer with an empty alias.
    return isRecord() ? _text : undefined()._text;
}

void Value::setAlias(std::string alias) {
    if (!isRecord())
        *this = record();
    _text = std::move(alias);
}

bool Value::operator==(const Value& other) const {
    // Members are matched by name, so their order makes no difference; comparing the counts rules
    // out extra ones on the other side.
    const auto otherHasIt = [&other](const Member& member) {
        const Member* twin = other.find(member.name);
        return twin && twin->value == member.value;
    };
    // Byte arrays compare by content, not by shared storage. A value holding NaN is not equal even
    // to itself.
    return _type == other._type && _number == other._number && _text == other._text && _items == other._items &&
           std::ranges::equal(toBytes(), other.toBytes()) && _members.size() == other._members.size() &&
           std::ranges::all_of(_members, otherHasIt);
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    // The encoder would write null for undefined, and the two could not be told apart.
    return out << (value.isUndefined() ? "undefined" : encodeJson(value));
}

} // namespace platform
